// SPDX-License-Identifier: GPL-3.0-or-later
// --menu takes what a sheet can keep: an option menu's Tag fits the one byte that the character
// file and the build code give each option, the weapon menu's any 32-bit number; so a Tag chosen
// comes back from the sheet's code.
#include <cstdint>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

struct OptionMenu {
    const char* menu;
    const char* option; // its key in the JSON "options"
};
const OptionMenu kOptionMenus[] = {
    {"PopupNecks", "Necklace"}, {"PopupRing1", "Ring1"},   {"PopupRing2", "Ring2"}, {"PopupRing3", "Ring3"},
    {"PopupHelm", "Helm"},      {"PopupPants", "Pants"},   {"PopupArmor", "Armor"}, {"PopupBoots", "Boots"},
    {"PopupShield", "Shield"},  {"PopupGloves", "Gloves"}, {"PopupBelt", "Belt"},
};

QString menuArgument(const char* menu, int64_t tag) { return QString("%1=%2").arg(menu).arg(tag); }

TEST(MenuTags, TheEdgeTagsOfEveryMenuComeBackFromTheCode) {
    SheetFolder folder;
    for (const OptionMenu& m : kOptionMenus) {
        for (const int tag : {-128, 127}) {
            const QString argument = menuArgument(m.menu, tag);
            SCOPED_TRACE(argument.toStdString());
            const QJsonObject sent = folder.json({"--menu", argument});
            ASSERT_EQ(sent["options"][m.option], tag);
            const QJsonObject received = folder.json({"--paste", sent["code"].toString()});
            EXPECT_EQ(received["options"], sent["options"]);
            EXPECT_EQ(received["options"][m.option], tag);
            EXPECT_EQ(received["code"], sent["code"]);
        }
    }
    for (const int32_t tag : {INT32_MIN, INT32_MAX}) {
        const QString argument = menuArgument("PopupWeapon", tag);
        SCOPED_TRACE(argument.toStdString());
        const QJsonObject sent = folder.json({"--menu", argument});
        ASSERT_EQ(sent["weaponOption"], double(tag));
        const QJsonObject received = folder.json({"--paste", sent["code"].toString()});
        EXPECT_EQ(received["weaponOption"], double(tag));
        EXPECT_EQ(received["options"], sent["options"]);
        EXPECT_EQ(received["code"], sent["code"]);
    }
}

// Checked before anything runs: the save before it does not happen.
TEST(MenuTags, ATagTheSheetCannotKeepIsAUsageError) {
    QStringList bad;
    for (const OptionMenu& m : kOptionMenus)
        bad << menuArgument(m.menu, -129) << menuArgument(m.menu, 128);
    bad << menuArgument("PopupWeapon", int64_t(INT32_MIN) - 1)
        << menuArgument("PopupWeapon", int64_t(INT32_MAX) + 1);
    for (const QString& argument : bad) {
        SCOPED_TRACE(argument.toStdString());
        SheetFolder folder;
        const SheetResult r = folder.run({"--save", "early.vth", "--menu", argument, "--json"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        ASSERT_EQ(r.errLines().size(), 1);
        EXPECT_TRUE(r.errLines()[0].contains(argument)) << r.errLines()[0].toStdString();
        EXPECT_TRUE(r.errLines()[0].contains("from -128 to 127")) << r.errLines()[0].toStdString();
        EXPECT_FALSE(QFile::exists(folder.file("early.vth")));
    }
}

} // namespace
} // namespace vsc::test
