#pragma once
// Draws the project's own pictures: the paper doll background and the item icons.
#include <QImage>
#include <string_view>

namespace vsc::art {

// The kind of thing an icon shows, from the table that names it.
enum class Family { Armour, Trousers, Helmet, Boots, Belt, Gloves, Necklace, Ring, Shield, Sword, Spear, Bow, Gun, Wand, Launcher };

Family familyOfTable(std::string_view routine);
// A 32 x 32 icon on magenta, coloured by the material its item name speaks of.
QImage drawIcon(Family family, std::string_view itemName, std::string_view file);
// The 231 x 315 paper doll with the twelve framed cells.
QImage drawPaperDoll();

} // namespace vsc::art
