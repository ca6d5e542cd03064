// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/sheet_json.h"

#include "storage/build_code.h"

#include <string_view>

namespace vsc::sheet {

// The core holds its texts as 8-bit characters read as Latin-1: each one is the code point of
// the same number, one byte of UTF-8 below 0x80 and two from there on.
std::string latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    // Room for the longest case, two bytes for each character, so the string does not grow while
    // it is filled.
    utf8.reserve(latin1.size() * 2);
    for (const char ch : latin1) {
        // Where char is signed, a character from 0x80 up would be negative without the cast, count
        // as below 0x80 and be copied as a lone byte that is not UTF-8.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // 0xFC gives 0xC3 and 0xBC: 0xC0 with the top two bits, then 0x80 with the low six.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

namespace {

// Every text of the core goes through here: the JSON library takes a std::string as UTF-8
// already and refuses to write one that is not.
Json text(std::string_view latin1) { return latin1ToUtf8(latin1); }

} // namespace

// The way in for the other reports, which cannot reach text because it is local to this file.
Json latin1Text(std::string_view latin1) { return text(latin1); }

namespace {

template <typename Range> Json texts(const Range& range) {
    Json a = Json::array();
    for (const auto& t : range)
        a.push_back(text(t));
    return a;
}

// Name is written by hand; the other keys come from kFigures, each with a pointer to the member it
// stands for, so a figure added to that table appears here by itself.
Json itemJson(const sItem& item) {
    Json record = Json::object({{"Name", text(item.Name)}});
    for (const FigureInfo& f : kFigures)
        record[std::string(f.name)] = item.*f.member;
    return record;
}

// An empty menu is written as null, while an empty hint text stays an empty string.
Json hintJson(const HintState& hint) {
    return Json::object({{"showHint", hint.showHint},
                         {"text", text(hint.text)},
                         {"handCursor", hint.handCursor},
                         {"menu", hint.menu.empty() ? Json() : text(hint.menu)},
                         {"panels", texts(hint.panels)}});
}

// visible is copied one value at a time into an array; captions go through texts to become UTF-8.
Json chartJson(const HitChartState& chart) {
    Json bars = Json::array();
    for (const ChartBar& bar : chart.bars)
        bars.push_back(Json::object({{"monster", text(bar.monster)},
                                     {"max", bar.maximum},
                                     {"position", bar.position},
                                     {"hint", text(bar.hint)}}));
    Json visible = Json::array();
    for (const bool v : chart.visible)
        visible.push_back(v);
    return Json::object({{"captions", texts(chart.captions)},
                         {"visible", std::move(visible)},
                         {"checked", chart.checked},
                         {"damage", chart.damage},
                         {"bars", std::move(bars)},
                         {"status", text(chart.status)}});
}

// Every field's text, by the sheet's names.
Json fieldsJson(const std::array<std::string, kFieldCount>& fields) {
    Json out = Json::object();
    // The text is found by the field's id, not by its place in the table, so the order of the
    // table does not matter.
    for (const FieldInfo& f : fieldTable())
        out[std::string(f.name)] = text(fields[index(f.id)]);
    return out;
}

// Null when there are no differences to give. The reference is read only after that test, as it is
// taken to be there whenever against returns a result.
Json comparisonJson(const StatCalc& calc, const Comparison& comparison) {
    const std::optional<Differences> delta = comparison.against(calc);
    if (!delta)
        return nullptr;
    Json differences = Json::object();
    // delta covers only the compared fields, paired with the differences by index, while the
    // reference is written with all its fields.
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        differences[std::string(fieldInfo(kComparedFields[i]).name)] = (*delta)[i];
    return Json::object({{"reference", fieldsJson(comparison.reference()->fields)}, {"delta", differences}});
}

} // namespace

// Builds the whole document from the state of the calculator without changing it. The paper doll
// and the chart depend on parts: when not asked for, their keys are missing, not null.
Json sheetJson(const StatCalc& calc, const std::vector<std::string>& errors, const Comparison& comparison,
               SheetParts parts) {
    // The names are indexed by the number of the enumerator, so their lists must keep the order of
    // Worn, OptionId and SlotId. Keys are made UTF-8 like the values.
    Json worn = Json::object();
    for (size_t w = 0; w < kWornCount; ++w)
        worn[latin1ToUtf8(kWornNames[w])] = calc.worn(Worn(w));
    Json options = Json::object();
    for (size_t o = 0; o < kOptionCount; ++o)
        options[latin1ToUtf8(kOptionNames[o])] = calc.option(OptionId(o));
    Json items = Json::object();
    for (size_t s = 0; s < kSlotCount; ++s)
        items[latin1ToUtf8(kSlotNames[s])] = itemJson(calc.item(SlotId(s)));

    Json weaponMenu = Json::array();
    for (const MenuItem& m : calc.hint().weaponMenu)
        weaponMenu.push_back(Json::object({{"tag", m.tag}, {"caption", text(m.caption)}}));

    // Rings and boosters are asked for from 1 but land in arrays from 0: ring 1 is the first
    // element.
    Json document = Json::object(
        {{"fields", fieldsJson(calc.state().fields)},
         {"ringStats", Json::array({calc.ringStat(1), calc.ringStat(2), calc.ringStat(3)})},
         {"boosters", Json::array({calc.booster(1), calc.booster(2), calc.booster(3), calc.booster(4)})},
         {"bonusPointsRed", calc.bonusPointsRed()},
         {"ringPanelsEnabled",
          Json::array({calc.ringPanelEnabled(1), calc.ringPanelEnabled(2), calc.ringPanelEnabled(3)})},
         {"characterId", calc.characterId()},
         {"weaponType", calc.weaponType()},
         {"allocatedTotal", calc.allocatedTotal()},
         {"weaponOption", calc.weaponOption()},
         {"weaponVariantCount", calc.weaponVariantCount()},
         {"worn", std::move(worn)},
         {"options", std::move(options)},
         {"items", std::move(items)}});
    if (parts.paperDoll) {
        Json doll = Json::array();
        for (const DollDrawing& d : calc.paperDoll().drawings())
            doll.push_back(Json::object({{"file", text(d.file)}, {"x", d.x}, {"y", d.y}}));
        document["paperDoll"] = std::move(doll);
    }
    document["hint"] = hintJson(calc.hint());
    document["weaponMenu"] = std::move(weaponMenu);
    if (parts.chart)
        document["chart"] = chartJson(calc.chart());
    // Latin-1 texts are expected here. main replaces this entry with the messages as they were
    // printed.
    document["errors"] = texts(errors);
    // A sheet that has no build code gets null and no message; main reports that case only when
    // the code itself was asked for.
    const std::optional<std::string> code = encodeBuildCode(calc.build());
    document["code"] = code ? Json(*code) : Json();
    document["comparison"] = comparisonJson(calc, comparison);
    return document;
}

} // namespace vsc::sheet
