// SPDX-License-Identifier: GPL-3.0-or-later
// Names a screen reader speaks for each control, and the order Tab moves through them.
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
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

// The page's labels that name one field each.
constexpr std::pair<const char*, FieldId> kLabelledFields[] = {
    {"Character", FieldId::Character},
    {"LVL", FieldId::Level},
    {"BP", FieldId::BonusPointsLeft},
    {"Power Pellets", FieldId::PowerPellets},
    {"Weight", FieldId::Weight},
    {"Attack", FieldId::Attack},
    {"Defence", FieldId::Defence},
    {"HP", FieldId::HP},
    {"MP", FieldId::MP},
    {"Magic Attack", FieldId::MagicAttack},
};

// The window's widgets by name, gathered in one walk: looking each name up in the tree would walk
// it once a name. Where two widgets share a name the one found first stands, as with findChild.
class NamedWidgets {
public:
    explicit NamedWidgets(const QObject& window) {
        for (QWidget* w : window.findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !byName_.contains(w->objectName()))
                byName_.insert(w->objectName(), w);
    }
    QWidget* operator()(std::string_view name) const { return byName_.value(ui::latin1(name)); }

private:
    QHash<QString, QWidget*> byName_;
};

// Tab goes through the widgets in the order given (a missing one is passed over).
void chainTabs(const std::vector<QWidget*>& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous && w)
            QWidget::setTabOrder(previous, w);
        if (w)
            previous = w;
    }
}

} // namespace

void TForm1::nameControls() {
    const NamedWidgets named(*this);
    // A field is read out by what it is called in words.
    for (const FieldInfo& f : fieldTable())
        if (QWidget* w = named(f.control))
            w->setAccessibleName(ui::latin1(f.label));
    for (const ClickControl& c : kClickControls) {
        QWidget* w = named(c.name);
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
    ComboBox1->lineEdit()->setAccessibleName(ComboBox1->accessibleName()); // its typing part
    Image2->setAccessibleName(QStringLiteral("Reset points"));
    Image1->setAccessibleName(QStringLiteral("Paper doll"));
    // A booster is read with what it is: "Dex" alone would be the Dex column's name too.
    for (QCheckBox* box : boosters_)
        box->setAccessibleName(box->text() + QStringLiteral(" booster"));
    // The labels that stand for one field are its label to a screen reader as well.
    for (QLabel* label : TabSheet1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        for (const auto& [text, field] : kLabelledFields)
            if (label->text() == QLatin1String(text))
                label->setBuddy(named(fieldInfo(field).control));
    }
    // The status panels are read by their own texts.
}

void TForm1::nameChartControls() {
    // A monster's bar is read out by the monster's name; the skill buttons by their own texts.
    for (QProgressBar* bar : bars_) {
        const std::string_view monster =
            calc().chart().bars[static_cast<size_t>(bar->property("barNumber").toInt() - 1)].monster;
        bar->setAccessibleName(ui::latin1(monster));
    }
}

void TForm1::orderTabs() {
    const NamedWidgets named(*this);
    std::vector<QWidget*> order;
    const auto fields = [&](const auto& ids) {
        for (FieldId id : ids)
            order.push_back(named(fieldInfo(id).control));
    };
    const auto controls = [&](ControlKind kind) {
        for (const ClickControl& c : kClickControls)
            if (c.kind == kind && (kind != ControlKind::Button || c.number >= 1))
                order.push_back(named(c.name));
    };
    fields(kFieldsBeforeReset);
    order.push_back(Image2);
    fields(kAllocations);
    controls(ControlKind::Button);
    fields(kBasesAndNecklace);
    controls(ControlKind::RingButton);
    controls(ControlKind::Booster);
    order.push_back(Image1); // right of the boosters, above the figures at the foot
    fields(kFiguresAtTheFoot);
    chainTabs(order);
}

void TForm1::orderChartTabs() {
    std::vector<QWidget*> order(skillButtons_.begin(), skillButtons_.end());
    order.insert(order.end(), bars_.begin(), bars_.end());
    chainTabs(order);
}

} // namespace vsc
