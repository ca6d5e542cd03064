// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/skills.h"

#include "chart/extended_product.h"

namespace vsc {

const SkillCaptions& skillCaptionsFor(int32_t characterId) {
    for (const SkillCaptions& row : kSkillCaptions)
        if (row.characterId == characterId)
            return row;
    // An id without a row gets four hidden NULL buttons, which SkillDamage answers with half the
    // Attack.
    return kNoSkills;
}

int32_t SkillDamage(int button, std::string_view caption, int32_t attack, int32_t magicAttack) {
    if (caption == kNullSkill)
        return truncateToInt32(extendedTimes(extendedFromInt(attack), 0.5));
    // Button and caption must both match: a Magic Attack of 1000 gives 474 for "SS" on 13, but 0
    // on 14.
    for (const SkillFormula& f : kSkillFormulas)
        if (f.button == button && f.caption == caption)
            return extendedProduct(magicAttack, f.first, f.second);
    return 0;
}

} // namespace vsc
