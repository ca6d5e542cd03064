// SPDX-License-Identifier: GPL-3.0-or-later
// The levelling route against a route of our own: at small budgets every level's box (at least
// the level before's allocations, at most the sheet's, the sum within the level's points, every
// free ring's choice) is evaluated the plain way, candidate by candidate, and the best taken by
// the route's order; the route must agree at every level, figures, rings and values included.
// Then the errors, each worked out by hand, where the route starts, a route of one level, and
// the steps folded from a route made by hand.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/progression.h"
#include "engine/route.h"
#include "support/plain_candidates.h"

namespace vsc {
namespace {

using Alloc = std::array<int32_t, 4>;
using Rings = std::array<int32_t, 3>;

// --- The plain evaluation, written here on its own ---

using test::Look;

// What one candidate comes to: whether its passes came to rest, the figures and items it then
// shows, and the ring values that the route's own rings are compared with.
struct Plain {
    bool settled = false;
    Look look;
    Rings ringStats{};
};

// Level typed, the four allocations typed, the free rings chosen, passes until one changes nothing.
Plain plainEvaluation(const SheetState& sheet, int32_t level, const Alloc& alloc, const Rings& rings) {
    test::PlainCandidate c = test::plainCandidate(sheet, level, alloc, rings);
    return {c.settled, std::move(c.look), c.ringStats};
}

using test::freeRingsOf;

// --- Objectives, as this test reads them ---

struct TestObjective {
    bool max;
    std::string term;
};

// Resolves a term in three stages: an allocation name is read from the candidate itself, a figure
// name from its look, and what remains is taken as "damage X" or "kills X" for a skill X.
int64_t valueOf(const std::string& term, const Look& look, const Alloc& alloc) {
    const char* allocs[] = {"AllocStr", "AllocSpr", "AllocDex", "AllocPow"};
    for (size_t i = 0; i < 4; ++i)
        if (term == allocs[i])
            return alloc[i];
    // The position of a name here is its position in look.figures, so the two orders must stay in
    // step. Attack at 5 and MagicAttack at 10 are also the two figures handed to SkillDamage
    // below.
    const char* names[] = {"BonusPointsLeft", "TotalStr", "TotalSpr", "TotalDex", "TotalPow",   "Attack",
                           "Defence",         "HP",       "MP",       "Weight",   "MagicAttack"};
    const auto& f = look.figures;
    for (size_t i = 0; i < 11; ++i)
        if (term == names[i])
            return f[i];
    const std::string skill = term.substr(term.find(' ') + 1);
    // 16 stands for every skill the table below does not list; the listed ones replace it with 13
    // or 14.
    int button = 16;
    for (auto [name, b] : {std::pair{"SS", 13}, {"GW", 13}, {"NULL", 13}, {"PP", 14}, {"MV", 14}})
        if (skill == name)
            button = b;
    const int32_t damage = SkillDamage(button, skill, f[5], f[10]);
    if (term.starts_with("damage"))
        return damage;
    // A monster counts as killed when the damage equals its hit points as well as when it exceeds
    // them.
    int64_t kills = 0;
    for (const Monster& m : kMonsters)
        kills += damage >= m.hitPoints ? 1 : 0;
    return kills;
}

// Writes the objectives in the goal language, such as "max HP then min Weight", so that the route
// gets them through parseGoal while the plain search uses the same list directly.
std::string goalText(const std::vector<TestObjective>& objectives) {
    std::string text;
    for (const TestObjective& o : objectives)
        text += (text.empty() ? "" : " then ") + std::string(o.max ? "max " : "min ") + o.term;
    return text;
}

// --- The route, worked out candidate by candidate ---

struct Chosen {
    Alloc alloc;
    Plain plain;
};

// The slow search the route is held against. best() scans one level's box, route() chains the
// boxes from level to level, and each evaluation goes through evaluated(), which remembers it,
// since boxes of neighbouring objective sets overlap heavily.
class OwnRoute {
public:
    // Only a reference to the sheet is kept, so the sheet must outlive this object.
    explicit OwnRoute(const SheetState& sheet) : sheet_(sheet) {}

    // Evaluates a level, allocation and ring choice once and returns the stored result afterwards.
    // The reference stays good while more candidates are added, because a std::map does not move
    // its elements.
    const Plain& evaluated(int32_t level, const Alloc& a, const Rings& rings) {
        const auto key = std::tuple(level, a, rings);
        auto it = seen_.find(key);
        if (it == seen_.end())
            it = seen_.emplace(key, plainEvaluation(sheet_, level, a, rings)).first;
        return it->second;
    }

