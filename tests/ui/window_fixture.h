// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the real window: finding controls by object name, typing, clicking,
// moving the mouse over the paper doll, and checking that every field shows what the
// calculator holds.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "chart/skills.h"
#include "engine/preview.h"
#include "engine/wiring.h"
#include "support/picture_copy.h"
#include "ui/error_display.h"
#include "ui/main_window.h"
#include "ui/paper_doll_view.h"
#include "ui/status_panels.h"

namespace vsc::test {

// Messages that would have gone to a message box.
struct Message {
    QString caption;
    QString text;
    QString detail; // the box's informative text
};

class MessageRecorder {
public:
    MessageRecorder() {
        ui::setMessageSink([this](const QString& caption, const QString& text, const QString& detail) {
            messages.push_back({caption, text, detail});
        });
    }
    ~MessageRecorder() { ui::setMessageSink({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<Message> messages;
};

// A shown main window on the given pictures (by default the generated ones only).
inline std::unique_ptr<TForm1> shownWindow(const std::string& pictures = generatedPictures()) {
    auto window =
        std::make_unique<TForm1>(std::make_shared<DiskPictures>(std::vector<std::string>{pictures}));
    window->show();
    return window;
}

// The same, made the active window so that its keyboard shortcuts take keys.
inline std::unique_ptr<TForm1> activeWindow() {
    auto window = shownWindow();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
    return window;
}

template <class W = QWidget> W* control(const QWidget& window, const char* name) {
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

inline QString shown(const QWidget& window, const char* edit) {
    return control<QLineEdit>(window, edit)->text();
}

inline void click(const QWidget& window, const char* button) {
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

// The tooltip on show as the player reads it, or an empty string when none is up. Its label's
// name in the accessibility tree is what the label shows: its text, or what that text renders to
// when the label takes it for markup.
inline QString toolTipShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(w))
                return label->text(QAccessible::Name);
    return {};
}

// Replaces an edit field's text the way a user does: select all, then type.
inline void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

inline void hover(QWidget* doll, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), doll->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(doll, &move);
}

inline void release(QWidget* doll, int x, int y, Qt::MouseButton button) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(x, y), doll->mapToGlobal(QPointF(x, y)), button,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(doll, &up);
}

// Where the window shows other than the calculator holds, or an empty string: every field's
// text, the bonus points' colour, the ring panels and choices, the boosters, the hint's status
// panels and pop-up menu, the weapon menu's items, the chart page, and whether Undo and Redo are
// offered.
inline QString windowDiffersFromCore(const TForm1& window) {
    const StatCalc& calc = window.calc();
    const auto differs = [](const QString& what, const QString& shows, const QString& holds) {
        return QStringLiteral("%1 shows \"%2\", the calculator holds \"%3\"").arg(what, shows, holds);
    };
    const auto yesNo = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    for (const FieldInfo& f : fieldTable()) {
        const QString expected = QString::fromLatin1(calc.text(f.id));
        const QString name = QString::fromLatin1(f.control.data(), static_cast<qsizetype>(f.control.size()));
        const QString actual = f.id == FieldId::Character ? window.findChild<QComboBox*>(name)->currentText()
                                                          : window.findChild<QLineEdit*>(name)->text();
        if (actual != expected)
            return differs(name, actual, expected);
    }
    const QLineEdit* bonus =
        window.findChild<QLineEdit*>(QString::fromLatin1(fieldInfo(FieldId::BonusPointsLeft).control));
    const bool red = bonus->palette().color(QPalette::Base) == QColor(255, 0, 0);
    if (red != calc.bonusPointsRed())
        return differs(QStringLiteral("the bonus points' red"), yesNo(red), yesNo(calc.bonusPointsRed()));
    for (int p = 1; p <= 3; ++p) {
        const QString panel = QStringLiteral("Panel%1").arg(p);
        const bool enabled = window.findChild<QWidget*>(panel)->isEnabled();
        if (enabled != calc.ringPanelEnabled(p))
            return differs(panel + QStringLiteral(" enabled"), yesNo(enabled),
                           yesNo(calc.ringPanelEnabled(p)));
    }
    for (int n = 1; n <= 12; ++n) {
        const char* name = clickControl(ControlKind::RingButton, n).name.data();
        const bool checked = control<QAbstractButton>(window, name)->isChecked();
        const bool held = calc.ringStat((n - 1) / 4 + 1) == (n - 1) % 4 + 1;
        if (checked != held)
            return differs(QString::fromLatin1(name) + QStringLiteral(" checked"), yesNo(checked),
                           yesNo(held));
    }
    for (int b = 1; b <= 4; ++b) {
        const char* name = boosterControl(b).name.data();
        const bool checked = control<QAbstractButton>(window, name)->isChecked();
        if (checked != calc.booster(b))
            return differs(QString::fromLatin1(name) + QStringLiteral(" checked"), yesNo(checked),
                           yesNo(calc.booster(b)));
    }
    const HintState& hint = calc.hint();
    std::array<QString, 7> panels;
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i] = QString::fromLatin1(hint.panels[i]);
    // While the pointer is over a "+" or "-", the first panel says what its click would change.
    for (const ClickControl& c : kClickControls)
        if (c.kind == ControlKind::Button && c.number >= 1 && window.hoveredPointButton() &&
            window.hoveredPointButton()->objectName() ==
                QLatin1String(c.name.data(), qsizetype(c.name.size())))
            panels[0] = QString::fromLatin1(
                describePreview(preview(
                                    calc, [&c](StatCalc& copy) { vsc::click(copy, c); }, window.comparison()),
                                false));
    const auto* status = control<ui::StatusPanels>(window, "StatusBar1");
    for (size_t i = 0; i < panels.size(); ++i)
        if (status->panelText(int(i)) != panels[i])
            return differs(QStringLiteral("StatusBar1 panel %1").arg(i), status->panelText(int(i)),
                           panels[i]);
    const QMenu* attached = control<ui::PaperDollView>(window, "Image1")->attachedMenu();
    const QString attachedName = attached ? attached->objectName() : QString();
    if (attachedName != QString::fromLatin1(hint.menu))
        return differs(QStringLiteral("Image1's pop-up menu"), attachedName, QString::fromLatin1(hint.menu));
    QStringList weaponItems, heldItems;
    for (const QAction* a : window.popupMenu("PopupWeapon")->actions())
        weaponItems << QStringLiteral("%1 %2").arg(a->data().toInt()).arg(a->text());
    for (const MenuItem& i : hint.weaponMenu)
        heldItems << QStringLiteral("%1 %2").arg(i.tag).arg(QString::fromLatin1(i.caption));
    if (weaponItems != heldItems)
        return differs(QStringLiteral("PopupWeapon"), weaponItems.join(u','), heldItems.join(u','));

