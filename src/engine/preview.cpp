// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/preview.h"

#include <array>

#include "rules/field_text.h"

namespace vsc {

namespace {

// Where each compared figure stands in kComparedFields, in the order a preview names them.
constexpr std::array<size_t, 11> kSpokenOrder{5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 0};

// Only a positive number needs its sign added, since to_string writes the minus itself: 5 gives
// "+5", -3 gives "-3" and 0 gives "0".
std::string signedNumber(int64_t n) { return (n > 0 ? "+" : "") + std::to_string(n); }

} // namespace

Preview preview(const StatCalc& calc, const Event& event, const Comparison& comparison,
                std::optional<Worn> position) {
    StatCalc copy(figuresOnly());
    // The copy takes over the whole state first, so the event starts from the sheet as it stands
    // while calc stays const.
    copy.restore(calc.state());
    event(copy);
    Preview p;
    // After comes first and before second, so a figure going from 10 to 12 is reported as 2.
    p.change = differences(copy.state().fields, calc.state().fields);
    p.reference = comparison.against(copy);
    if (position)
        p.item = itemAt(copy, *position);
    return p;
}

std::string describeChanges(const Differences& change) {
    std::string out;
    // The same index i picks the difference and its label, so change must be in the order of
    // kComparedFields.
    for (size_t i : kSpokenOrder)
        if (change[i] != 0)
            out += (out.empty() ? "" : ", ") + std::string(fieldInfo(kComparedFields[i]).label) + " " +
                   signedNumber(change[i]);
    return out;
}

std::string describePreview(const Preview& p, bool withItem) {
    std::string out;
    if (withItem)
        out = p.item.Name.empty() ? std::string("(nothing)") : p.item.Name;
    const std::string changes = describeChanges(p.change);
    if (!changes.empty())
        out += (out.empty() ? "" : ": ") + changes;
    if (p.reference) {
        const std::string against = describeChanges(*p.reference);
        // An empty text here means a reference exists and no figure differs from it, which is said
        // outright; without a reference this part is left out.
        out += (out.empty() ? "" : "; ") + (against.empty() ? std::string("the same as the reference")
                                                            : "against the reference: " + against);
    }
    return out;
}

} // namespace vsc
