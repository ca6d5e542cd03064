// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/route_text.h"

#include <QStringList>
#include <array>
#include <string>

#include "ui/latin1.h"

namespace vsc::ui {

namespace {

// As the Character Stats page heads its columns.
constexpr std::array<const char*, 4> kAttributeNames{"Strength", "Spirit", "Dex", "Power"};

// 8913 as "8,913": the figures a player reads elsewhere on the page come grouped the same way.
QString grouped(int64_t n) {
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return n < 0 ? QStringLiteral("-") + digits : digits;
}

// The term a message quotes, as the player typed it: `read` holds one Latin-1 character for each
// of `typed`'s, which may hold characters Latin-1 has not.
QString goalMessage(const GoalError& e, const std::string& read, const QString& typed) {
    const std::string_view term = e.term;
    if (term.data() < read.data() || term.data() + term.size() > read.data() + read.size())
        return latin1(e.what());
    const auto first = static_cast<qsizetype>(term.data() - read.data());
    return "'" + typed.mid(first, static_cast<qsizetype>(term.size())) + "'" +
           latin1(std::string(e.what()).substr(term.size() + 2));
}

} // namespace

RouteObjectives readRouteObjectives(const QString& typed) {
    const std::string read = toLatin1(typed);
    PlanGoal goal;
    try {
        goal = parseGoal(read);
    } catch (const GoalError& e) {
        return {{}, goalMessage(e, read, typed)};
    }
    if (const std::string_view fault = routeObjectivesFault(goal); !fault.empty()) {
        QString sentence = latin1(std::string(fault));
        sentence[0] = sentence[0].toUpper();
        return {{}, sentence};
    }
    return {std::move(goal.objectives), {}};
}

QString stepLevels(const RouteStep& step) {
    return step.from == step.to ? QString::number(step.from)
                                : QStringLiteral("%1-%2").arg(step.from).arg(step.to);
}

QString stepGains(const RouteStep& step) {
    QStringList gains;
    for (size_t a = 0; a < step.gain.size(); ++a)
        if (step.gain[a] != 0)
            gains << QStringLiteral("%1 +%2").arg(QLatin1String(kAttributeNames[a]), grouped(step.gain[a]));
    return gains.isEmpty() ? QStringLiteral("nothing placed") : gains.join(QStringLiteral(", "));
}

} // namespace vsc::ui