    // The best of the box: one that settles before one that does not, then the objectives, the
    // most points placed, the smallest AllocStr, AllocSpr, AllocDex, the smallest ring choices.
    Chosen best(const std::vector<TestObjective>& objectives, int32_t level, const Alloc& lo,
                const Alloc& hi) {
        // The points the level gives, with integer division for the hundreds. At level 598 with
        // -600 pellets that is 1196 + 5 - 1200 = 1, and at 600 it is 1200 + 6 - 1200 = 6.
        const int32_t points = level * 2 + level / 100 + pellets() * 2;
        const std::vector<int> free = freeRingsOf(sheet_, level);
        std::optional<std::vector<int64_t>> bestKey;
        Chosen chosen{};
        for (int32_t s = lo[0]; s <= hi[0]; ++s)
            for (int32_t p = lo[1]; p <= hi[1]; ++p)
                for (int32_t d = lo[2]; d <= hi[2]; ++d)
                    for (int32_t w = lo[3]; w <= hi[3]; ++w) {
                        // Placing fewer points than the level gives is allowed, and the key below
                        // ranks such builds lower only after all objectives tie. Placing more is
                        // not.
                        if (s + p + d + w > points)
                            continue;
                        // Each free ring takes two bits of the code, so three free rings give 64
                        // codes. With none free the loop still runs once, with all choices 0.
                        for (int code = 0; code < 1 << (2 * free.size()); ++code) {
                            Rings rings{};
                            // The first free ring sits in the highest bits and choices run from 1
                            // to 4; a ring that is not free keeps 0. With three free rings code 6
                            // is 00 01 10 in bits, which gives the choices 1, 2 and 3.
                            for (size_t i = 0; i < free.size(); ++i)
                                rings[size_t(free[i])] = (code >> (2 * (free.size() - 1 - i)) & 3) + 1;
                            const Alloc a{s, p, d, w};
                            const Plain& e = evaluated(level, a, rings);
                            // Keys compare element by element and the smallest wins, so the order
                            // of the pushes is the order of the ranking. A settled candidate leads
                            // with 0 and beats any unsettled one whatever its figures.
                            std::vector<int64_t> key{e.settled ? 0 : 1};
                            for (const TestObjective& o : objectives) {
                                const int64_t v = valueOf(o.term, e.look, a);
                                // A value to be maximised goes in negated, so that smaller is
                                // better throughout.
                                key.push_back(o.max ? -v : v);
                            }
                            // The tie-breaks: the point total is negated to prefer more points,
                            // the rest prefers smaller numbers. AllocPow needs no place of its
                            // own, since the total and the other three fix it. With it fixed and
                            // the rings included, no two candidates of a box share a key.
                            key.insert(key.end(), {-(s + p + d + w), s, p, d, rings[0], rings[1], rings[2]});
                            if (!bestKey || key < *bestKey) {
                                bestKey = key;
                                chosen = {a, e};
                            }
                        }
                    }
        return chosen;
    }

    // Goes up one level at a time and never reconsiders an earlier choice, so every level is the
    // best given the one before, not the best path as a whole.
    std::vector<Chosen> route(const std::vector<TestObjective>& objectives, int32_t from, const Alloc& start,
                              int32_t to, const Alloc& target) {
        // Both corners of the first box are the start, so only the free rings are left to choose
        // at that level.
        std::vector<Chosen> levels{best(objectives, from, start, start)};
        // The pick of the level before becomes the lower corner, which is what keeps a placed
        // point from being taken back; the target as upper corner keeps the last level within
        // reach.
        for (int32_t level = from + 1; level < to; ++level)
            levels.push_back(best(objectives, level, levels.back().alloc, target));
        // The last level is not searched: it is the sheet's own allocation, and ring choices of 0
        // leave the rings as the sheet has them.
        if (to > from)
            levels.push_back({target, evaluated(to, target, {})});
        return levels;
    }

