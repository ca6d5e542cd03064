// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/progression_csv.h"

namespace vsc {

// Builds the progression's text from the header's cells and one run of cells a level. Both cell
// builders put a comma before each cell, so progressionCsv and other tables can append them
// straight to a first column. Header and rows go through fields, settled flag and items in the
// same order, and must go on doing so for the columns to match.
std::string csvCell(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Doubles a quote inside the text: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string progressionHeaderCells() {
    std::string out;
    for (FieldId f : kComparedFields)
        out += "," + std::string(fieldInfo(f).name);
    out += ",Settled";
    for (std::string_view position : kProgressionPositionNames)
        out += "," + std::string(position);
    return out;
}

std::string progressionCells(const LevelFigures& l) {
    std::string out;
    for (int32_t figure : l.figures)
        out += "," + std::to_string(figure);
    out += l.settled ? ",true" : ",false";
    for (const std::string& item : l.items)
        out += "," + csvCell(item);
    return out;
}

std::string progressionCsv(const std::vector<LevelFigures>& levels) {
    std::string out = "Level" + progressionHeaderCells() + '\n';
    for (const LevelFigures& l : levels)
        out += std::to_string(l.level) + progressionCells(l) + '\n';
    return out;
}

} // namespace vsc
