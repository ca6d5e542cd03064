// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the codes of several sheets, one "name code" line each, for the build-code fuzz target's
// seed corpus: sheets made through the handlers as a player makes them, and builds set by hand where
// the handlers cannot reach (positions taken off, values out of range, texts with odd bytes).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "storage/build_code.h"
#include "storage/crc32.h"
#include "support/mid_game_sheets.h"

namespace {

using namespace vsc;

int failures = 0;

void print(const char* name, const SheetBuild& build) {
    const std::optional<std::string> code = encodeBuildCode(build);
    if (!code) {
        std::fprintf(stderr, "build_code_seeds: %s cannot be written as a code\n", name);
        ++failures;
        return;
    }
    std::printf("%s %s\n", name, code->c_str());
}

// A shown start-up sheet after the given events.
template <class Events> SheetBuild made(Events events) {
    const auto calc = startUpSheet();
    events(*calc);
    return calc->build();
}

} // namespace

int main() {
    print("philar-600", made(test::philar600));
    print("kitara-sword-variant", made(test::kitaraSword600));
    print("canon-boosters", made([](StatCalc& c) {
              c.typeText(FieldId::Character, "Canon");
              c.typeText(FieldId::Level, "620");
              c.typeText(FieldId::PowerPellets, "30");
              c.typeText(FieldId::AllocStr, "500");
              c.typeText(FieldId::AllocDex, "500");
              c.typeText(FieldId::AllocPow, "300");
              for (int box = 1; box <= 4; ++box)
                  c.clickBooster(box);
              c.BeltClick(4);
              c.WeaponsClick(1);
          }));
    print("lunarena-low-level", made([](StatCalc& c) {
              c.typeText(FieldId::Character, "Lunarena");
              c.typeText(FieldId::Level, "90");
              c.Button1Click();
              c.Button3Click();
              c.Button5Click();
              c.Button7Click();
              c.clickBooster(2);
          }));
    print("vuduz-over-spent", made([](StatCalc& c) {
              c.typeText(FieldId::Character, "vuduz");
              c.typeText(FieldId::Level, "450");
              c.typeText(FieldId::AllocSpr, "900");
              c.typeText(FieldId::AllocPow, "400");
              c.clickRingButton(7);
          }));

    SheetBuild off = made([](StatCalc& c) {
        c.typeText(FieldId::Character, "Jarexx");
        c.typeText(FieldId::Level, "610");
        c.typeText(FieldId::AllocStr, "700");
        c.typeText(FieldId::AllocDex, "300");
    });
    for (Worn w : {Worn::Helm, Worn::Ring1, Worn::Shield, Worn::Weapon})
        off.worn[index(w)] = false;
    print("jarexx-some-off", off);

    SheetBuild bare;
    bare.inputs.texts = {"Sadad", "40", "2", "20", "20", "20", "24"};
    bare.inputs.ringStats = {1, 4, 4};
    bare.inputs.weaponType = 1;
    bare.boosters = {true, false, true, false};
    print("sadad-nothing-worn", bare);

    SheetBuild odd;
    odd.inputs.texts = {"Philar\r", "+600", " 12", "-1", "2147483647", "0x10", ""};
    odd.inputs.ringStats = {0, 9, -1};
    odd.inputs.weaponType = -1;
    odd.inputs.options = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, -128};
    odd.weaponOption = -5;
    odd.worn.fill(true);
    print("odd-values", odd);

    SheetBuild wide;
    wide.inputs.texts = {"Destino", "650", "0", "400", "0", "600", "50"};
    wide.inputs.ringStats = {1, 2, 3};
    wide.inputs.weaponType = 6;
    wide.inputs.options = {4, 3, 2, 1, 0, 4, 3, 2, 1, 0, 4};
    wide.weaponOption = 2147483647;
    wide.boosters.fill(true);
    wide.worn.fill(true);
    print("destino-wide-variant", wide);

    // The start-up sheet with a name long enough for the longest code read (4,096 characters) and
    // for one character more, which is not read.
    SheetBuild longest;
    longest.inputs.texts = {"Philar" + std::string(3023, 'a'), "1", "0", "0", "0", "0", "0"};
    longest.inputs.ringStats = {1, 4, 4};
    longest.weaponOption = 1;
    longest.worn.fill(true);
    print("longest-read", longest);
    // No sheet has a code that no reader takes, so that one is put together from the longest: one
    // more letter in the name, and the checksum made again.
    if (const std::optional<std::string> code = encodeBuildCode(longest)) {
        std::string bytes = *base64UrlDecode(std::string_view(*code).substr(kBuildCodePrefix.size()));
        bytes.insert(longest.inputs.texts[0].size(), 1, 'a');
        bytes.resize(bytes.size() - 4);
        const uint32_t crc = crc32Of(bytes);
        for (int b = 0; b < 4; ++b)
            bytes += static_cast<char>(crc >> (8 * b) & 0xFF);
        std::printf("one-character-too-long %s\n",
                    (std::string(kBuildCodePrefix) + base64UrlEncode(bytes)).c_str());
    }

    return failures == 0 ? 0 : 1;
}
