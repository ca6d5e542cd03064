#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kWandTable{"WandTable", SlotId::Weapon, Worn::Weapon, OptionSource::Weapon, OptionId::Armor, 25, false, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kLauncherTable{"LauncherTable", SlotId::Weapon, Worn::Weapon, OptionSource::None, OptionId::Armor, kNoBound, false, {}};

} // namespace vsc