    // Every candidate evaluated so far, not only the winners, which lets a test make a claim about
    // whole boxes.
    const std::map<std::tuple<int32_t, Alloc, Rings>, Plain>& seen() const { return seen_; }

private:
    // std::stoi throws on text that does not start with a number, so each sheet used here must
    // have a numeric pellet count.
    int32_t pellets() const { return std::stoi(sheet_.fields[index(FieldId::PowerPellets)]); }
    const SheetState& sheet_;
    std::map<std::tuple<int32_t, Alloc, Rings>, Plain> seen_;
};

// --- The sheets ---

void weaponType(StatCalc& c, int32_t type) {
    // Clicks the weapon type on until it matches and gives up after four clicks. It does nothing
    // when the type is already right, so running it twice on one calculator is harmless.
    for (int i = 0; i < 4 && c.weaponType() != type; ++i)
        c.Image1MouseUp(MouseButton::Left, 60, 180);
}

// Types all four values, zeros too, so that allocations typed before are replaced and not added
// to.
void typeAlloc(StatCalc& c, const Alloc& a) {
    c.typeText(FieldId::AllocStr, std::to_string(a[0]));
    c.typeText(FieldId::AllocSpr, std::to_string(a[1]));
    c.typeText(FieldId::AllocDex, std::to_string(a[2]));
    c.typeText(FieldId::AllocPow, std::to_string(a[3]));
}

// One sheet with the route expected of it. The start and target are written by hand and not read
// from the route, and each objective set is run on the same sheet.
struct RouteCase {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture. With a reference it runs
    // twice on one calculator and must set again whatever the reference changed.
    void (*build)(StatCalc&);                           // the sheet, its allocations typed last
    std::optional<std::pair<int32_t, Alloc>> reference; // pinned on the sheet at that level first
    int32_t from;                                       // where the route starts, worked out by hand
    Alloc start;
    int32_t to;
    Alloc target;
    std::vector<std::vector<TestObjective>> objectiveSets;
};

// Built on the first call and shared by the tests that go through these sheets.
const std::vector<RouteCase>& routeCases() {
    static const std::vector<RouteCase> cases{
        {"Vuduz to 600, three free rings, 1, 3 and 6 points",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Vuduz");
             c.typeText(FieldId::Level, "600");
             // Level 597 would have 1194 + 5 - 1200 = -1 points, so the route starts at 598 with
             // 1. Budgets this small keep the plain search affordable, as each allocation is tried
             // with 64 ring choices.
             c.typeText(FieldId::PowerPellets, "-600");
             typeAlloc(c, {1, 2, 1, 2});
         },
         std::nullopt,
         598,
         {},
         600,
         {1, 2, 1, 2},
         {{{true, "HP"}, {true, "MP"}}, {{true, "kills SS"}, {false, "Weight"}, {true, "TotalDex"}}}},
        {"Kitara Chrysaor (Defence fed back), ring 1 free, 1 to 8 points",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Kitara");
             c.typeText(FieldId::Level, "600");
             // The count is 2 × level + level / 100 - 1198: -1 at 596, 1 at 597 and 8 at 600, so
             // the target of 8 points uses all of them.
             c.typeText(FieldId::PowerPellets, "-599");
             c.WeaponsClick(10);
             typeAlloc(c, {2, 3, 0, 3});
         },
         std::nullopt,
         597,
         {},
         600,
         {2, 3, 0, 3},
         {{{true, "Defence"}, {true, "MagicAttack"}}, {{true, "damage GW"}, {true, "AllocStr"}}}},
        {"Lavita Prismatic Bow (Attack of Strength and Dex), 1 to 10 points",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Lavita");
             c.typeText(FieldId::Level, "600");
             // The sheet has 10 points at level 600 but the target places 9, so the last level
             // leaves one point over.
             c.typeText(FieldId::PowerPellets, "-598");
             c.WeaponsClick(10);
             typeAlloc(c, {3, 0, 4, 2});
         },
         std::nullopt,
         596,
         {},
         600,
         {3, 0, 4, 2},
         {{{true, "Attack"}, {true, "HP"}},
          {{true, "kills NULL"}, {false, "AllocStr"}},
          {{false, "TotalPow"}},
          // four objectives: the most points placed takes a search of its own after them
          {{true, "kills NULL"}, {false, "Weight"}, {false, "TotalDex"}, {true, "AllocPow"}}}},
        {"Sadad from a reference at 297 to 300, a wand, no rings",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Sadad");
             // Level 297 gives 594 + 2 - 592 = 4 points, of which the reference places 2. Levels
             // 295 and 296 have enough points for an empty build, so starting at 297 shows that
             // the reference decides the start.
             c.typeText(FieldId::PowerPellets, "-296");
             weaponType(c, WeaponWand);
             c.typeText(FieldId::Level, "300");
             typeAlloc(c, {2, 4, 1, 3});
         },
         std::pair{297, Alloc{0, 1, 0, 1}},
         297,
         {0, 1, 0, 1},
         300,
         {2, 4, 1, 3},
         {{{true, "MagicAttack"}, {true, "Defence"}}, {{false, "BonusPointsLeft"}}}},
        {"Lunarena Spadona (Defence fed back), the Defence typed at the top of the numbers",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Lunarena");
             c.typeText(FieldId::Level, "600");
             c.typeText(FieldId::PowerPellets, "-598");
             c.WeaponsClick(11);
             typeAlloc(c, {1, 2, 0, 3});
             // The largest int32_t, typed after the allocations so that it is the last thing done
             // before the snapshot.
             c.typeText(FieldId::Defence, "2147483647");
         },
         std::nullopt,
         596,
         {},
         600,
         {1, 2, 0, 3},
         {{{true, "Defence"}, {true, "HP"}}}},
        {"Jarexx Impaler (Defence fed back), the Defence typed at the bottom of the numbers",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Jarexx");
             c.typeText(FieldId::Level, "600");
             c.typeText(FieldId::PowerPellets, "-599");
             c.WeaponsClick(10);
             typeAlloc(c, {0, 2, 1, 3});
             // The smallest int32_t, the other end of the range from which the fed back Defence
             // has to settle.
             c.typeText(FieldId::Defence, "-2147483648");
         },
         std::nullopt,
         597,
         {},
         600,
         {0, 2, 1, 3},
         {{{false, "Defence"}, {true, "AllocDex"}}}},
        {"Philar to 600, ring 1 given with a negative option, rings 2 and 3 free",
         [](StatCalc& c) {
             // No character is typed, as the calculator opens on Philar. Ring 1 has its option
             // given below, which leaves 16 combinations of rings 2 and 3 per allocation.
             c.typeText(FieldId::Level, "600");
             c.typeText(FieldId::PowerPellets, "-600");
             c.Ring1Click(-1);
             typeAlloc(c, {0, 3, 2, 1});
         },
         std::nullopt,
         598,
         {},
         600,
         {0, 3, 2, 1},
         {{{true, "TotalSpr"}, {true, "AllocDex"}}}},
    };
    return cases;
}

