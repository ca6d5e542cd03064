// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse over the paper doll and the chart page, replayed from the command line.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Compares what a hover or a chart action leaves in the JSON keys "hint", "weaponMenu" and "chart"
// with the records and fields of the same document, so that few item figures have to be written
// down here. The expected panels are seven texts in a fixed order, the name and then six labelled
// figures, built from the item's record. The hover tests give --hover last, because the hint
// describes the sheet as it stands at that moment. The chart tests enter the page with --chart,
// and a click on RadioButton13 to RadioButton16 picks the button the damage is computed for.
QJsonArray panelsOf(const QJsonObject& item) {
    const auto fig = [&](const char* label, const char* key) {
        // toInt gives 0 for a key the record lacks, so a mistyped key would read as a figure of 0.
        return QString(label) + QString::number(item[key].toInt());
    };
    return {item["Name"],         fig("Str = ", "Str"),    fig("Spr = ", "Spr"),    fig("Dex = ", "Dex"),
            fig("Pow = ", "Pow"), fig("Att = ", "Attack"), fig("Def = ", "Defence")};
}

TEST(Hover, ABodyPositionShowsItsRecord) {
    SheetFolder folder;
    struct Case {
        const char* at;
        const char* record;
        const char* menu;
    };
    // The record's key and the menu's name can differ, as Necklace and PopupNecks do. The helm's
    // point 104,11 lies on its left edge: 103,11, one pixel further left, is the empty space of
    // the next test.
    const Case cases[] = {{"104,11", "Helm", "PopupHelm"},      {"136,97", "Necklace", "PopupNecks"},
                          {"120,130", "Armor", "PopupArmor"},   {"104,210", "Pants", "PopupPants"},
                          {"136,294", "Boots", "PopupBoots"},   {"14,197", "Belt", "PopupBelt"},
                          {"219,167", "Gloves", "PopupGloves"}, {"181,201", "Shield", "PopupShield"}};
    for (const Case& c : cases) {
        // A new run for each position, so no hint is left over from the case before.
        const QJsonObject j = folder.json({"--type", "Level=300", "--hover", c.at});
        const QJsonObject hint = j["hint"].toObject();
        const QJsonObject item = j["items"][c.record].toObject();
        EXPECT_EQ(hint["showHint"], true) << c.at;
        EXPECT_EQ(hint["handCursor"], true) << c.at;
        EXPECT_EQ(hint["menu"], c.menu) << c.at;
        EXPECT_EQ(hint["text"], item["Name"]) << c.at;
        EXPECT_EQ(hint["panels"].toArray(), panelsOf(item)) << c.at;
    }
}

TEST(Hover, EmptySpaceClearsTheHint) {
    SheetFolder folder;
    // The helm is hovered first so that there is a hint to clear. The whole object is compared,
    // which also shows that the menu becomes null while the texts become empty strings.
    const QJsonObject j = folder.json({"--hover", "120,20", "--hover", "103,11"});
    EXPECT_EQ(j["hint"].toObject(), (QJsonObject{{"showHint", false},
                                                 {"text", ""},
                                                 {"handCursor", false},
                                                 {"menu", QJsonValue::Null},
                                                 {"panels", QJsonArray{"", "", "", "", "", "", ""}}}));
}

