// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fifty monsters of the chart page in page order (column by column, top to bottom), each with
// its hit points, which are its bar's maximum. Names are the game's own, misspellings included.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vsc {

struct Monster {
    std::string_view name;
    int32_t hitPoints;
};

inline constexpr size_t kMonsterCount = 50;

inline constexpr std::array<Monster, kMonsterCount> kMonsters{{
    // First column: ProgressBar1..16.
    {"Ganster", 800},
    {"Hooligan", 1000},
    {"Spy(1)", 1250},
    {"Robber", 2000},
    {"Spy (2)", 2000},
    {"Thug", 3500},
    {"Cyborg", 5000},
    {"Jester", 7000},
    {"D Infantry", 9500},
    {"Mutant", 15000},
    {"Spy (3)", 20500},
    {"Sniper", 26000},
    {"Commando", 26250},
    {"Giant Bat", 28000},
    {"Esper", 42000},
    {"Q Esper", 35000},
    // Second column: ProgressBar17..33.
    {"TNT", 50000},
    {"Machine Gun", 48870},
    {"Skeleton Knight", 45000},
    {"Giant Bat (2)", 45000},
    {"Andriod", 55000},
    {"Minotaur", 65000},
    {"Revertix", 71500},
    {"Lab Tech", 75000},
    {"Combat Drone", 90000},
    {"Boss Spy", 320000},
    {"Buccis", 82400},
    {"Yeti", 104800},
    {"Destroyer", 97200},
    {"Shiva", 79600},
    {"Storm Trooper", 104800},
    {"Space Pirate", 170000},
    {"Rock Beast", 170000},
    // Third column: ProgressBar34..50.
    {"Scout Robot", 150000},
    {"Scouter", 130000},
    {"Base Guard", 130000},
    {"Spy Plane", 150000},
    {"Platoon Leader", 600000},
    {"Annihilator", 210000},
    {"SkyCop", 260000},
    {"Psyanide", 310000},
    {"Zombie", 67000},
    {"Zombie 2", 92000},
    {"Zombie Head", 62000},
    {"Zombie Head 2", 88000},
    {"Apophis", 198000},
    {"Apophis 2", 300000},
    {"Giant Bat 3", 88000},
    {"Soul Stalker", 402000},
    {"Wyvern", 818000},
}};

// Top-left corner of a bar (150 x 17) on the page: three columns, rows 24 pixels apart; the first
// column starts one row lower and holds 16 bars, the other two hold 17 each.
struct BarPlace {
    int x;
    int y;
};
constexpr BarPlace barPlace(size_t bar) {
    if (bar < 16)
        return {56, 32 + static_cast<int>(bar) * 24};
    if (bar < 33)
        return {296, 8 + static_cast<int>(bar - 16) * 24};
    return {536, 8 + static_cast<int>(bar - 33) * 24};
}
inline constexpr int kBarWidth = 150;
inline constexpr int kBarHeight = 17;

} // namespace vsc