struct Made {
    SheetState sheet;
    std::optional<Reference> reference;
};

// Uses one calculator for both the reference and the sheet, as a player would who pins a build and
// then carries on.
Made made(const RouteCase& r) {
    StatCalc c(figuresOnly());
    c.FormShow();
    Made out;
    if (r.reference) {
        // The reference is the same character earlier: its level and allocations typed, pinned.
        r.build(c);
        // Only level and allocations are moved back, so the reference keeps the character and
        // equipment of the sheet.
        c.typeText(FieldId::Level, std::to_string(r.reference->first));
        typeAlloc(c, r.reference->second);
        out.reference = referenceOf(c);
    }
    // Builds again even after a reference, which brings the level and the allocations back to the
    // sheet's before the snapshot.
    r.build(c);
    out.sheet = c.snapshot();
    return out;
}

TEST(Route, EveryLevelIsTheBestOfItsBox) {
    for (const RouteCase& r : routeCases()) {
        SCOPED_TRACE(r.name);
        const Made m = made(r);
        // One search object serves all objective sets of a case. The evaluations depend on the
        // sheet and not on the objectives, so later sets reuse them.
        OwnRoute own(m.sheet);
        for (const std::vector<TestObjective>& objectives : r.objectiveSets) {
            SCOPED_TRACE(goalText(objectives));
            const Route route = routeFor(m.sheet, m.reference, parseGoal(goalText(objectives)).objectives);
            ASSERT_EQ(route.status, Route::Found);
            EXPECT_EQ(route.fromLevel, r.from);
            EXPECT_EQ(route.fromAlloc, r.start);
            const std::vector<Chosen> expected = own.route(objectives, r.from, r.start, r.to, r.target);
            // Has to stop the test on a mismatch, because the loop below indexes the route's
            // levels by the expected count.
            ASSERT_EQ(route.levels.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                const RouteLevel& got = route.levels[i];
                const Chosen& want = expected[i];
                SCOPED_TRACE("level " + std::to_string(r.from + int32_t(i)));
                EXPECT_EQ(got.row.level, r.from + int32_t(i));
                EXPECT_EQ(got.alloc, want.alloc);
                // Compares the ring values the plain sheet ends up with, not the choices of the
                // search, where 0 means a ring left alone.
                EXPECT_EQ(got.rings, want.plain.ringStats);
                EXPECT_EQ(got.row.settled, want.plain.settled);
                EXPECT_EQ(got.row.figures, want.plain.look.figures);
                EXPECT_EQ(got.row.items, want.plain.look.items);
                // The route must report the values as they are read, in the order of the
                // objectives, without the sign change the search uses for ranking.
                std::vector<int64_t> values;
                for (const TestObjective& o : objectives)
                    values.push_back(valueOf(o.term, want.plain.look, want.alloc));
                EXPECT_EQ(got.values, values);
            }
        }
    }
}