TEST(Hover, ARingIsRefilledForTheRingUnderThePointer) {
    SheetFolder folder;
    // Ring 1 is an Eternity ring, rings 2 and 3 standard rings: after the pass the shared record
    // holds ring 3; hovering ring 1 brings ring 1 back into it.
    const QJsonObject before = folder.json({"--type", "Level=600", "--menu", "PopupRing1=2"});
    // The same arguments plus the hover, so any difference from the first document comes from the
    // hover alone.
    const QJsonObject j = folder.json({"--type", "Level=600", "--menu", "PopupRing1=2", "--hover", "56,36"});
    const QJsonObject hint = j["hint"].toObject();
    const QJsonObject ring = j["items"]["Ring"].toObject();
    EXPECT_NE(ring["Name"], before["items"]["Ring"]["Name"]);
    EXPECT_EQ(hint["menu"], "PopupRing1");
    EXPECT_EQ(hint["text"], ring["Name"]);
    const auto fig = [&](const char* label, const char* key) {
        return QString(label) + QString::number(ring[key].toInt());
    };
    // The last two panels, attack and defence for other items, stay empty for this ring.
    EXPECT_EQ(hint["panels"].toArray(), (QJsonArray{ring["Name"], fig("Str = ", "Str"), fig("Spr = ", "Spr"),
                                                    fig("Dex = ", "Dex"), fig("Pow = ", "Pow"), "", ""}));
    // Hovering draws the ring once more, at its own cell.
    const QJsonArray doll = j["paperDoll"].toArray();
    EXPECT_EQ(doll.size(), before["paperDoll"].toArray().size() + 1);

    // Option 0 shows only the chosen attribute; option 3 the magic attack.
    const QJsonObject dex =
        folder.json({"--type", "Level=300", "--click", "RadioButton7", "--hover", "50,90"});
    // The one attribute keeps its usual place, the fourth panel; the others are blank and nothing
    // moves up.
    EXPECT_EQ(dex["hint"]["panels"].toArray(),
              (QJsonArray{dex["items"]["Ring"]["Name"], "", "",
                          "Dex = " + QString::number(dex["items"]["Ring"]["Dex"].toInt()), "", "", ""}));
    const QJsonObject magic =
        folder.json({"--type", "Level=300", "--menu", "PopupRing3=3", "--hover", "30,130"});
    // Here the attack stands in the second panel, where Str is otherwise, not in the sixth.
    EXPECT_EQ(magic["hint"]["panels"].toArray(),
              (QJsonArray{magic["items"]["Ring"]["Name"], "Att = 0", "", "", "", "", ""}));
}

TEST(Hover, ARingOfACharacterWhoWearsNoneKeepsThePreviousHint) {
    SheetFolder folder;
    const QJsonObject helm = folder.json({"--type", "Character=Canon", "--hover", "120,20"});
    const QJsonObject j = folder.json({"--type", "Character=Canon", "--hover", "120,20", "--hover", "60,40"});
    // Only the menu is reset. The text, the panels, the cursor and the showing of the hint are
    // still the helm's.
    QJsonObject expected = helm["hint"].toObject();
    expected["menu"] = QJsonValue::Null;
    EXPECT_EQ(j["hint"].toObject(), expected);
}

TEST(Hover, AWeaponWithVariantsRebuildsTheWeaponMenu) {
    SheetFolder folder;
    const QJsonObject j =
        folder.json({"--type", "Character=Destino", "--type", "Level=40", "--hover", "70,180"});
    // Tags count from 1 while the array counts from 0, so index 1 below is the entry with Tag 2.
    EXPECT_EQ(j["weaponMenu"].toArray(), (QJsonArray{QJsonObject{{"tag", 1}, {"caption", "Long Sword"}},
                                                     QJsonObject{{"tag", 2}, {"caption", "Silver Sword"}}}));
    EXPECT_EQ(j["hint"]["menu"], "PopupWeapon");
    EXPECT_EQ(j["hint"]["panels"].toArray(), panelsOf(j["items"]["Weapon"].toObject()));

    const QJsonObject gun =
        folder.json({"--type", "Character=Canon", "--type", "Level=520", "--hover", "70,180"});
    EXPECT_EQ(gun["weaponMenu"][1]["caption"], "Atmoic Ray");
}

TEST(Hover, PhilarShowsNoWeaponDetails) {
    SheetFolder folder;
    // The armour is hovered first to leave a hint behind; its name still being there shows that
    // the weapon's cell did not write its own.
    const QJsonObject j = folder.json({"--hover", "120,130", "--hover", "54,167"});
    EXPECT_EQ(j["hint"]["text"], j["items"]["Armor"]["Name"]);
    EXPECT_EQ(j["hint"]["menu"], QJsonValue::Null);
    EXPECT_EQ(j["weaponMenu"].toArray().size(), 1);
}

