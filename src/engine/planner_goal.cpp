// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/planner_goal.h"

#include <algorithm>
#include <charconv>

#include "chart/monsters.h"
#include "engine/comparison.h"
#include "rules/joined.h"

namespace vsc {

namespace {

// The same two characters isBlank accepts. The two must agree, since trimmed cuts by this set
// while after and wordsAt look for blanks with isBlank.
constexpr std::string_view kBlanks = " \t";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Folds only the letters A to Z. Any other byte passes unchanged, whatever the locale.
char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameWord(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from a alone and would read
    // past the end of a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}

// A name as names are compared: blanks taken out, letters folded ("Spy (2)" and "spy(2)" alike).
std::string nameKey(std::string_view name) {
    std::string key;
    for (char c : name)
        if (!isBlank(c))
            key += folded(c);
    return key;
}

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // A character that is not blank exists here, so the search from the end cannot fail. The
    // result is a view into the caller's text, not a copy.
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A keyword (any letter case) followed by at least one blank: the rest, trimmed; nothing when the
// text does not start so.
std::optional<std::string_view> after(std::string_view s, std::string_view keyword) {
    // The size test comes first so that s[keyword.size()] is in range. A bare "max" or a run-on
    // "maxHP" is no match. For trimmed text, a match always leaves a rest that is not empty.
    if (s.size() <= keyword.size() || !sameWord(s.substr(0, keyword.size()), keyword) ||
        !isBlank(s[keyword.size()]))
        return std::nullopt;
    return trimmed(s.substr(keyword.size()));
}

// Where a word (any letter case) stands alone in the text: a blank before it, and a blank or the
// end after it.
std::vector<size_t> wordsAt(std::string_view s, std::string_view word) {
    std::vector<size_t> at;
    // Starts at 1 because a blank must come before the word, so a word opening the text is not
    // found. Positions come out in rising order, which lets callers take the last one or cut
    // between neighbours.
    for (size_t i = 1; i + word.size() <= s.size(); ++i)
        if (isBlank(s[i - 1]) && sameWord(s.substr(i, word.size()), word) &&
            (i + word.size() == s.size() || isBlank(s[i + word.size()])))
            at.push_back(i);
    return at;
}

// A comma that groups thousands: between digits, followed by exactly three digits and then a
// non-digit or the end. Any other comma separates terms.
bool groupsThousands(std::string_view s, size_t comma) {
    // The last test makes sure three characters follow the comma. In "1,234,567" both commas
    // group, the first because the character after 234 is a comma and not a digit. In "1,5000" the
    // comma separates, as a fourth digit follows.
    if (comma == 0 || !isDigit(s[comma - 1]) || comma + 3 >= s.size())
        return false;
    for (size_t i = comma + 1; i <= comma + 3; ++i)
        if (!isDigit(s[i]))
            return false;
    return comma + 4 == s.size() || !isDigit(s[comma + 4]);
}

[[noreturn]] void bad(const std::string& message) { throw GoalError(message); }

// A message about one term of the goal, which it quotes first.
[[noreturn]] void badTerm(std::string_view term, const std::string& rest) {
    throw GoalError("'" + std::string(term) + "'" + rest, term);
}

// An unknown name throws, so a returned index is always valid for kPlanSkills.
int skillIndex(std::string_view name) {
    const std::string key = nameKey(name);
    for (size_t i = 0; i < kPlanSkills.size(); ++i)
        if (nameKey(kPlanSkills[i].name) == key)
            return static_cast<int>(i);
    badTerm(name, " is not a skill (expected one of " +
                      joined(kPlanSkills, [](const PlanSkill& s) { return s.name; }) + ")");
}

std::string targetList() {
    return joined(planTargets(), [](FieldId id) { return fieldInfo(id).name; });
}

PlanTerm term(std::string_view text) {
    // The kind decides which member counts. For damage and kills the figure is only a filler, and
    // for a figure the skill is a filler 0, so readers must check the kind first.
    if (const auto skill = after(text, "damage"))
        return {PlanTerm::Damage, FieldId::BonusPointsLeft, skillIndex(*skill)};
    if (const auto skill = after(text, "kills"))
        return {PlanTerm::Kills, FieldId::BonusPointsLeft, skillIndex(*skill)};
    const std::string key = nameKey(text);
    // An empty key, as from ">=5", matches no target and ends in the error below.
    for (FieldId id : planTargets())
        if (!key.empty() && nameKey(fieldInfo(id).name) == key)
            return {PlanTerm::Figure, id, 0};
    badTerm(text, " is not a figure, damage SKILL or kills SKILL (figures: " + targetList() + ")");
}

int64_t wholeNumber(std::string_view text) {
    // Every comma left in a number groups thousands (the others separated the terms).
    std::string plain;
    for (char c : text)
        if (c != ',')
            plain += c;
    const std::string_view signed_ = plain;
    // std::from_chars takes a minus sign but no plus sign, so one leading plus is removed by hand.
    const std::string_view digits = signed_.starts_with('+') ? signed_.substr(1) : signed_;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The comparison of the minus signs refuses "+-5", which would otherwise be read as -5 once
    // the plus is gone. Overflow comes back as an error code, and the end test refuses leftovers,
    // as in "12x" or "1.5".
    if (digits.empty() || digits.starts_with('-') != signed_.starts_with('-') || error != std::errc() ||
        end != digits.data() + digits.size())
        badTerm(text, " is not a whole number (64-bit)");
    return value;
}

PlanConstraint constraint(std::string_view text) {
    // A monster of -1 marks a constraint that names none.
    if (sameWord(text, "keep"))
        return {PlanConstraint::Keep, {}, 0, -1};
    if (const auto rest = after(text, "kill")) {
        // The monster's name may hold blanks, never the word "with" standing alone: the last one
        // with a skill after it is the keyword.
        const std::vector<size_t> withs = wordsAt(*rest, "with");
        // wordsAt skips the start of the text, so "kill with SKILL", which has no monster, finds
        // no keyword and is refused. A "with" that ends the text is not followed by a blank, so
        // after gives nothing and the same error results.
        const size_t with = withs.empty() ? std::string_view::npos : withs.back();
        const auto skill = with == std::string_view::npos ? std::nullopt : after(rest->substr(with), "with");
        if (!skill)
            badTerm(text, " is not a constraint (expected kill MONSTER with SKILL)");
        const std::string_view monster = trimmed(rest->substr(0, with));
        const std::string key = nameKey(monster);
        // The skill is looked up only once the monster matches, so when both are unknown the
        // message is about the monster. The monster's hit points become the bound, and its index
        // is kept so that constraintText can name it.
        for (size_t m = 0; m < kMonsters.size(); ++m)
            if (nameKey(kMonsters[m].name) == key)
                return {PlanConstraint::Kill,
                        {PlanTerm::Damage, FieldId::BonusPointsLeft, skillIndex(*skill)},
                        kMonsters[m].hitPoints,
                        static_cast<int>(m)};
        badTerm(monster, " is not a monster of the chart (names as the chart writes them, such as Yeti or "
                         "Spy (2))");
    }
    for (const auto& [op, kind] : {std::pair{std::string_view(">="), PlanConstraint::AtLeast},
                                   std::pair{std::string_view("<="), PlanConstraint::AtMost}}) {
        // Splits at the first operator found, with blanks allowed around it: "TARGET >= 1,500"
        // gives AtLeast with bound 1500. A second operator stays in one of the halves and is
        // refused there as part of a term or a number.
        const size_t at = text.find(op);
        if (at != std::string_view::npos)
            return {kind, term(trimmed(text.substr(0, at))), wholeNumber(trimmed(text.substr(at + 2))), -1};
    }
    badTerm(text, " is not a constraint (expected TARGET>=N, TARGET<=N, kill MONSTER with SKILL or keep)");
}

PlanObjective objective(std::string_view text, bool first) {
    if (const auto target = after(text, "max"))
        return {PlanObjective::Max, term(*target)};
    if (const auto lower = after(text, "min")) {
        // Level is checked before term is called, because it is not among planTargets. The
        // objective it gives carries no term, so code walking the objectives has to skip its
        // target.
        if (!sameWord(*lower, "Level"))
            return {PlanObjective::Min, term(*lower)};
        if (!first)
            badTerm(text, " can only be the first objective");
        return {PlanObjective::MinLevel, {}};
    }
    badTerm(text, " is not an objective (expected max TARGET, min TARGET or min Level)");
}

} // namespace

const std::array<FieldId, 11>& planFigures() { return kComparedFields; }

const std::array<FieldId, 15>& planTargets() {
    // term searches this list and targetList prints it, so a figure added here is both accepted in
    // goals and listed in the error message.
    static const std::array<FieldId, 15> targets{FieldId::BonusPointsLeft,
                                                 FieldId::AllocStr,
                                                 FieldId::AllocSpr,
                                                 FieldId::AllocDex,
                                                 FieldId::AllocPow,
                                                 FieldId::TotalStr,
                                                 FieldId::TotalSpr,
                                                 FieldId::TotalDex,
                                                 FieldId::TotalPow,
                                                 FieldId::Attack,
                                                 FieldId::Defence,
                                                 FieldId::HP,
                                                 FieldId::MP,
                                                 FieldId::Weight,
                                                 FieldId::MagicAttack};
    return targets;
}

PlanGoal parseGoal(std::string_view text) {
    if (text.size() > kMostGoalCharacters)
        bad("a goal of more than 4,096 characters");
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the last part. Even
    // an empty text gives one part, which keeps parts.front() valid and parts.size() - 1 from
    // wrapping around.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || (text[i] == ',' && !groupsThousands(text, i))) {
            parts.push_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    if (parts.size() - 1 > kMostGoalConstraints)
        bad("a goal with more than 64 constraints");
    PlanGoal goal;
    const std::string_view objectives = parts.front();
    if (objectives.empty())
        bad("no objective (expected max TARGET, min TARGET or min Level first)");
    std::vector<size_t> thens = wordsAt(objectives, "then");
    // The end of the text serves as a last cut, so the number of cuts equals the number of
    // objectives.
    thens.push_back(objectives.size());
    if (thens.size() > kMostGoalObjectives)
        bad("a goal with more than 4 objectives");
    // The 4 is the length of "then". In "max Attack then min Weight" the word is at 11, so the
    // first piece is 0 to 11 and the next starts at 15. The step must read thens[i] before i moves
    // on. Two "then" in a row, or one at the end, leave an empty piece, which is refused.
    for (size_t i = 0, from = 0; i < thens.size(); from = thens[i] + 4, ++i) {
        const std::string_view one = trimmed(objectives.substr(from, thens[i] - from));
        if (one.empty())
            bad(i == 0 ? "no objective (expected max TARGET, min TARGET or min Level first)"
                       : "no objective after 'then'");
        goal.objectives.push_back(objective(one, i == 0));
    }
    size_t counted = 0;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty())
            bad("an empty constraint after a comma");
        goal.constraints.push_back(constraint(parts[i]));
        // A keep counts as four because plannedConstraints turns it into four. With 61 other
        // constraints it makes 65 and is refused, though the goal has only 62 parts after the
        // objectives.
        counted += goal.constraints.back().kind == PlanConstraint::Keep ? 4 : 1;
    }
    if (counted > kMostGoalConstraints)
        bad("a goal with more than 64 constraints");
    return goal;
}

