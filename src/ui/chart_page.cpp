// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_page.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/wiring.h"
#include "ui/accessibility.h"
#include "ui/chart_bar.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/plain_text.h"
#include "ui/status_panels.h"

namespace vsc::ui {

namespace {
constexpr int kSkillX[] = {0, 64, 128, 200};
constexpr int kSkillWidth[] = {57, 57, 65, 57};
constexpr int kLabelGap = 4; // between a monster's name and its bar

// The first column leaves little room before its bars: a name too long for it is set smaller
// rather than cut off.
void shrinkToFit(QLabel* label) {
    QFont font = label->font();
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(label->text()) <= label->width(); };
    if (font.pixelSize() > 0) {
        while (!fits() && font.pixelSize() > 7)
            font.setPixelSize(font.pixelSize() - 1);
    } else {
        while (!fits() && font.pointSizeF() > 5.5)
            font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
}
} // namespace

ChartPage::ChartPage(QWidget& page, StatCalc& calc, UserStep step, std::function<void()> built)
    : page_(page), calc_(calc), step_(std::move(step)), built_(std::move(built)) {}

void ChartPage::enter() {
    ensureBuilt();
    guarded([this] { calc_.TabSheet2Enter(); });
}

void ChartPage::createLayout() {
    QWidget* page = &page_;
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("Panel4"));
    panel->setGeometry(0, 0, 257, 17);
    for (int i = 0; i < kSkillButtonCount; ++i) {
        auto* radio = new QRadioButton(panel);
        radio->setObjectName(latin1(clickControl(ControlKind::SkillButton, kFirstSkillButton + i).name));
        radio->setGeometry(kSkillX[i], 0, kSkillWidth[i], 17);
        skillButtons_[static_cast<size_t>(i)] = radio;
    }

    const auto& bars = calc_.chart().bars;
    for (size_t i = 0; i < kMonsterCount; ++i) {
        const BarPlace at = barPlace(i);
        const std::string_view monster = bars[i].monster;
        const QString name = QString::fromLatin1(monster.data(), static_cast<qsizetype>(monster.size()));
        // The name sits right-aligned in the gap before its bar.
        auto* label = new QLabel(name, page);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int left = at.x == 56 ? 0 : at.x - 90;
        label->setGeometry(left, at.y, at.x - kLabelGap - left, kBarHeight);
        shrinkToFit(label);

        auto* bar = new ChartBar(page);
        bar->setObjectName(QStringLiteral("ProgressBar%1").arg(i + 1));
        bar->setGeometry(at.x, at.y, kBarWidth, kBarHeight);
        bar->setRange(0, bars[i].maximum);
        bar->setValue(0); // a new bar reports -1 until it has a value
        bar->setTextVisible(false);
        bar->setMouseTracking(true);
        bar->setFocusPolicy(Qt::StrongFocus); // Tab, Up and Down read the bars one by one
        bar->setProperty("barNumber", static_cast<int>(i + 1));
        label->setBuddy(bar);
        bars_[i] = bar;
    }

    StatusBar2 = new StatusPanels({400}, page);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    auto* foot = new QVBoxLayout(page);
    foot->setContentsMargins(0, 0, 0, 0);
    foot->addStretch(1);
    foot->addWidget(StatusBar2);

    // Every bar lying on the page draws as one smooth bar, moving one step at a time.
    for (QObject* child : page->children())
        if (auto* bar = qobject_cast<QProgressBar*>(child)) {
            bar->setProperty("smooth", true);
            bar->setProperty("step", 1);
        }
}

void ChartPage::ensureBuilt() {
    if (StatusBar2)
        return;
    createLayout();
    connectLayout();
    // Widgets added to a page already on show stay hidden until they are shown themselves.
    for (QWidget* w : page_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    nameChartBars(bars_, calc_.chart());
    orderChartTabs(skillButtons_, bars_);
    if (built_)
        built_();
    showChart();
}

void ChartPage::connectLayout() {
    for (int i = 0; i < kSkillButtonCount; ++i)
        connect(skillButtons_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            step_([this, i] { calc_.clickSkillButton(kFirstSkillButton + i); });
            showChart();
        });
    for (QProgressBar* bar : bars_)
        bar->installEventFilter(this);
}

void ChartPage::showChart() {
    if (!StatusBar2)
        return; // shown as the page is built
    const HitChartState& chart = calc_.chart();
    for (size_t i = 0; i < skillButtons_.size(); ++i) {
        QRadioButton* radio = skillButtons_[i];
        radio->setText(QString::fromLatin1(chart.captions[i]));
        radio->setVisible(chart.visible[i]);
    }
    // A hidden button keeps its check.
    const int checked = chart.checked - kFirstSkillButton;
    if (checked >= 0 && checked < kSkillButtonCount)
        skillButtons_[static_cast<size_t>(checked)]->setChecked(true);
    for (size_t i = 0; i < bars_.size(); ++i) {
        QProgressBar* bar = bars_[i];
        // QProgressBar ignores a value outside its range rather than clamping it.
        bar->setValue(std::clamp(chart.bars[i].position, 0, bar->maximum()));
        bar->setToolTip(plainTip(QString::fromLatin1(chart.bars[i].hint)));
        bar->setAccessibleDescription(QString::fromLatin1(chart.bars[i].hint));
    }
    StatusBar2->setPanelText(0, QString::fromLatin1(chart.status));
}

// The keyboard on a bar: taking the focus is the mouse moving over it (the status bar reads its
// hint, and so does a tooltip under it); Up and Down, Left and Right go to the bar before or after;
// the Menu key and Shift+F10 open its context menu.
bool ChartPage::barKey(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::KeyPress)
        return false;
    const QVariant number = watched->property("barNumber");
    if (!number.isValid())
        return false;
    const int n = number.toInt();
    auto* bar = static_cast<QProgressBar*>(watched);
    if (type == QEvent::FocusIn) {
        guarded([this, n] { calc_.ProgressBar1MouseMove(n); });
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason && !bar->toolTip().isEmpty())
            QToolTip::showText(bar->mapToGlobal(QPoint(0, bar->height())), bar->toolTip(), bar);
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The Menu key and Shift+F10 open the bar's context menu, below the bar's left end.
    if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
        const QPoint at(0, bar->height());
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, bar->mapToGlobal(at), key->modifiers());
        QCoreApplication::sendEvent(bar, &menu);
        return true;
    }
    int to = n;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: to = n - 1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: to = n + 1; break;
    case Qt::Key_Home: to = 1; break;
    case Qt::Key_End: to = static_cast<int>(bars_.size()); break;
    default: return false;
    }
    if (to >= 1 && to <= static_cast<int>(bars_.size()))
        bars_[static_cast<size_t>(to - 1)]->setFocus(Qt::TabFocusReason);
    return true;
}

bool ChartPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const QVariant bar = watched->property("barNumber");
        if (bar.isValid())
            guarded([this, n = bar.toInt()] { calc_.ProgressBar1MouseMove(n); });
    }
    if (barKey(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace vsc::ui