    // The chart page, once it is built (the first time it is entered).
    if (window.findChild<QWidget*>(QStringLiteral("StatusBar2"))) {
        const HitChartState& chart = calc.chart();
        for (int i = 0; i < 4; ++i) {
            const char* name = clickControl(ControlKind::SkillButton, kFirstSkillButton + i).name.data();
            const auto* skill = control<QAbstractButton>(window, name);
            const auto at = static_cast<size_t>(i);
            if (skill->text() != QString::fromLatin1(chart.captions[at]))
                return differs(QString::fromLatin1(name), skill->text(),
                               QString::fromLatin1(chart.captions[at]));
            if (skill->isHidden() == chart.visible[at])
                return differs(QString::fromLatin1(name) + QStringLiteral(" shown"),
                               yesNo(!skill->isHidden()), yesNo(chart.visible[at]));
            if (skill->isChecked() != (chart.checked == kFirstSkillButton + i))
                return differs(QString::fromLatin1(name) + QStringLiteral(" checked"),
                               yesNo(skill->isChecked()), yesNo(chart.checked == kFirstSkillButton + i));
        }
        for (size_t i = 0; i < chart.bars.size(); ++i) {
            const auto* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar%1").arg(i + 1));
            // A bar cannot show less than nothing nor more than full.
            const int held = std::clamp(chart.bars[i].position, 0, bar->maximum());
            if (bar->value() != held)
                return differs(bar->objectName(), QString::number(bar->value()), QString::number(held));
        }
        const QString chartStatus = control<ui::StatusPanels>(window, "StatusBar2")->panelText(0);
        if (chartStatus != QString::fromLatin1(chart.status))
            return differs(QStringLiteral("StatusBar2"), chartStatus, QString::fromLatin1(chart.status));
    }

    const bool undo = control<QAction>(window, "Undo1")->isEnabled();
    if (undo != window.session().canUndo())
        return differs(QStringLiteral("Undo1 enabled"), yesNo(undo), yesNo(window.session().canUndo()));
    const bool redo = control<QAction>(window, "Redo1")->isEnabled();
    if (redo != window.session().canRedo())
        return differs(QStringLiteral("Redo1 enabled"), yesNo(redo), yesNo(window.session().canRedo()));
    return {};
}

// Every control shows exactly what the calculator holds; what differs is printed.
inline bool widgetsShowCore(const TForm1& window) {
    const QString differs = windowDiffersFromCore(window);
    if (!differs.isEmpty())
        qWarning("%s", qPrintable(differs));
    return differs.isEmpty();
}

// Types one character at a time, each keystroke one change, as a user does.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The same keystrokes as --type actions: every text the field held on the way.
inline QStringList typedSteps(const char* field, const QString& text) {
    QStringList args;
    for (qsizetype n = 1; n <= text.size(); ++n)
        args << "--type" << QStringLiteral("%1=%2").arg(QLatin1String(field), text.left(n));
    return args;
}

// The same events through vanthir-sheet on the same pictures: the JSON document it prints.
inline QJsonObject runSheet(const QStringList& actions) {
#ifdef VSC_SHEET_PROGRAM
    QProcess sheet;
    sheet.start(QStringLiteral(VSC_SHEET_PROGRAM),
                QStringList{"--json", "--pictures", QString::fromStdString(generatedPictures())} + actions);
    if (!sheet.waitForFinished(60000))
        qFatal("vanthir-sheet did not finish");
    return QJsonDocument::fromJson(sheet.readAllStandardOutput()).object();
#else
    Q_UNUSED(actions);
    return {}; // built without the command-line program: nothing to compare with
#endif
}

} // namespace vsc::test
