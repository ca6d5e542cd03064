// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/wiring_json.h"

#include "chart/monsters.h"
#include "engine/doll_clicks.h"
#include "engine/wiring.h"
#include "pictures/paper_doll.h"
#include "rules/characters.h"
#include "rules/limits.h"

namespace vsc::web {

namespace {

using sheet::Json;
using sheet::latin1Text;

// The switch has no default, so a compiler that checks switches over enums can point out a kind
// added to ControlKind but not named here. A value that matches no case gives an empty name.
std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return "Button";
    case ControlKind::RingButton: return "RingButton";
    case ControlKind::Booster: return "Booster";
    case ControlKind::SkillButton: return "SkillButton";
    }
    return "";
}

} // namespace

// Everything comes from the program's tables and no sheet is asked for, so the result holds
// nothing of a player's current state. The arrays keep the order of their tables.
Json wiringJson() {
    Json fields = Json::array();
    for (const FieldInfo& f : fieldTable())
        fields.push_back(Json::object({{"name", latin1Text(f.name)},
                                       {"control", latin1Text(f.control)},
                                       {"initial", latin1Text(f.initial)},
                                       {"displayOnly", f.displayOnly},
                                       {"label", latin1Text(f.label)}}));
    Json characters = Json::array();
    Json ringsWorn = Json::array(); // by the characters' order: which ring positions have a menu
    // Both lists are filled in the same pass, so entry i of "ringsWorn" belongs to entry i of
    // "characters". An entry skipped in one alone would shift the rest.
    for (const CharacterInfo& c : characterTable()) {
        characters.push_back(latin1Text(c.name));
        ringsWorn.push_back(c.ringsWorn);
    }
    Json clicks = Json::array();
    // The kind goes out as a name, not as the enum's number, so reordering ControlKind does not
    // change what the page reads.
    for (const ClickControl& c : kClickControls)
        clicks.push_back(Json::object({{"name", latin1Text(c.name)},
                                       {"caption", latin1Text(c.caption)},
                                       {"kind", kindName(c.kind)},
                                       {"number", c.number}}));
    Json exits = Json::array();
    // An exit is given by its field's name, so that the page can find it among the names in
    // "fields".
    for (const FieldExit& e : kFieldExits)
        exits.push_back(latin1Text(fieldInfo(e.field).name));
    Json menus = Json::array();
    for (const MenuControl& m : kMenus) {
        Json items = Json::array();
        // The tag is the item's place in the whole table, and empty items are left out without
        // renumbering. With the items "A", "" and "B" the page gets tags 0 and 2, so it must use
        // the tag and not the position in this array.
        for (size_t tag = 0; tag < m.items.size(); ++tag)
            if (!m.items[tag].empty())
                items.push_back(Json::object({{"tag", tag}, {"caption", latin1Text(m.items[tag])}}));
        menus.push_back(Json::object({{"name", latin1Text(m.name)},
                                      {"position", latin1Text(kWornNames[index(m.position)])},
                                      {"items", std::move(items)}}));
    }
    // Where the chart's bars stand: the page sets them out in the same columns and rows.
    Json bars = Json::array();
    // The position in this array is the bar's number, as the objects hold only x and y.
    for (size_t bar = 0; bar < kMonsterCount; ++bar)
        bars.push_back(Json::object({{"x", barPlace(bar).x}, {"y", barPlace(bar).y}}));
    // The paper doll's positions, where a click on each lands: the page makes them a keyboard's.
    Json positions = Json::array();
    // The edges are passed on as the click table has them, under the same worn names that the
    // menus give as "position", so the two can be matched by name.
    for (const ClickRect& r : kClickRects)
        positions.push_back(Json::object({{"name", latin1Text(kWornNames[index(r.position)])},
                                          {"left", r.xFrom},
                                          {"right", r.xTo},
                                          {"top", r.yFrom},
                                          {"bottom", r.yTo}}));
    // The arrays are moved into the result and must not be read after this.
    return Json::object({{"fields", std::move(fields)},
                         {"characters", std::move(characters)},
                         {"ringsWorn", std::move(ringsWorn)},
                         {"clicks", std::move(clicks)},
                         {"exits", std::move(exits)},
                         {"menus", std::move(menus)},
                         {"paperDoll", Json::object({{"name", latin1Text(kPaperDollName)},
                                                     {"width", PaperDoll::kWidth},
                                                     {"height", PaperDoll::kHeight}})},
                         {"chartBars", std::move(bars)},
                         {"dollPositions", std::move(positions)},
                         // The page refuses a longer text before handing it over as a code.
                         {"longestCode", kMostBuildCodeCharacters}});
}

} // namespace vsc::web
