// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_events.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>

#include "engine/doll_clicks.h"
#include "pictures/paper_doll.h"
#include "ui/about_window.h"
#include "ui/main_window.h"

namespace vsc::test {

namespace {

std::string text(const QString& s) { return s.toStdString(); }

std::string at(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Editing keys, moving the focus, and the window's and the fields' shortcuts.
const std::array kKeys{
    Key{Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    Key{Qt::Key_Delete, Qt::NoModifier, "Delete"},
    Key{Qt::Key_Left, Qt::NoModifier, "Left"},
    Key{Qt::Key_Right, Qt::NoModifier, "Right"},
    Key{Qt::Key_Up, Qt::NoModifier, "Up"},
    Key{Qt::Key_Down, Qt::NoModifier, "Down"},
    Key{Qt::Key_Home, Qt::NoModifier, "Home"},
    Key{Qt::Key_End, Qt::NoModifier, "End"},
    Key{Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    Key{Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    Key{Qt::Key_Tab, Qt::NoModifier, "Tab"},
    Key{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    Key{Qt::Key_Return, Qt::NoModifier, "Return"},
    Key{Qt::Key_Escape, Qt::NoModifier, "Escape"},
    Key{Qt::Key_Space, Qt::NoModifier, "Space"},
    Key{Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    Key{Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    Key{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    Key{Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    Key{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    Key{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    Key{Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    Key{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    Key{Qt::Key_Plus, Qt::ControlModifier, "Ctrl++"},
    Key{Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
    Key{Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
    Key{Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
    Key{Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    Key{Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
    Key{Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    Key{Qt::Key_V, Qt::AltModifier, "Alt+V"},
    Key{Qt::Key_H, Qt::AltModifier, "Alt+H"},
};

// What a player types into a field: digits mostly.
constexpr char kTyped[] = "01234567890123456789-+ aPz";

} // namespace

void keepSettingsIn(const QString& folder) {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(name, QFile::encodeName(folder + QLatin1Char('/') + QString::fromLatin1(name).toLower()));
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder + QStringLiteral("/settings"));
}

// Answers every dialog that opens while an event runs, from a timer of the dialog's own event
// loop: a button or key for a message box, a file of the run's folder or Cancel for a file
// dialog. A dialog still open after its answer (a folder chosen, replacing a file refused) is
// answered again, and cancelled at the third time.
class WindowEvents::DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(WindowEvents& events) : events_(events) { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                answerSoon(dialog, 0);
        return false;
    }

private:
    void answerSoon(QDialog* dialog, int tries) {
        QTimer::singleShot(0, dialog, [this, dialog, tries] { answer(dialog, tries); });
    }

    void answer(QDialog* dialog, int tries) {
        if (!dialog->isVisible())
            return;
        const QPointer<QDialog> alive(dialog);
        const std::string name =
            dialog->objectName().isEmpty() ? dialog->metaObject()->className() : text(dialog->objectName());
        if (tries >= 3) {
            events_.note(name + " still open: cancelled");
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            const std::string what = "message box \"" + text(box->text()) + "\" ";
            const QList<QAbstractButton*> buttons = box->buttons();
            const int choice = events_.between(0, 4);
            if (choice < 3 && !buttons.isEmpty()) {
                QAbstractButton* button = buttons[events_.between(0, int(buttons.size()) - 1)];
                events_.note(what + "clicked " + text(button->text()));
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  button->mapTo(box, button->rect().center()));
            } else {
                const bool escape = choice == 3;
                events_.note(what + (escape ? "Escape" : "Return"));
                QTest::keyClick(box->windowHandle(), escape ? Qt::Key_Escape : Qt::Key_Return);
            }
        } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            if (events_.chance(30)) {
                events_.note(name + " cancelled");
                files->reject();
            } else {
                const QString path = events_.chosenFile();
                events_.note(name + " chose " + text(QDir(events_.folder_).relativeFilePath(path)));
                files->selectFile(path);
                static_cast<QDialog*>(files)->accept(); // QFileDialog checks the file as its button does
            }
        } else {
            events_.note(name + " closed");
            dialog->reject();
        }
        if (alive && alive->isVisible())
            answerSoon(alive, tries + 1);
    }

    WindowEvents& events_;
};

WindowEvents::WindowEvents(TForm1& window, uint32_t seed, QString folder)
    : window_(window), rng_(seed), folder_(std::move(folder)),
      answerer_(std::make_unique<DialogAnswerer>(*this)) {
    // A file that is no character file, for File > Open and Compare with File.
    QFile broken(folder_ + QStringLiteral("/broken.vth"));
    if (broken.open(QIODevice::WriteOnly)) {
        QByteArray bytes;
        for (int i = between(0, 400); i > 0; --i)
            bytes.append(char(between(0, 255)));
        broken.write(bytes);
    }
    QDir(folder_).mkpath(QStringLiteral("folder"));
}

WindowEvents::~WindowEvents() = default;

// Files in the run's folder: saved and read back, broken, missing, in a folder that is not
// there, or the folder itself.
QString WindowEvents::chosenFile() {
    static const std::array names{"sheet.vth",   "sheet.vth",       "other.vth", "broken.vth",
                                  "missing.vth", "progression.csv", "folder",    "no-such-folder/sheet.vth"};
    return folder_ + QLatin1Char('/') + QString::fromLatin1(names[size_t(between(0, int(names.size()) - 1))]);
}

std::string WindowEvents::next() {
    notes_.clear();
    std::string what;
    QWidget* about = window_.aboutWindow();
    if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(75))
        what = popupEvent(popup);
    else if (about && about->isVisible() && chance(20))
        what = closeAbout();
    else {
        // Each kind of event with its share of a hundred.
        using Send = std::string (WindowEvents::*)();
        static constexpr std::array<std::pair<int, Send>, 9> kinds{{{22, &WindowEvents::clickControl},
                                                                    {6, &WindowEvents::clickAnywhere},
                                                                    {10, &WindowEvents::hoverControl},
                                                                    {14, &WindowEvents::typeIntoField},
                                                                    {16, &WindowEvents::keyPress},
                                                                    {10, &WindowEvents::dollMenu},
                                                                    {14, &WindowEvents::menuItem},
                                                                    {5, &WindowEvents::switchPage},
                                                                    {3, &WindowEvents::clipboard}}};
        int roll = between(0, 99);
        for (const auto& [share, send] : kinds) {
            if (roll < share) {
                what = (this->*send)();
                break;
            }
            roll -= share;
        }
    }
    settle();
    return what + notes_;
}

// Posted events delivered, windows deleted later deleted; a window closed by File > Exit is shown
// again, and the main window is made active again once a dialog or the About window has gone, as
// the desktop would.
void WindowEvents::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!window_.isVisible()) {
        window_.show();
        note("the window was closed: shown again");
    }
    if (!QApplication::activeWindow() && !QApplication::activePopupWidget()) {
        window_.activateWindow();
        QCoreApplication::processEvents();
    }
}

std::string WindowEvents::describe(const QWidget* w) const {
    if (!w)
        return "nothing";
    if (!w->objectName().isEmpty())
        return text(w->objectName());
    std::string name = w->metaObject()->className();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return name + " in " + text(p->objectName());
    return name;
}

void WindowEvents::click(QWidget* on, QPoint point, int button, bool twice) {
    QWidget* top = on->window();
    if (QApplication::activeWindow() != top && !QApplication::activePopupWidget()) {
        top->activateWindow(); // a click brings its window to the front
        QCoreApplication::processEvents();
    }
    // Whatever the event meant to click, a scroll bar under the point takes the left button only:
    // its context menu runs an event loop of its own (see clickControl).
    if (qobject_cast<const QScrollBar*>(top->childAt(on->mapTo(top, point))))
        button = 0;
    static constexpr std::array buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton b = buttons[size_t(button)];
    if (twice)
        QTest::mouseDClick(top->windowHandle(), b, Qt::NoModifier, on->mapTo(top, point));
    else
        QTest::mouseClick(top->windowHandle(), b, Qt::NoModifier, on->mapTo(top, point));
}

// Any control on show in the main window (the page on show, the tabs, the menu bar).
QWidget* WindowEvents::randomControl() {
    QList<QWidget*> shown;
    for (QWidget* w : window_.findChildren<QWidget*>())
        if (w->isVisible() && w->window() == &window_ && !w->rect().isEmpty())
            shown << w;
    return shown[between(0, int(shown.size()) - 1)];
}

std::string WindowEvents::clickControl() {
    QWidget* w = randomControl();
    const QPoint p(between(0, w->width() - 1), between(0, w->height() - 1));
    int button = chance(85) ? 0 : between(1, 2);
    // A scroll bar's context menu is Qt's own and runs an event loop of its own (QMenu::exec),
    // which these events would never reach: a scroll bar is clicked with the left button, whether
    // it was picked itself or lies under the point in the control picked (a scroll area's corner,
    // or a scroll bar laid over the control). The click lands on what the window has at the point.
    QWidget* top = w->window();
    const QWidget* hit = top->childAt(w->mapTo(top, p)) ? top->childAt(w->mapTo(top, p)) : w;
    if (qobject_cast<const QScrollBar*>(hit))
        button = 0;
    const bool twice = chance(5);
    click(w, p, button, twice);
    static constexpr std::array names{"Left", "Right", "Middle"};
    return std::string(twice ? "double-click " : "click ") + names[size_t(button)] + " " + at(p) + " on " +
           describe(w);
}

std::string WindowEvents::clickAnywhere() {
    const QPoint p(between(0, window_.width() - 1), between(0, window_.height() - 1));
    click(&window_, p, 0);
    return "click Left " + at(p) + " in the window, on " + describe(window_.childAt(p));
}

std::string WindowEvents::hoverControl() {
    QWidget* w = randomControl();
    const QPoint p(between(0, w->width() - 1), between(0, w->height() - 1));
    QTest::mouseMove(window_.windowHandle(), w->mapTo(&window_, p));
    return "move to " + at(p) + " on " + describe(w);
}

std::string WindowEvents::typeIntoField() {
    QList<QLineEdit*> fields;
    for (QLineEdit* e : window_.findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && e->window() == &window_)
            fields << e;
    if (fields.isEmpty())
        return keyPress();
    QLineEdit* field = fields[between(0, int(fields.size()) - 1)];
    click(field, QPoint(between(0, field->width() - 1), between(0, field->height() - 1)), 0);
    std::string typed;
    for (int n = between(1, 6); n > 0; --n) {
        if (chance(85)) {
            const char c = kTyped[between(0, int(sizeof kTyped) - 2)];
            QTest::keyClick(window_.windowHandle(), c);
            typed += c;
        } else {
            const Key& k = kKeys[size_t(between(0, 14))]; // editing and focus keys
            QTest::keyClick(window_.windowHandle(), k.key, k.modifiers);
            typed += std::string("<") + k.name + ">";
        }
    }
    return "type \"" + typed + "\" into " + describe(field);
}

std::string WindowEvents::keyPress() {
    if (chance(30)) {
        const char c = kTyped[between(0, int(sizeof kTyped) - 2)];
        QTest::keyClick(window_.windowHandle(), c);
        return std::string("key '") + c + "' to " + describe(QApplication::focusWidget());
    }
    const std::string to = describe(QApplication::focusWidget());
    const Key& k = kKeys[size_t(between(0, int(kKeys.size()) - 1))];
    QTest::keyClick(window_.windowHandle(), k.key, k.modifiers);
    return std::string("key ") + k.name + " to " + to;
}

// The pointer onto a position of the paper doll (or anywhere on it), then the right button: the
// hint attaches the position's pop-up menu, the click opens it.
std::string WindowEvents::dollMenu() {
    auto* doll = window_.findChild<QWidget*>(QStringLiteral("Image1"));
    if (!doll->isVisible())
        return switchPage();
    int x, y;
    if (chance(80)) {
        const ClickRect& r = kClickRects[size_t(between(0, int(kClickRects.size()) - 1))];
        x = between(r.xFrom, r.xTo);
        y = between(r.yFrom, r.yTo);
    } else {
        x = between(0, PaperDoll::kWidth - 1);
        y = between(0, PaperDoll::kHeight - 1);
    }
    const double scale = doll->width() / double(PaperDoll::kWidth);
    const QPoint p(int((x + 0.5) * scale), int((y + 0.5) * scale));
    QTest::mouseMove(window_.windowHandle(), doll->mapTo(&window_, p));
    click(doll, p, 1);
    QWidget* popup = QApplication::activePopupWidget();
    return "right-click the paper doll at " + at(QPoint(x, y)) + ": " +
           (popup ? describe(popup) + " open" : std::string("no menu"));
}

// A menu of the menu bar opened with a click on its title, then a click on one of its items
// (File > Exit aside: the run goes on in the one window).
std::string WindowEvents::menuItem() {
    static const std::array menus{"File1",     "EditMenu1", "EditMenu1", "EditMenu1", "EditMenu1",
                                  "EditMenu1", "View1",     "View1",     "View1",     "Help1"};
    QMenuBar* bar = window_.menuBar();
    auto* menu =
        window_.findChild<QMenu*>(QString::fromLatin1(menus[size_t(between(0, int(menus.size()) - 1))]));
    click(bar, bar->actionGeometry(menu->menuAction()).center(), 0);
    if (!menu->isVisible())
        return "click the menu bar on " + text(menu->objectName()) + ": it did not open";
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->objectName() != QLatin1String("Exit1"))
            items << a;
    QAction* item = items[between(0, int(items.size()) - 1)];
    const std::string name = text(item->objectName().isEmpty() ? item->text() : item->objectName());
    click(menu, menu->actionGeometry(item).center(), 0);
    return "menu " + text(menu->objectName()) + " > " + name + (item->isEnabled() ? "" : " (greyed)");
}

std::string WindowEvents::popupEvent(QWidget* popup) {
    const std::string name = describe(popup);
    auto* menu = qobject_cast<QMenu*>(popup);
    const int choice = between(0, 99);
    if (choice < 70) {
        if (menu && !menu->actions().isEmpty()) {
            const QList<QAction*> items = menu->actions();
            QAction* item = items[between(0, int(items.size()) - 1)];
            const std::string itemName = text(item->text());
            click(menu, menu->actionGeometry(item).center(), 0);
            return "choose \"" + itemName + "\" in " + name;
        }
        const QPoint p(between(0, popup->width() - 1), between(0, popup->height() - 1));
        click(popup, p, 0);
        return "click " + at(p) + " in " + name;
    }
    if (choice < 85) {
        QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
        return "Escape in " + name;
    }
    if (choice < 95) {
        static constexpr std::array keys{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Right,
                                         Qt::Key_Left};
        const Qt::Key key = keys[size_t(between(0, int(keys.size()) - 1))];
        QTest::keyClick(popup->windowHandle(), key);
        return "key " + text(QKeySequence(key).toString()) + " in " + name;
    }
    click(popup, QPoint(-5, -5), 0); // outside: the pop-up closes
    return "click outside " + name;
}

std::string WindowEvents::switchPage() {
    auto* tabs = window_.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->findChild<QTabBar*>();
    const int page = between(0, tabs->count() - 1);
    click(tabs, tabs->tabRect(page).center(), 0);
    return "click the tab " + text(tabs->tabText(page));
}

// Another program puts text on the clipboard: a build code this run copied, one with a letter
// changed or cut short, or any text.
std::string WindowEvents::clipboard() {
    QClipboard* board = QGuiApplication::clipboard();
    if (board->text().startsWith(QLatin1String("VTH1:")))
        lastCode_ = text(board->text());
    std::string code = lastCode_.empty() ? std::string("VTH1:") : lastCode_;
    switch (between(0, 4)) {
    case 0: break;
    case 1:
        code[size_t(between(0, int(code.size()) - 1))] = kTyped[between(0, int(sizeof kTyped) - 2)];
        break;
    case 2: code.resize(size_t(between(0, int(code.size())))); break;
    case 3: code = "  " + code + "\n"; break;
    default: code = std::to_string(between(-1000, 100000)); break;
    }
    board->setText(QString::fromStdString(code));
    return "another program copies \"" + code + "\"";
}

std::string WindowEvents::closeAbout() {
    auto* ok = window_.aboutWindow()->findChild<QPushButton*>(QStringLiteral("Button1"));
    click(ok, ok->rect().center(), 0);
    return "click OK in the About window";
}

} // namespace vsc::test
