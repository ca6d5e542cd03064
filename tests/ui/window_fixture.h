// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the real window: finding controls by object name, typing, clicking,
// moving the mouse over the paper doll, and checking that every field shows what the
// calculator holds.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "support/picture_copy.h"
#include "ui/error_display.h"
#include "ui/main_window.h"

namespace vsc::test {

// Messages that would have gone to a message box.
struct Message {
    QString caption;
    QString text;
};

class MessageRecorder {
public:
    MessageRecorder() {
        ui::setMessageSink([this](const QString& caption, const QString& text) {
            messages.push_back({caption, text});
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

// Every field's widget shows exactly the calculator's text.
inline bool widgetsShowCore(const TForm1& window) {
    for (const FieldInfo& f : fieldTable()) {
        const QString expected = QString::fromLatin1(window.calc().text(f.id));
        const QString control =
            QString::fromLatin1(f.control.data(), static_cast<qsizetype>(f.control.size()));
        QString actual;
        if (f.id == FieldId::Character)
            actual = window.findChild<QComboBox*>(control)->currentText();
        else
            actual = window.findChild<QLineEdit*>(control)->text();
        if (actual != expected) {
            qWarning("%s shows \"%s\", the calculator holds \"%s\"", qPrintable(control), qPrintable(actual),
                     qPrintable(expected));
            return false;
        }
    }
    return true;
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
