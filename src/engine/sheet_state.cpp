// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sheet_state.h"

namespace vsc {

// Gives each field in the table its initial text; other members keep their declared defaults.
SheetState::SheetState() {
    for (const FieldInfo& f : fieldTable())
        fields[index(f.id)] = std::string(f.initial);
}

} // namespace vsc
