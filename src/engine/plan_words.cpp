// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plan_words.h"

#include "chart/monsters.h"

namespace vsc {

std::string groupedNumber(int64_t value) {
    // Built from the magnitude as unsigned, so that the most negative number has one too.
    uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string digits;
    int inGroup = 0;
    // The body runs once even for zero, so 0 gives "0" rather than an empty text.
    do {
        // The comma waits until another digit is known to follow: 999 stays "999", while 1234 puts
        // in 4, 3, 2, then the comma, then 1.
        if (inGroup == 3) {
            digits.insert(digits.begin(), ',');
            inGroup = 0;
        }
        digits.insert(digits.begin(), char('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    return value < 0 ? "-" + digits : digits;
}

std::string termWords(const PlanTerm& term) {
    // Looked up before the kind is known, so term.skill must be a valid index into kPlanSkills
    // even for a Figure term, which doesn't use the name.
    const std::string skill(kPlanSkills[size_t(term.skill)].name);
    switch (term.kind) {
    case PlanTerm::Figure: return std::string(fieldInfo(term.figure).label);
    case PlanTerm::Damage: return skill + " damage";
    case PlanTerm::Kills: return "monsters one-hit with " + skill;
    }
    return {};
}

std::string constraintWords(const PlanConstraint& c) {
    switch (c.kind) {
    // Reads only the monster and the term's skill; the term's kind and the bound play no part.
    case PlanConstraint::Kill:
        return "one-hit " + std::string(kMonsters[size_t(c.monster)].name) + " with " +
               std::string(kPlanSkills[size_t(c.term.skill)].name);
    case PlanConstraint::Keep: return "keep the points placed";
    case PlanConstraint::AtLeast: return termWords(c.term) + " at least " + groupedNumber(c.bound);
    case PlanConstraint::AtMost: return termWords(c.term) + " at most " + groupedNumber(c.bound);
    }
    return {};
}

} // namespace vsc
