#include "headless/progression_report.h"

namespace vsc::sheet {

namespace {

std::string csvText(const std::string& text) {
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

std::string progressionCsv(const std::vector<LevelFigures>& levels) {
    std::string out = "Level";
    for (FieldId f : kComparedFields)
        out += "," + std::string(fieldInfo(f).name);
    out += ",Settled";
    for (std::string_view position : kProgressionPositionNames)
        out += "," + std::string(position);
    out += '\n';
    for (const LevelFigures& l : levels) {
        out += std::to_string(l.level);
        for (int32_t figure : l.figures)
            out += "," + std::to_string(figure);
        out += l.settled ? ",true" : ",false";
        for (const std::string& item : l.items)
            out += "," + csvText(item);
        out += '\n';
    }
    return out;
}

Json progressionJson(const std::vector<LevelFigures>& levels) {
    Json rows = Json::array();
    for (const LevelFigures& l : levels) {
        Json row = Json::object({{"Level", l.level}});
        for (size_t i = 0; i < kComparedFields.size(); ++i)
            row[std::string(fieldInfo(kComparedFields[i]).name)] = l.figures[i];
        row["settled"] = l.settled;
        Json items = Json::object();
        for (size_t p = 0; p < kProgressionPositionNames.size(); ++p)
            items[std::string(kProgressionPositionNames[p])] = latin1Text(l.items[p]);
        row["items"] = std::move(items);
        rows.push_back(std::move(row));
    }
    Json gear = Json::object();
    const auto runs = gearRuns(levels);
    for (size_t p = 0; p < runs.size(); ++p) {
        Json position = Json::array();
        for (const GearRun& r : runs[p])
            position.push_back(Json::object({{"from", r.from}, {"to", r.to}, {"item", latin1Text(r.item)}}));
        gear[std::string(kProgressionPositionNames[p])] = std::move(position);
    }
    return Json::object({{"levels", std::move(rows)}, {"gear", std::move(gear)}});
}

} // namespace vsc::sheet
