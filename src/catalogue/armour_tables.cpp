#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kArmorTable{"ArmorTable", SlotId::Armor, Worn::Armor, OptionSource::Position, OptionId::Armor, kNoBound, true, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kPantsTable{"PantsTable", SlotId::Pants, Worn::Pants, OptionSource::Position, OptionId::Pants, kNoBound, true, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kHelmTable{"HelmTable", SlotId::Helm, Worn::Helm, OptionSource::Position, OptionId::Helm, kNoBound, true, {}};

} // namespace vsc
