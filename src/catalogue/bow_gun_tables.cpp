#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kBowTable{"BowTable", SlotId::Weapon, Worn::Weapon, OptionSource::Weapon, OptionId::Armor, kNoBound, false, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kGunTable{"GunTable", SlotId::Weapon, Worn::Weapon, OptionSource::Weapon, OptionId::Armor, kNoBound, false, {}};

} // namespace vsc