// Entering the chart relabels the skill buttons by character and fills the bars.
TEST(Chart, EnteringThePageRelabelsByCharacter) {
    struct Case {
        const char* who;
        QJsonArray captions;
        QJsonArray visible;
    };
    // Captions and visibility go by position, for RadioButton13 to RadioButton16. In these cases a
    // button is hidden exactly where its caption is "NULL".
    const Case cases[] = {
        {"Philar", {"SS", "PP", "Wraith", "NULL"}, {true, true, true, false}},
        {"Vuduz", {"PS", "Rain", "Hatred", "Storm"}, {true, true, true, true}},
        {"Kitara", {"GW", "MV", "Puri", "GoD"}, {true, true, true, true}},
        {"Canon", {"NULL", "NULL", "NULL", "NULL"}, {false, false, false, false}},
        {"Sadad", {"NULL", "NULL", "NULL", "NULL"}, {false, false, false, false}},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        const QJsonObject j = folder.json({"--type", QString("Character=") + c.who, "--chart"});
        const QJsonObject chart = j["chart"].toObject();
        EXPECT_EQ(chart["captions"].toArray(), c.captions) << c.who;
        EXPECT_EQ(chart["visible"].toArray(), c.visible) << c.who;
        EXPECT_EQ(chart["checked"], 13);
        const int damage = chart["damage"].toInt();
        // With a damage of 0 each bar would stand at 0 and the checks below would tell nothing
        // about how bars are filled.
        EXPECT_GT(damage, 0) << c.who;
        for (const QJsonValue bar : chart["bars"].toArray()) {
            const int max = bar["max"].toInt();
            // A bar stops at its maximum: a damage of 500 fills a bar of 300 to "300/300" and one
            // of 800 to "500/800".
            const int position = std::min(damage, max);
            EXPECT_EQ(bar["position"], position);
            EXPECT_EQ(bar["hint"], QString("%1/%2").arg(position).arg(max));
        }
    }
    // Without a skill of their own, half the attack.
    const QJsonObject canon = folder.json({"--type", "Character=Canon", "--chart"});
    // The field is text and has to be parsed first; the halving drops the remainder, so an attack
    // of 81 gives 40.
    EXPECT_EQ(canon["chart"]["damage"], canon["fields"]["Attack"].toString().toInt() / 2);
}

TEST(Chart, ASkillClickComputesForThatButton) {
    SheetFolder folder;
    // RadioButton16 is hidden for Philar but can still be clicked here; its "NULL" caption halves the attack.
    const QJsonObject j = folder.json({"--chart", "--click", "RadioButton16"});
    // The key holds the number in the button's name, not its place in the row.
    EXPECT_EQ(j["chart"]["checked"], 16);
    EXPECT_EQ(j["chart"]["damage"], j["fields"]["Attack"].toString().toInt() / 2);
    // A click on the checked button changes nothing; the chart is not refreshed by the sheet.
    const QJsonObject again = folder.json({"--chart", "--type", "Level=600", "--click", "RadioButton13"});
    // The damage at the start-up level. The run above ends at level 600 and must still show this
    // figure, because RadioButton13 was already checked when it was clicked.
    const QJsonObject first = folder.json({"--chart"});
    EXPECT_EQ(again["chart"]["damage"], first["chart"]["damage"]);
    // Before the page is entered a click still computes.
    const QJsonObject pp = folder.json({"--click", "RadioButton14"});
    EXPECT_EQ(pp["chart"]["checked"], 14);
    // The fourth caption is still "Hit"; entering the page as Philar would have made it "NULL", so
    // the click alone does not relabel the buttons.
    EXPECT_EQ(pp["chart"]["captions"].toArray(), (QJsonArray{"SS", "PP", "Wraith", "Hit"}));
    EXPECT_GT(pp["chart"]["damage"].toInt(), 0);
}

} // namespace
} // namespace vsc::test
