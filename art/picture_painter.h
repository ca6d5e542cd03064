// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the project's own pictures: the paper doll background and the item icons.
#include <QColor>
#include <QImage>
#include <string_view>

namespace vsc::art {

// The kind of thing an icon shows.
enum class Family {
    Cap,
    Necklace,
    Armour,
    Trousers,
    Boots,
    Belt,
    Gloves,
    Shield,
    Ring,
    Sword,
    Spear,
    Bow,
    Gun,
    Wand,
    Grenade,
    Bazooka,
};

// The family of an item from the table routine that names it and, where one table holds two
// kinds (grenades and the bazooka share the launcher table), from its name.
Family familyOf(std::string_view routine, std::string_view itemName);

// The colours an item is drawn in, read from its name: its material or tier (leather, bronze,
// steel, silver, gold, mithril, crystal, dragon, moon, sun, the vend sets and Sigrium, the
// named top weapons); anything else gets a steady colour of its own from its file name.
struct Tint {
    QColor base;
    QColor accent;      // gems, trim and glows
    bool glows = false; // the top tiers shine
    bool metal = false; // a metal: jewellery takes it for the band, not the gem
};
Tint tintOf(std::string_view itemName, std::string_view file);

// A 32 x 32 icon on magenta: drawn with antialiasing, then flattened so that every pixel is
// either the item or the transparent magenta.
QImage drawIcon(Family family, std::string_view itemName, std::string_view file);

// The 231 x 315 paper doll: a figure with the twelve framed cells at their places.
QImage drawPaperDoll();
// The colour inside a cell, which the icons' edges are blended towards.
QColor cellColour();

} // namespace vsc::art
