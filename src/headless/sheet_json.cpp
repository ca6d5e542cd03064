#include "headless/sheet_json.h"

namespace vsc::sheet {

namespace {

template <typename Range, typename Convert> Json arrayOf(const Range& range, Convert convert) {
    Json a = Json::array();
    for (const auto& element : range)
        a.push(convert(element));
    return a;
}

Json itemJson(const sItem& item) {
    return Json::object()
        .add("Name", Json::text(item.Name))
        .add("Weight", item.Weight)
        .add("Defence", item.Defence)
        .add("Str", item.Str)
        .add("Spr", item.Spr)
        .add("Dex", item.Dex)
        .add("Pow", item.Pow)
        .add("Attack", item.Attack)
        .add("MagicAttack", item.MagicAttack);
}

Json hintJson(const HintState& hint) {
    return Json::object()
        .add("showHint", hint.showHint)
        .add("text", Json::text(hint.text))
        .add("handCursor", hint.handCursor)
        .add("menu", hint.menu.empty() ? Json() : Json::text(hint.menu))
        .add("panels", arrayOf(hint.panels, [](const std::string& p) { return Json::text(p); }));
}

Json chartJson(const HitChartState& chart) {
    Json bars = Json::array();
    for (const ChartBar& bar : chart.bars)
        bars.push(Json::object()
                      .add("monster", Json::text(bar.monster))
                      .add("max", bar.maximum)
                      .add("position", bar.position)
                      .add("hint", Json::text(bar.hint)));
    return Json::object()
        .add("captions", arrayOf(chart.captions, [](const std::string& c) { return Json::text(c); }))
        .add("visible", arrayOf(chart.visible, [](bool v) { return Json(v); }))
        .add("checked", int32_t(chart.checked))
        .add("damage", chart.damage)
        .add("bars", std::move(bars))
        .add("status", Json::text(chart.status));
}

} // namespace

Json sheetJson(const StatCalc& calc, const std::vector<std::string>& errors) {
    Json fields = Json::object();
    for (const FieldInfo& f : fieldTable())
        fields.add(f.name, Json::text(calc.text(f.id)));

    Json worn = Json::object();
    for (size_t w = 0; w < kWornCount; ++w)
        worn.add(kWornNames[w], calc.worn(Worn(w)));
    Json options = Json::object();
    for (size_t o = 0; o < kOptionCount; ++o)
        options.add(kOptionNames[o], calc.option(OptionId(o)));
    Json items = Json::object();
    for (size_t s = 0; s < kSlotCount; ++s)
        items.add(kSlotNames[s], itemJson(calc.item(SlotId(s))));

    Json doll = Json::array();
    for (const DollDrawing& d : calc.paperDoll().drawings())
        doll.push(Json::object().add("file", Json::text(d.file)).add("x", d.x).add("y", d.y));

    Json weaponMenu = Json::array();
    for (const MenuItem& m : calc.hint().weaponMenu)
        weaponMenu.push(Json::object().add("tag", m.tag).add("caption", Json::text(m.caption)));

    return Json::object()
        .add("fields", std::move(fields))
        .add("ringStats", arrayOf(std::array{1, 2, 3}, [&](int r) { return Json(calc.ringStat(r)); }))
        .add("boosters", arrayOf(std::array{1, 2, 3, 4}, [&](int b) { return Json(calc.booster(b)); }))
        .add("bonusPointsRed", calc.bonusPointsRed())
        .add("ringPanelsEnabled",
             arrayOf(std::array{1, 2, 3}, [&](int p) { return Json(calc.ringPanelEnabled(p)); }))
        .add("characterId", calc.characterId())
        .add("weaponType", calc.weaponType())
        .add("allocatedTotal", calc.allocatedTotal())
        .add("weaponOption", calc.weaponOption())
        .add("weaponVariantCount", calc.weaponVariantCount())
        .add("worn", std::move(worn))
        .add("options", std::move(options))
        .add("items", std::move(items))
        .add("paperDoll", std::move(doll))
        .add("hint", hintJson(calc.hint()))
        .add("weaponMenu", std::move(weaponMenu))
        .add("chart", chartJson(calc.chart()))
        .add("errors", arrayOf(errors, [](const std::string& e) { return Json::text(e); }));
}

} // namespace vsc::sheet