// A level between the start and the sheet has its Level typed and sixteen passes more, and the
// one figure that takes more than three, Defence fed back, settles from wherever it starts within
// that: so every candidate of those boxes settles, even on sheets whose Defence was typed at
// either end of the numbers (and a box never has to be judged without one that settles).
TEST(Route, EveryCandidateOfTheLevelsBetweenSettles) {
    for (const RouteCase& r : routeCases()) {
        SCOPED_TRACE(r.name);
        const Made m = made(r);
        OwnRoute own(m.sheet);
        // The result is dropped; the call is made to fill seen() with every candidate of the boxes
        // it goes through.
        own.route(r.objectiveSets.front(), r.from, r.start, r.to, r.target);
        size_t looked = 0;
        for (const auto& [key, plain] : own.seen())
            if (std::get<0>(key) < r.to) {
                // The sheet's own level is left out above, as the claim covers only the levels
                // before it. The count makes sure the loop did not pass by finding nothing to
                // check.
                ++looked;
                EXPECT_TRUE(plain.settled) << "level " << std::get<0>(key);
            }
        EXPECT_GT(looked, 0u);
    }
}

// Each route never takes a point back and ends on the sheet's own build.
TEST(Route, NeverTakesAPointBack) {
    for (const RouteCase& r : routeCases()) {
        SCOPED_TRACE(r.name);
        const Made m = made(r);
        const Route route = routeFor(m.sheet, m.reference, parseGoal("max HP then max MP").objectives);
        ASSERT_EQ(route.status, Route::Found);
        // Compares each level with the one before it, attribute by attribute, so a point moved
        // from one attribute to another would show even with the total unchanged.
        for (size_t i = 1; i < route.levels.size(); ++i)
            for (size_t a = 0; a < 4; ++a)
                EXPECT_LE(route.levels[i - 1].alloc[a], route.levels[i].alloc[a]);
        EXPECT_EQ(route.levels.back().alloc, r.target);
    }
}

// --- Errors, where a route starts, a route of one level ---

struct Setting {
    // The little that decides where a route starts and whether it may, kept as the text that gets
    // typed, which allows a level like -1100000000.
    const char* character;
    const char* level;
    const char* pellets;
    Alloc alloc;
};

struct ErrorCase {
    const char* name;
    Setting sheet;
    std::optional<Setting> reference;
    Route::Status status;
    const char* message;
};

SheetState sheetOf(const Setting& s) {
    StatCalc c(figuresOnly());
    c.FormShow();
    c.typeText(FieldId::Character, s.character);
    c.typeText(FieldId::Level, s.level);
    c.typeText(FieldId::PowerPellets, s.pellets);
    typeAlloc(c, s.alloc);
    return c.snapshot();
}

// Restores the sheet's snapshot into a second calculator and pins it there, so reference and sheet
// share no state.
Reference referenceFrom(const Setting& s) {
    StatCalc c(figuresOnly());
    c.restore(sheetOf(s));
    return referenceOf(c);
}

