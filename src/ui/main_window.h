// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1, the main window: the "Character Stats", "1 Hit Chart", "Progression" and "Planner" pages,
// the main menu, the twelve pop-up menus and the file dialogs. It is a thin view of the calculator:
// every user event becomes one handler call on StatCalc, and the window repaints what the
// calculator reports through CoreObserver. It never computes a figure. The sheet, the reference the
// Edit menu pins and the undo history are the window's session, which every user event goes
// through.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "engine/session.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QMenu;
class QSettings;
class QTabWidget;

namespace vsc {

class TForm3;
struct FieldExit;
namespace ui {
class CharacterPage;
class ChartPage;
class FileCommands;
class RecentFiles;
class SheetDocument;
class WindowPlace;
class WindowZoom;
class PlannerTab;
class PopupMenus;
class Previews;
class ProgressionTab;
class UndoActions;
} // namespace ui

class TForm1 : public QMainWindow, public CoreObserver {
    Q_OBJECT
public:
    // The pictures default to the files as the program finds them.
    explicit TForm1(std::shared_ptr<const PictureSource> pictures = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    StatCalc& calc() { return session_.calc(); }
    const StatCalc& calc() const { return session_.calc(); }
    const Comparison& comparison() const { return session_.comparison(); }
    // The sheet, the reference and the undo history (Edit > Undo and Edit > Redo: whole steps of
    // the sheet, typing in one field one step, which ends when the focus leaves the field or
    // another control is used).
    const Session& session() const { return session_; }
    // The About window, built the first time it is wanted.
    TForm3* aboutWindow();
    // One of the twelve pop-up menus by name ("PopupHelm"), or nullptr.
    QMenu* popupMenu(const std::string& name) const;

    // Every change a widget has sent into the calculator so far (the user's typing, choosing from
    // the character list). The calculator's own writes into the widgets never count here.
    int changesSent() const { return changesSent_; }
    // The "+" or "-" under the pointer (or, when none is, holding the keyboard's focus), whose
    // preview the first status panel shows, or nullptr.
    QWidget* hoveredPointButton() const;

    // File > Open and Save: the file dialogs and the character files.
    ui::FileCommands& files() { return *files_; }

    // Where the window keeps what it remembers between sessions (recent files, zoom, where it
    // stood): read at once, written as it changes. Without settings it remembers nothing.
    void useSettings(std::unique_ptr<QSettings> settings);
    // Opens a character file as File > Open does once the file is chosen: one undoable step, a
    // file that cannot be read reported and changing nothing.
    void openFile(const QString& path);
    // A file given from outside the window (the command line, the file manager): opened the same
    // way, but as the start of the history, with nothing to undo before it.
    void openFileFromOutside(const QString& path);
    // View > Zoom In, Zoom Out and Actual Size: the whole window at 100% to 300%.
    ui::WindowZoom& zoom() { return *zoom_; }
    // File > Open Recent: the last files opened or saved, newest first.
    const ui::RecentFiles& recentFiles() const { return *recentFiles_; }

    // The handlers of the main menu.
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    void About1Click();
    // The Edit menu: build codes through the clipboard, and the reference.
    void copyBuildCode();
    void pasteBuildCode();
    void pinReference();
    void compareWithFile();
    void compareWithBuildCode();
    void clearReference();

    // CoreObserver: what the calculator changed.
    void fieldChanged(FieldId id) override;
    void changed(Change c) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMainMenu();
    void buildViewMenu();
    // A page built late takes the zoom on show.
    void applyZoom();
    void buildEditMenu();
    // The pages' objects, each wired to the calculator through the undo steps.
    void buildPages();
    // The Progression and Planner tabs, each building its page when first entered.
    void wireWorkerTabs();

    // Leaving a base field ends its typing step; what leaving does belongs to the same step.
    void leaveBaseField(const FieldExit& exit);
    QString chooseFile(QFileDialog& dialog);
    // Repainting what the calculator holds.
    void showAll();
    // The Clear Reference item, and what shows the reference, follow the comparison.
    void showReference();

    Session session_;
    std::unique_ptr<ui::UndoActions> undoActions_; // destroyed before the session it works on
    std::unique_ptr<TForm3> Form3;
    int changesSent_ = 0;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    ui::ProgressionTab* progressionTab_ = nullptr; // TabSheet3's page
    QWidget* TabSheet4 = nullptr;
    ui::PlannerTab* plannerTab_ = nullptr;             // TabSheet4's page
    std::unique_ptr<ui::CharacterPage> characterPage_; // on TabSheet1
    std::unique_ptr<ui::PopupMenus> popupMenus_;
    std::unique_ptr<ui::ChartPage> chartPage_; // on TabSheet2, built when it is first entered
    std::unique_ptr<ui::Previews> previews_;
    QAction* clearReferenceAction_ = nullptr;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<ui::RecentFiles> recentFiles_;
    std::unique_ptr<ui::WindowZoom> zoom_;
    std::unique_ptr<ui::WindowPlace> place_;
    std::unique_ptr<ui::SheetDocument> document_;
    std::unique_ptr<ui::FileCommands> files_;
};

} // namespace vsc
