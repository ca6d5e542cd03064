#pragma once
// The one-hit chart page: four skill buttons and fifty monster bars.
#include <array>
#include <cstdint>
#include <string>

namespace vsc {

struct ChartBar {
    int32_t position = 0;
    std::string hint;
};

struct HitChartState {
    std::array<std::string, 4> captions{"SS", "PP", "Wraith", "Hit"};
    std::array<bool, 4> visible{true, true, true, true};
    int checked = 13; // RadioButton13..16
    int32_t damage = 0;
    std::array<ChartBar, 50> bars{};
    std::string status;
    bool entered = false; // the page was entered at least once
};

} // namespace vsc
