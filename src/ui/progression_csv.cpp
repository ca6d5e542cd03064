/*
 * Writes progression figures as comma-separated text, one row per level under a header, with item
 * names passed through csvCell().
 */
#include "ui/progression_csv.h"

namespace vsc::ui {

namespace {

// Doubles inner quotes and wraps the whole: Ring "A", red becomes "Ring ""A"", red". Text without
// a comma or quote returns unchanged.
std::string csvCell(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string progressionCsvText(const std::vector<LevelFigures>& levels) {
    std::string out = "Level";
    for (FieldId f : kComparedFields)
        out.append(",").append(fieldInfo(f).name);
    out += ",Settled";
    for (std::string_view position : kProgressionPositionNames)
        out.append(",").append(position);
    out += '\n';
    // Cells follow the header's order, so figures must stand as in kComparedFields and items as in
    // kProgressionPositionNames. No levels leaves just the header.
    for (const LevelFigures& l : levels) {
        out += std::to_string(l.level);
        for (int32_t figure : l.figures)
            out.append(",").append(std::to_string(figure));
        out += l.settled ? ",true" : ",false";
        for (const std::string& item : l.items)
            out.append(",").append(csvCell(item));
        out += '\n';
    }
    return out;
}

} // namespace vsc::ui
