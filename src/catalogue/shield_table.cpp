#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kShieldTable{"ShieldTable", SlotId::Shield, Worn::Shield, OptionSource::Position, OptionId::Shield, 20, true, {}};

} // namespace vsc
