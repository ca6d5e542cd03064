#include "engine/comparison.h"

#include "rules/field_text.h"

namespace vsc {

Differences differences(const std::array<std::string, kFieldCount>& now,
                        const std::array<std::string, kFieldCount>& then) {
    Differences d{};
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        const size_t f = index(kComparedFields[i]);
        d[i] = int64_t(readNumber(now[f])) - int64_t(readNumber(then[f]));
    }
    return d;
}

std::unique_ptr<StatCalc> startUpSheet() {
    auto calc = std::make_unique<StatCalc>(figuresOnly());
    calc->FormShow();
    return calc;
}

void Comparison::pinOpened(const SheetInputs& inputs) {
    const auto opened = startUpSheet();
    opened->applyInputs(inputs);
    pin(*opened);
}

void Comparison::pinPasted(const SheetBuild& build) {
    const auto pasted = startUpSheet();
    pasted->applyBuild(build);
    pin(*pasted);
}

std::optional<Differences> Comparison::against(const StatCalc& calc) const {
    if (!reference_)
        return std::nullopt;
    return differences(calc.state().fields, reference_->fields);
}

} // namespace vsc
