// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of names as a message writes it: "Str, Spr, Dex".
#include <string>

namespace vsc {

// The name `name` gives each element of `range`, in order, separated by ", ".
template <typename Range, typename Name> std::string joined(const Range& range, Name name) {
    std::string out;
    for (const auto& element : range)
        out += (out.empty() ? "" : ", ") + std::string(name(element));
    return out;
}

} // namespace vsc
