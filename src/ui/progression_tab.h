// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's "Progression" tab: the page is built the first time the tab is entered (until then
// the tab stands empty) and follows the sheet's changes; a level chosen on its plot goes into the
// sheet through the window as one step.
#include <QObject>
#include <QString>
#include <functional>

class QFileDialog;
class QTabWidget;
class QWidget;

namespace vsc {

class Comparison;
class StatCalc;

namespace ui {

class ProgressionPage;

class ProgressionTab : public QObject {
    Q_OBJECT
public:
    // How the window (the parent) takes part: its way of running a file dialog, the level chosen typed in as
    // one of its steps, and a page just built set to the window's zoom.
    using FileChooser = std::function<QString(QFileDialog& dialog)>;
    using LevelChosen = std::function<void(int level)>;
    using Zoomed = std::function<void()>;
    ProgressionTab(QTabWidget* pages, QWidget* tab, const StatCalc& calc, const Comparison& comparison,
                   FileChooser chooser, LevelChosen levelChosen, Zoomed zoomed, QObject* parent);

    // The sheet or the reference changed.
    void sheetChanged();

private:
    void build();

    QTabWidget* pages_;
    QWidget* tab_;
    const StatCalc& calc_;
    const Comparison& comparison_;
    FileChooser chooser_;
    LevelChosen levelChosen_;
    Zoomed zoomed_;
    ProgressionPage* page_ = nullptr; // built when the tab is first entered
};

} // namespace ui
} // namespace vsc
