// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/text_report.h"

#include <array>
#include <string_view>

#include "chart/skills.h"
#include "engine/wiring.h"
#include "rules/characters.h"

namespace vsc::sheet {

namespace {

// Text longer than the width is kept whole, so a long name pushes the rest of its line to the
// right instead of being cut. Sizes count bytes, which in Latin-1 are characters.
std::string padRight(std::string_view s, size_t width) {
    std::string out(s);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

// Right-aligns within the width. Text that fills or exceeds it gets no blank in front and touches
// the column before.
std::string padLeft(std::string_view s, size_t width) {
    std::string out;
    if (s.size() < width)
        out.append(width - s.size(), ' ');
    return out.append(s);
}

// Indexed by the weapon type's number, so the order matters.
constexpr std::array<std::string_view, 7> kWeaponTypeNames{"none",  "sword", "bow",     "gun",
                                                           "spear", "wand",  "launcher"};
// Indexed by a ring's chosen stat less one, as the stats count from 1.
constexpr std::array<std::string_view, 4> kAttrNames{"Str", "Spr", "Dex", "Pow"};

// A number outside the table, negative ones included, is shown as it is: 9 gives "type 9".
std::string weaponTypeName(int32_t type) {
    if (type >= 0 && type < int32_t(kWeaponTypeNames.size()))
        return std::string(kWeaponTypeNames[size_t(type)]);
    return "type " + std::to_string(type);
}

// "Weight 3, Defence 12, Str 4": the figures that are not 0, in the record's order.
std::string figures(const sItem& item) {
    std::string out;
    // The separator depends on what has been written so far, not on the position in the record, so
    // skipped zeros leave no stray comma. Negative figures are shown.
    for (const FigureInfo& f : kFigures)
        if (item.*f.member != 0)
            out += (out.empty() ? "" : ", ") + std::string(f.label) + " " + std::to_string(item.*f.member);
    return out;
}

// A dash stands only for a record with neither name nor figures; one that has figures but no name
// still shows them. The name is padded to 26 so that the figures of all positions line up.
std::string itemText(const sItem& item) {
    if (item.Name.empty() && figures(item).empty())
        return padRight("-", 26);
    return padRight(item.Name.empty() ? "(no name)" : item.Name, 26) + figures(item);
}

// Cuts the blanks that padding leaves at the end, so the callers can pad every cell without caring
// which is last. Called without text it adds an empty line.
void line(std::string& out, std::string_view text = {}) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    out.append(text).append("\n");
}

void attributeTable(std::string& out, const StatCalc& calc) {
    constexpr size_t kLabel = 12, kColumn = 9;
    std::string head = padRight("", kLabel);
    for (std::string_view a : {"Strength", "Spirit", "Dex", "Power"})
        head += padLeft(a, kColumn);
    line(out, head);
    // Each row holds the function that maps an attribute to its field, so one loop can fill every
    // cell. The columns follow kAttrs, which must therefore be in the order of the headings above.
    const std::array<std::pair<std::string_view, FieldId (*)(Attr)>, 4> rows{{
        {"Allocated", allocField},
        {"Base", baseField},
        {"Necklace", necklaceField},
        {"Total", totalField},
    }};
    for (const auto& [label, field] : rows) {
        std::string row = padRight(label, kLabel);
        for (Attr a : kAttrs)
            row += padLeft(calc.text(field(a)), kColumn);
        line(out, row);
    }
}

void derivedFigures(std::string& out, const StatCalc& calc) {
    // This local name hides the function figures() inside this function.
    const std::array<std::pair<std::string_view, FieldId>, 6> figures{
        {{"Attack", FieldId::Attack},
         {"Defence", FieldId::Defence},
         {"HP", FieldId::HP},
         {"MP", FieldId::MP},
         {"Weight", FieldId::Weight},
         {"Magic Attack", FieldId::MagicAttack}}};
    std::string text;
    for (const auto& [label, field] : figures)
        text += (text.empty() ? "" : "   ") + std::string(label) + " " + calc.text(field);
    line(out, text);
}

// Option 0 gets no note; 2 gives "  [option 2]". The two leading blanks set it off from the
// figures.
std::string optionNote(int32_t option) {
    return option == 0 ? "" : "  [option " + std::to_string(option) + "]";
}

// One line per position, top of the paper doll first; positions taken off are marked.
void equipment(std::string& out, const StatCalc& calc) {
    // Ties together the three enums that name the same position. The weapon and the rings are not
    // in the table because their lines need more than this.
    struct Body {
        std::string_view label;
        Worn worn;
        SlotId record;
        OptionId option;
    };
    constexpr std::array<Body, 8> body{{
        {"Helm", Worn::Helm, SlotId::Helm, OptionId::Helm},
        {"Necklace", Worn::Necklace, SlotId::Necklace, OptionId::Necklace},
        {"Armour", Worn::Armor, SlotId::Armor, OptionId::Armor},
        {"Belt", Worn::Belt, SlotId::Belt, OptionId::Belt},
        {"Gloves", Worn::Gloves, SlotId::Gloves, OptionId::Gloves},
        {"Trousers", Worn::Pants, SlotId::Pants, OptionId::Pants},
        {"Boots", Worn::Boots, SlotId::Boots, OptionId::Boots},
        {"Shield", Worn::Shield, SlotId::Shield, OptionId::Shield},
    }};
    constexpr size_t kLabel = 12;
    line(out, "Equipment");
    for (const Body& b : body) {
        // The worn flag decides first, so a position taken off shows neither its record nor its
        // option.
        const std::string what = calc.worn(b.worn)
                                     ? itemText(calc.item(b.record)) + optionNote(calc.option(b.option))
                                     : "(taken off)";
        line(out, "  " + padRight(b.label, kLabel) + what);
    }

    std::string weapon;
    // Being taken off is tested before the weapon type, so such a weapon reads "(taken off)"
    // whatever its type.
    if (!calc.worn(Worn::Weapon))
        weapon = "(taken off)";
    else if (calc.weaponType() == WeaponNone)
        weapon = "-";
    else {
        // The bracket is opened here and closed after the optional variant, as in "[sword, variant
        // 2 of 3]". With a single variant the count is left out.
        weapon = itemText(calc.item(SlotId::Weapon)) + "  [" + weaponTypeName(calc.weaponType());
        if (calc.weaponVariantCount() > 1)
            weapon += ", variant " + std::to_string(calc.weaponOption()) + " of " +
                      std::to_string(calc.weaponVariantCount());
        weapon += "]";
    }
    line(out, "  " + padRight("Weapon", kLabel) + weapon);

    // The number of rings depends on the character, yet three lines are always printed. For a
    // character with two, the third reads "-", which differs from a ring that is taken off.
    const int32_t rings = ringsWorn(calc.characterId());
    for (int ring = 1; ring <= 3; ++ring) {
        std::string what;
        if (ring > rings)
            what = "-";
        else if (!calc.worn(ringWorn(ring)))
            what = "(taken off)";
        else {
            what = itemText(calc.ringItem(ring)); // the Ring record holds only the last ring
            const int32_t stat = calc.ringStat(ring);
            // The range test also guards the index into the names. Stat 2 gives "Spr chosen"; a
            // value outside 1 to 4 adds no note.
            if (stat >= 1 && stat <= 4)
                what += "  [" + std::string(kAttrNames[size_t(stat - 1)]) + " chosen]";
            what += optionNote(calc.option(ringOption(ring)));
        }
        line(out, "  " + padRight("Ring " + std::to_string(ring), kLabel) + what);
    }
}

// Two columns in page order; a full bar means one hit kills.
void chart(std::string& out, const HitChartState& chart) {
    // A button number below the first wraps round to a huge unsigned value, so the single size
    // test below catches both ends and the skill is shown as "?".
    const size_t checked = size_t(chart.checked - kFirstSkillButton);
    const std::string skill = checked < chart.captions.size() ? chart.captions[checked] : "?";
    line(out,
         "One-hit chart: " + skill + ", one hit does " + std::to_string(chart.damage) + " (* one hit kills)");
    // Rounded up, so the left column takes the odd bar. Seven bars give four rows: 0 to 3 on the
    // left, 4 to 6 on the right, and the last row has no right cell.
    const size_t half = (chart.bars.size() + 1) / 2;
    const auto cell = [&](size_t i) {
        const ChartBar& bar = chart.bars[i];
        // A bar without a hint is shown as 0 out of its maximum.
        const std::string hint = bar.hint.empty() ? "0/" + std::to_string(bar.maximum) : bar.hint;
        // The two blanks take the place of the star, so the right column starts at the same place
        // whether or not the left bar is full.
        return padRight(bar.monster, 17) + padLeft(hint, 15) + (bar.position >= bar.maximum ? " *" : "  ");
    };
    for (size_t i = 0; i < half; ++i) {
        std::string row = "  " + cell(i);
        if (i + half < chart.bars.size())
            row += "    " + cell(i + half);
        line(out, row);
    }
}

} // namespace

std::string textReport(const StatCalc& calc) {
    std::string out;
    // Looked up only to learn whether the character exists; the name printed is the field's text,
    // even for an unknown one.
    const CharacterInfo* who = character(calc.characterId());
    std::string title = calc.text(FieldId::Character);
    if (!who)
        title += " (no such character)";
    line(out, title + ", level " + calc.text(FieldId::Level) + ", power pellets " +
                  calc.text(FieldId::PowerPellets));
    line(out, "Bonus points left " + calc.text(FieldId::BonusPointsLeft) +
                  (calc.bonusPointsRed() ? " (more points allocated than the level gives)" : ""));
    line(out);
    attributeTable(out, calc);
    line(out);
    derivedFigures(out, calc);

    std::string boosters;
    // Boxes count from 1, and only those that are set add their caption.
    for (int b = 1; b <= 4; ++b)
        if (calc.booster(b))
            boosters += (boosters.empty() ? "" : ", ") + std::string(boosterControl(b).caption);
    line(out, "Boosters: " + (boosters.empty() ? std::string("none") : boosters));
    line(out);
    equipment(out, calc);

    // Before the chart page has been entered the report ends with the equipment.
    if (calc.chart().entered) {
        line(out);
        chart(out, calc.chart());
    }
    return out;
}

} // namespace vsc::sheet
