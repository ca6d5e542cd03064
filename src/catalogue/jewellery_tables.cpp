#include "catalogue/tables.h"

namespace vsc {

// Rows not written yet: the position stays empty.
constexpr ItemTable kNecklaceTable{"NecklaceTable", SlotId::Necklace, Worn::Necklace, OptionSource::Position, OptionId::Necklace, 25, true, {}};

// Rows not written yet: the position stays empty.
constexpr ItemTable kRingTable{"RingTable", SlotId::Ring, Worn::Ring1, OptionSource::Ring, OptionId::Ring1, 30, true, {}};

} // namespace vsc