std::string termText(const PlanTerm& t) {
    switch (t.kind) {
    case PlanTerm::Figure: return std::string(fieldInfo(t.figure).name);
    case PlanTerm::Damage: return "damage " + std::string(kPlanSkills[size_t(t.skill)].name);
    case PlanTerm::Kills: return "kills " + std::string(kPlanSkills[size_t(t.skill)].name);
    }
    return {};
}

std::string objectiveText(const PlanObjective& o) {
    switch (o.kind) {
    case PlanObjective::Max: return "max " + termText(o.target);
    case PlanObjective::Min: return "min " + termText(o.target);
    case PlanObjective::MinLevel: return "min Level";
    }
    return {};
}

// The bound of a kill is not written, since it follows from the monster. Other bounds are written
// without grouping commas.
std::string constraintText(const PlanConstraint& c) {
    switch (c.kind) {
    case PlanConstraint::Kill:
        return "kill " + std::string(kMonsters[size_t(c.monster)].name) + " with " +
               std::string(kPlanSkills[size_t(c.term.skill)].name);
    case PlanConstraint::Keep: return "keep";
    case PlanConstraint::AtLeast: return termText(c.term) + ">=" + std::to_string(c.bound);
    case PlanConstraint::AtMost: return termText(c.term) + "<=" + std::to_string(c.bound);
    }
    return {};
}