TEST(Route, ErrorsInTheirOrder) {
    // Several cases carry two errors at once to fix which is reported first. Where the start is
    // overfull the sheet places the same 41 points, so the reference has nothing the sheet lacks,
    // and 41 is within B(40) = 80, which leaves the start as the only cause.
    const std::vector<ErrorCase> cases{
        {"another character",
         {"Philar", "40", "0", {}},
         Setting{"Kitara", "20", "0", {}},
         Route::OtherCharacter,
         "The reference is another character"},
        {"another character before an allocation below 0",
         {"Philar", "40", "0", {-1, 0, 0, 0}},
         Setting{"Sadad", "50", "0", {}},
         Route::OtherCharacter,
         "The reference is another character"},
        {"the sheet's allocation below 0",
         {"Philar", "40", "0", {0, 0, -1, 0}},
         std::nullopt,
         Route::BelowZero,
         "An allocation is below 0"},
        {"the reference's allocation below 0, before its start above the sheet",
         {"Philar", "40", "0", {}},
         Setting{"Philar", "50", "0", {0, -3, 0, 0}},
         Route::BelowZero,
         "An allocation is below 0"},
        {"the start above the sheet's level, before points the sheet lacks",
         {"Philar", "40", "0", {}},
         Setting{"Philar", "41", "0", {5, 0, 0, 0}},
         Route::StartAbove,
         "The route's start is above the sheet's level"},
        {"points the sheet does not have",
         {"Philar", "40", "0", {5, 5, 0, 0}},
         Setting{"Philar", "20", "0", {0, 6, 0, 0}},
         Route::ReferenceAbove,
         "The reference has points the sheet does not"},
        {"the start placed more than its level gives (B(20) = 40)",
         {"Philar", "40", "0", {41, 0, 0, 0}},
         Setting{"Philar", "20", "0", {41, 0, 0, 0}},
         Route::MorePointsThanLevel,
         "More points are placed than the level gives"},
        {"the sheet placed more than its level gives (B(40) = 80)",
         {"Philar", "40", "0", {40, 41, 0, 0}},
         std::nullopt,
         Route::MorePointsThanLevel,
         "More points are placed than the level gives"},
        {"no level from 1 to the sheet's has points: nothing placed is above B(5) = -10",
         {"Philar", "5", "-10", {}},
         std::nullopt,
         Route::MorePointsThanLevel,
         "More points are placed than the level gives"},
        {"more than 10,000 points at the sheet's level (B(600) = 1206 + 8800)",
         {"Philar", "600", "4400", {}},
         std::nullopt,
         Route::TooManyPoints,
         "Too many bonus points to plan"},
        // 2 x -1,100,000,000 wraps to 2,094,967,296: far more points at the start than at the sheet's
        // level 1, with every level between them to go through.
        {"more than 10,000 points at a level before the sheet's",
         {"Philar", "1", "0", {}},
         Setting{"Philar", "-1100000000", "0", {}},
         Route::TooManyPoints,
         "Too many bonus points to plan"},
        {"more points than the level gives, before too many points",
         {"Philar", "600", "4400", {10007, 0, 0, 0}},
         std::nullopt,
         Route::MorePointsThanLevel,
         "More points are placed than the level gives"},
    };
    for (const ErrorCase& e : cases) {
        SCOPED_TRACE(e.name);
        // The inner std::optional is needed because a bare Reference and std::nullopt have no
        // common type for the conditional.
        const std::optional<Reference> reference =
            e.reference ? std::optional(referenceFrom(*e.reference)) : std::nullopt;
        const Route route = routeFor(sheetOf(e.sheet), reference, parseGoal("max HP").objectives);
        EXPECT_EQ(route.status, e.status);
        EXPECT_EQ(routeError(route.status), e.message);
        // An error must come without levels, so that a caller cannot take part of a route for a
        // whole one.
        EXPECT_TRUE(route.levels.empty());
    }
}

