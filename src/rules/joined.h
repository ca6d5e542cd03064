// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of names as a message writes it: "Str, Spr, Dex".
#include <functional>
#include <string>
#include <string_view>

namespace vsc {

// The name `name` gives each element of `range`, in order, separated by `between`.
template <typename Range, typename Name = std::identity>
std::string joined(const Range& range, Name name = {}, std::string_view between = ", ") {
    std::string out;
    bool first = true;
    for (const auto& element : range) {
        if (!first)
            out += between;
        out += std::string_view(name(element));
        first = false;
    }
    return out;
}

} // namespace vsc
