#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kSwordTable{"SwordTable", SlotId::Weapon, Worn::Weapon, OptionSource::Weapon, OptionId::Armor, kNoBound, false, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kSpearTable{"SpearTable", SlotId::Weapon, Worn::Weapon, OptionSource::Weapon, OptionId::Armor, kNoBound, false, {}};

} // namespace vsc
