// SPDX-License-Identifier: GPL-3.0-or-later
// Names a screen reader speaks for each control, and the order Tab moves through them.
#include <QProgressBar>
#include <QWidget>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/wiring.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/paper_doll_view.h"
#include "ui/reset_picture.h"

namespace vsc {

namespace {

constexpr const char* kAttributes[] = {"Strength", "Spirit", "Dex", "Power"};

// The fields in the order Tab visits them, top to bottom and left to right as the page is laid
// out; the other controls come between them where they stand.
constexpr FieldId kFieldsBeforeReset[] = {FieldId::Character, FieldId::Level, FieldId::BonusPointsLeft,
                                          FieldId::PowerPellets};
constexpr FieldId kAllocations[] = {FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                    FieldId::AllocPow};
constexpr FieldId kBasesAndNecklace[] = {FieldId::BaseStr,     FieldId::BaseSpr,     FieldId::BaseDex,
                                         FieldId::BasePow,     FieldId::NecklaceStr, FieldId::NecklaceSpr,
                                         FieldId::NecklaceDex, FieldId::NecklacePow};
constexpr FieldId kFiguresAtTheFoot[] = {
    FieldId::TotalStr, FieldId::TotalSpr, FieldId::TotalDex, FieldId::TotalPow, FieldId::Attack,
    FieldId::Defence,  FieldId::HP,       FieldId::MP,       FieldId::Weight,   FieldId::MagicAttack};

QWidget* named(const QObject& window, std::string_view name) {
    return window.findChild<QWidget*>(ui::latin1(name));
}

} // namespace

void TForm1::nameControls() {
    // A field is read out by what it is called in words.
    for (const FieldInfo& f : fieldTable())
        if (QWidget* w = named(*this, f.control))
            w->setAccessibleName(ui::latin1(f.label));
    for (const ClickControl& c : kClickControls) {
        QWidget* w = named(*this, c.name);
        if (!w)
            continue;
        if (c.kind == ControlKind::Button && c.number >= 1) // "+" and "-" under each attribute
            w->setAccessibleName(QStringLiteral("%1 %2 point")
                                     .arg(c.caption == "+" ? QStringLiteral("Add") : QStringLiteral("Remove"))
                                     .arg(QLatin1String(kAttributes[(c.number - 1) / 2])));
        else if (c.kind == ControlKind::RingButton)
            w->setAccessibleName(QStringLiteral("Ring %1 %2")
                                     .arg((c.number - 1) / 4 + 1)
                                     .arg(QLatin1String(kAttributes[(c.number - 1) % 4])));
    }
    Image2->setAccessibleName(QStringLiteral("Reset points"));
    Image1->setAccessibleName(QStringLiteral("Paper doll"));
    // A monster's bar is read out by the monster's name; the skill buttons, the boosters and the
    // status panels are read by their own texts.
    for (QProgressBar* bar : bars_) {
        const std::string_view monster =
            calc_->chart().bars[static_cast<size_t>(bar->property("barNumber").toInt() - 1)].monster;
        bar->setAccessibleName(ui::latin1(monster));
    }
}

void TForm1::orderTabs() {
    std::vector<QWidget*> order;
    const auto fields = [&](const auto& ids) {
        for (FieldId id : ids)
            order.push_back(named(*this, fieldInfo(id).control));
    };
    const auto controls = [&](ControlKind kind) {
        for (const ClickControl& c : kClickControls)
            if (c.kind == kind && (kind != ControlKind::Button || c.number >= 1))
                order.push_back(named(*this, c.name));
    };
    fields(kFieldsBeforeReset);
    order.push_back(Image2);
    fields(kAllocations);
    controls(ControlKind::Button);
    fields(kBasesAndNecklace);
    controls(ControlKind::RingButton);
    controls(ControlKind::Booster);
    fields(kFiguresAtTheFoot);
    const auto chain = [](const std::vector<QWidget*>& widgets) {
        QWidget* previous = nullptr;
        for (QWidget* w : widgets) {
            if (previous && w)
                setTabOrder(previous, w);
            if (w)
                previous = w;
        }
    };
    chain(order);
    order.clear();
    controls(ControlKind::SkillButton);
    chain(order);
}

} // namespace vsc
