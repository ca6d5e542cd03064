#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kBootsTable{"BootsTable", SlotId::Boots, Worn::Boots, OptionSource::Position, OptionId::Boots, 3, true, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kBeltTable{"BeltTable", SlotId::Belt, Worn::Belt, OptionSource::Position, OptionId::Belt, 25, true, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kGlovesTable{"GlovesTable", SlotId::Gloves, Worn::Gloves, OptionSource::Position, OptionId::Gloves, 5, true, {}};

} // namespace vsc
