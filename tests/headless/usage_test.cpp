// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments are checked before anything runs: a bad one is named on one line, status 2.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Tests the command line from both sides, what is refused and what is accepted. Bad arguments come
// from a table and run one at a time between a --save and a --json; the exit status, the empty
// output, the single error line and the absent file together show that nothing was done. Accepted
// forms are then strung together in one long run, and a last run looks for option names in the
// help.
struct BadArgument {
    QStringList arguments;
    const char* named; // what the message must quote
};

TEST(Usage, ABadArgumentRunsNothingAndExitsWithTwo) {
    // Several cases sit just outside a range: Button9, RadioButton17 and CheckBox0 next to the 1
    // to 8, 1 to 16 and 1 to 4 clicked in EveryAcceptedFormRuns, and 2147483648 one past the
    // largest 32-bit signed number. A lone --doll or --pictures is followed by the appended
    // --json, and the message must still name the option lacking its value.
    const BadArgument cases[] = {
        {{"--type", "Foo=1"}, "Foo=1"},
        {{"--type", "Edit18=1"}, "Edit18=1"},
        {{"--type", "Level"}, "Level"},
        {{"--type", "Button1=3"}, "Button1=3"},
        {{"--click", "Button9"}, "Button9"},
        {{"--click", "Edit30"}, "Edit30"},
        {{"--click", "RadioButton17"}, "RadioButton17"},
        {{"--click", "CheckBox0"}, "CheckBox0"},
        {{"--doll", "3;4"}, "3;4"},
        {{"--doll", "3,"}, "3,"},
        {{"--doll-right", "x,4"}, "x,4"},
        {{"--hover", "1,2,3"}, "1,2,3"},
        {{"--hover", "99999999999,1"}, "99999999999,1"},
        {{"--menu", "PopupFoo=1"}, "PopupFoo=1"},
        {{"--menu", "PopupHelm=one"}, "PopupHelm=one"},
        {{"--menu", "PopupHelm=2147483648"}, "PopupHelm=2147483648"},
        {{"--menu", "PopupHelm"}, "PopupHelm"},
        {{"--bogus"}, "--bogus"},
        {{"first.vth", "second.vth"}, "second.vth"},
        {{"--doll"}, "--doll"},
        {{"--pictures"}, "--pictures"},
    };
    for (const BadArgument& c : cases) {
        // A new folder for each case, so a file saved in one cannot be taken for a file of the
        // next.
        SheetFolder folder;
        // A save before the bad argument must not happen either.
        const SheetResult r =
            folder.run(QStringList{"--save", "early.vth"} + c.arguments + QStringList{"--json"});
        const QString args = c.arguments.join(' ');
        EXPECT_EQ(r.exitCode, 2) << args.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.toStdString();
        const QStringList lines = r.errLines();
        // Guards lines[0] below; a failure here ends the test, and the remaining cases do not run.
        ASSERT_EQ(lines.size(), 1) << args.toStdString();
        EXPECT_TRUE(lines[0].contains(c.named)) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("expected") || lines[0].contains("accepted")) << lines[0].toStdString();
        EXPECT_FALSE(QFile::exists(folder.file("early.vth"))) << args.toStdString();
    }
}

TEST(Usage, EveryAcceptedFormRuns) {
    SheetFolder folder;
    QStringList args;
    for (int i = 1; i <= 8; ++i)
        args << "--click" << QString("Button%1").arg(i);
    for (int i = 1; i <= 16; ++i)
        args << "--click" << QString("RadioButton%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        args << "--click" << QString("CheckBox%1").arg(i);
    for (const char* menu :
         {"PopupNecks", "PopupRing1", "PopupRing2", "PopupRing3", "PopupHelm", "PopupPants", "PopupArmor",
          "PopupBoots", "PopupShield", "PopupGloves", "PopupBelt", "PopupWeapon"})
        args << "--menu" << QString(menu) + "=+1";
    // "-5,400" starts with a dash yet is a value, not an option. "MagicAttack=" gives an empty
    // text and is accepted, unlike a bare "Level" with no equals sign.
    args << "--click"
         << "Image2"
         << "--doll"
         << "-5,400"
         << "--doll-right"
         << "0,0"
         << "--hover"
         << "+1,-1"
         << "--type"
         << "ComboBox1=Vuduz"
         << "--type"
         << "MagicAttack="
         << "--chart"
         << "--recalc";
    const SheetResult r = folder.run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The name typed near the end of the line heads the report, so the run got past the clicks and
    // menus before it.
    EXPECT_TRUE(r.out.startsWith("Vuduz, level 1")) << r.out.toStdString();
}

TEST(Usage, HelpListsTheOptions) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--type", "--click", "--doll", "--doll-right", "--hover", "--menu", "--chart",
                               "--recalc", "--open", "--save", "--json", "--paper-doll", "--pictures"})
        EXPECT_TRUE(r.out.contains(option)) << option;
}

} // namespace
} // namespace vsc::test