std::string goalText(const PlanGoal& goal) {
    std::string out = joined(goal.objectives, objectiveText, " then ");
    for (const PlanConstraint& c : goal.constraints)
        out += ", " + constraintText(c);
    return out;
}

std::vector<PlanConstraint> plannedConstraints(const PlanGoal& goal, const std::array<int32_t, 4>& placed) {
    std::vector<PlanConstraint> out;
    for (const PlanConstraint& c : goal.constraints) {
        if (c.kind != PlanConstraint::Keep) {
            out.push_back(c);
            continue;
        }
        // Keep becomes a lower bound for each attribute: with 10 points placed, a candidate may
        // give that attribute 10 or more but not fewer. The four stand where the keep stood, so
        // from there on positions no longer match those in goal.constraints.
        for (Attr a : kAttrs)
            out.push_back(
                {PlanConstraint::AtLeast, {PlanTerm::Figure, allocField(a), 0}, placed[size_t(a)], -1});
    }
    return out;
}

// Unlike skillIndex, this compares the caption exactly, with case and blanks, and answers -1
// instead of throwing.
int planSkillIndex(std::string_view caption) {
    for (size_t i = 0; i < kPlanSkills.size(); ++i)
        if (kPlanSkills[i].name == caption)
            return int(i);
    return -1;
}

std::vector<int> skillsNamed(const PlanGoal& goal) {
    std::vector<int> skills;
    const auto note = [&skills](const PlanTerm& t) {
        // Figure terms are passed over because their skill is the filler 0, which would wrongly
        // add the first skill. Each skill is listed once, in order of first mention, objectives
        // before constraints.
        if (t.kind != PlanTerm::Figure && std::find(skills.begin(), skills.end(), t.skill) == skills.end())
            skills.push_back(t.skill);
    };
    for (const PlanObjective& o : goal.objectives)
        if (o.kind != PlanObjective::MinLevel)
            note(o.target);
    // A kill holds a damage term, so its skill is noted too. A keep names no skill.
    for (const PlanConstraint& c : goal.constraints)
        if (c.kind != PlanConstraint::Keep)
            note(c.term);
    return skills;
}

} // namespace vsc