TEST(Route, StartsWhereThePlayerStands) {
    struct Case {
        const char* name;
        Setting sheet;
        std::optional<Setting> reference;
        int32_t from;
        Alloc start;
        // Both ends are counted, so this is the sheet's level - from + 1: from 295 to 300 it is 6.
        size_t levels;
    };
    const std::vector<Case> cases{
        {"level 1 with nothing placed", {"Philar", "12", "0", {3, 0, 0, 0}}, std::nullopt, 1, {}, 12},
        // B(L) = 2L + L/100 - 592: -2 at 294, 0 at 295.
        {"the first level with points", {"Sadad", "300", "-296", {}}, std::nullopt, 295, {}, 6},
        {"the reference",
         {"Kitara", "30", "0", {1, 2, 3, 4}},
         Setting{"Kitara", "27", "0", {1, 0, 3, 0}},
         27,
         {1, 0, 3, 0},
         4},
        {"a reference with a lower-case name of the same character",
         {"Kitara", "30", "0", {}},
         Setting{"kitara", "29", "0", {}},
         29,
         {},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Reference> reference =
            c.reference ? std::optional(referenceFrom(*c.reference)) : std::nullopt;
        const Route route = routeFor(sheetOf(c.sheet), reference, parseGoal("max MP").objectives);
        ASSERT_EQ(route.status, Route::Found);
        EXPECT_EQ(route.fromLevel, c.from);
        EXPECT_EQ(route.fromAlloc, c.start);
        EXPECT_EQ(route.levels.size(), c.levels);
        EXPECT_EQ(route.levels.front().row.level, c.from);
    }
}

// A reference at the sheet's own level: the route is that one level, the sheet's build with its
// own rings, however many points the reference lacks.
TEST(Route, AtTheSheetsOwnLevelIsTheSheet) {
    StatCalc c(figuresOnly());
    c.FormShow();
    c.typeText(FieldId::Level, "599");
    c.typeText(FieldId::PowerPellets, "-597"); // 9 points
    c.Ring2Click(2);
    typeAlloc(c, {0, 1, 0, 0});
    // Pinned before the allocations and ring 1 change below, so the reference stays at 1 placed
    // point while the sheet goes on to place all 9.
    const Reference reference = referenceOf(c);
    typeAlloc(c, {2, 3, 0, 4});
    c.setRingChoice(1, 3);
    const SheetState sheet = c.snapshot();
    const Route route = routeFor(sheet, reference, parseGoal("max kills SS then max HP").objectives);
    ASSERT_EQ(route.status, Route::Found);
    EXPECT_EQ(route.fromLevel, 599);
    EXPECT_EQ(route.fromAlloc, (Alloc{0, 1, 0, 0}));
    ASSERT_EQ(route.levels.size(), 1u);
    // Ring choices of 0 here mean the sheet's own rings, the same convention as the last level of
    // OwnRoute::route.
    const Plain own = plainEvaluation(sheet, 599, {2, 3, 0, 4}, {});
    EXPECT_EQ(route.levels[0].alloc, (Alloc{2, 3, 0, 4}));
    EXPECT_EQ(route.levels[0].rings, (Rings{3, 4, 4}));
    EXPECT_EQ(route.levels[0].row.figures, own.look.figures);
    EXPECT_TRUE(route.levels[0].row.settled);
    // A step describes what is gained after the first level, and a route of one level has nothing
    // after it.
    EXPECT_TRUE(routeSteps(route).empty());
}

// Levels gaining in the same attributes fold into one step; a level that gains nothing starts a
// step of its own.
TEST(Route, StepsFoldLevelsThatGainInTheSameAttributes) {
    // Only the level and the allocation are filled in, as the folding is meant to depend on
    // nothing else.
    Route route;
    const std::vector<std::pair<int32_t, Alloc>> levels{
        {1, {0, 0, 0, 0}}, {2, {0, 2, 0, 0}}, {3, {0, 4, 0, 0}}, {4, {0, 4, 0, 0}}, {5, {0, 4, 0, 0}},
        {6, {1, 4, 0, 1}}, {7, {1, 5, 0, 3}}, {8, {1, 7, 0, 5}}, {9, {1, 9, 0, 5}}};
    for (const auto& [level, alloc] : levels) {
        RouteLevel l;
        l.row.level = level;
        l.alloc = alloc;
        route.levels.push_back(l);
    }
    // Each step is first level, last level and summed gain. Level 7 gains 1 Spirit and 2 Power,
    // level 8 gains 2 and 2: the amounts differ but the attributes match, so they fold into {0, 3,
    // 0, 4}. Level 9 gains Spirit alone and starts a new step, and level 1 is the start and
    // belongs to none.
    const std::vector<RouteStep> expected{{2, 3, {0, 4, 0, 0}},
                                          {4, 5, {0, 0, 0, 0}},
                                          {6, 6, {1, 0, 0, 1}},
                                          {7, 8, {0, 3, 0, 4}},
                                          {9, 9, {0, 2, 0, 0}}};
    EXPECT_EQ(routeSteps(route), expected);
}

} // namespace
} // namespace vsc
