// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded random input for the real window, delivered the way Qt delivers a user's: mouse and key
// events go to the window system interface of the window they land on, so that an open pop-up
// menu takes them, shortcuts fire and the focus moves as it would on a desktop. Clicks and key
// presses on random controls and random points of every page, hovering, the paper doll's pop-up
// menus, the File, Edit, View and Help menus, page switches, and other programs putting text on
// the clipboard. Dialogs (message boxes, file dialogs) are answered from a timer while they run,
// so a run never blocks; a file dialog is cancelled or given a file in the run's own folder.
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class QMenu;
class QPoint;
class QWidget;
class QWindow;

namespace vsc {
class TForm1;
}

namespace vsc::test {

// Keeps what Qt itself would write (QSettings, a file dialog's history, caches) inside folder.
// Call before the application object exists.
void keepSettingsIn(const QString& folder);

class WindowEvents {
public:
    // The window must be shown; the files the dialogs choose lie in folder.
    WindowEvents(TForm1& window, uint32_t seed, QString folder);
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Sends one random event, lets Qt deliver what it posted, and says what the event was (and
    // how any dialog it opened was answered).
    std::string next();

    // Used by the dialog answerer.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    QString chosenFile();
    void note(const std::string& what) { notes_ += "; " + what; }

private:
    std::string popupEvent(QWidget* popup);
    std::string clickControl();
    std::string clickAnywhere();
    std::string hoverControl();
    std::string typeIntoField();
    std::string keyPress();
    std::string dollMenu();
    std::string menuItem();
    std::string switchPage();
    std::string clipboard();
    std::string closeAbout();

    QWidget* randomControl();
    void click(QWidget* on, QPoint at, int button, bool twice = false);
    std::string describe(const QWidget* w) const;
    void settle();

    TForm1& window_;
    std::mt19937 rng_;
    QString folder_;
    std::string notes_;
    std::string lastCode_;
    class DialogAnswerer;
    std::unique_ptr<DialogAnswerer> answerer_;
};

} // namespace vsc::test
