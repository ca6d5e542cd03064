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
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/session.h"

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QFileDialog;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QSettings;
class QTabWidget;
class QTimer;
class QWindow;

namespace vsc {

class TForm3;
namespace ui {
class PaperDollView;
class ReferencePanel;
class ZoomStyle;
class PlannerPage;
class ProgressionPage;
class ResetPicture;
class StatusPanels;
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
    QWidget* hoveredPointButton() const { return hoveredButton_; }

    // How a file dialog is run: the default shows it modally and returns the chosen file, or an
    // empty string when cancelled. Tests put their own chooser here.
    using FileChooser = std::function<QString(QFileDialog& dialog)>;
    void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }
    // The two file dialogs, built the first time they are wanted: they cost start-up time and
    // memory that most sessions never use.
    QFileDialog& openDialog();
    QFileDialog& saveDialog();

    // The "Planner" page, built now if it was not yet.
    ui::PlannerPage* plannerPage();
    // The Planner on show, finding the fewest points that one-hit the chart's monster (0..49) with
    // the skill the chart has checked.
    void planOneHit(size_t monster);

    // Where the window keeps what it remembers between sessions (recent files, zoom, where it
    // stood): read at once, written as it changes. Without settings it remembers nothing.
    void useSettings(std::unique_ptr<QSettings> settings);
    // Opens a character file as File > Open does once the file is chosen: one undoable step, a
    // file that cannot be read reported and changing nothing.
    void openFile(const QString& path);
    // A file given from outside the window (the command line, the file manager): opened the same
    // way, but as the start of the history, with nothing to undo before it.
    void openFileFromOutside(const QString& path);
    // The file the sheet came from or was last saved to (empty before the first open or save),
    // and whether the sheet now differs from what that file holds. The title shows both.
    const QString& documentPath() const { return documentPath_; }
    bool isModified() const;
    // View > Zoom In, Zoom Out and Actual Size: the whole window at 100% to 300%.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();
    // File > Open Recent: the last files opened or saved, newest first.
    const QStringList& recentFiles() const { return recentFiles_; }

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
    void rememberFile(const QString& path);
    void forgetFile(const QString& path);
    void showRecentFiles();
    void buildViewMenu();
    void applyZoom();
    void fitWindow(bool toDesign);
    QRect screenRoom() const;
    void keepOnScreen();
    void restoreWindowPlace();
    void saveWindowPlace();
    void buildEditMenu();
    void buildCharacterPage(QWidget* page);
    void buildChartPage(QWidget* page);
    void buildPopupMenus();
    QFileDialog* buildFileDialog(const char* name, int acceptMode);
    void nameControls();
    void orderTabs();
    // The "1 Hit Chart" page is built the first time it is entered: its fifty bars cost start-up
    // time that a session spent on the first page never uses.
    void ensureChartPage();
    // The panel that shows the reference, built when a reference is first pinned or compared.
    ui::ReferencePanel& referencePanel();
    void nameChartControls();
    void orderChartTabs();
    void wireCharacterPage();
    void wireChartPage();
    void wirePreviews();
    void wireProgressionPage();
    void wirePlannerPage();
    // Each chart bar's context menu offers to plan to one-hit its monster.
    void offerPlansOnChart();

    void leaveBaseField(QObject* edit);
    QString chooseFile(QFileDialog& dialog);
    // File > Save: true when the sheet was written.
    bool saveSheet();
    // The sheet now stands for the file at path, as opened or saved.
    void becomeDocument(const QString& path);
    void showDocumentState();
    // Closing with unsaved changes asks first: true when the window may close.
    bool mayClose();
    // What a click of "+" or "-" or a menu's items would change, on a copy of the sheet.
    // pointButtonEvent answers whether the object is one of Button1..8; the event goes on to the
    // button either way.
    bool pointButtonEvent(QObject* watched, QEvent* event);
    void showButtonPreview(QWidget* button);
    // The sheet or the reference changed: the preview under the pointer is worked out again once
    // the event is through.
    void previewAgainSoon();
    void previewMenu(size_t menu);
    // A chart bar taking the focus or a key: the keyboard's way to the bars' hints.
    bool chartBarKey(QObject* watched, QEvent* event);

    // Repainting what the calculator holds.
    void showAll();
    void showField(FieldId id);
    void showBonusPointsColour();
    void showRingPanels();
    void showRingChoices();
    void showBoosters();
    void showHint();
    void rebuildWeaponMenu();
    void showChart();
    // The Clear Reference item, and what shows the reference, follow the comparison.
    void showReference();
    // The paper doll's tooltip: the hint, and the reference's item where it differs.
    void showDollTip();

    Session session_;
    std::unique_ptr<ui::UndoActions> undoActions_; // destroyed before the session it works on
    std::unique_ptr<TForm3> Form3;
    int changesSent_ = 0;
    FileChooser fileChooser_;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    ui::ProgressionPage* progressionPage_ = nullptr; // built when TabSheet3 is first entered
    QWidget* TabSheet4 = nullptr;
    ui::PlannerPage* plannerPage_ = nullptr; // built when TabSheet4 is first entered
    QComboBox* ComboBox1 = nullptr;
    std::array<QLineEdit*, kFieldCount> edits_{}; // by FieldId; none for Character
    std::array<QWidget*, 3> ringPanels_{};
    std::array<QRadioButton*, 12> ringButtons_{};
    std::array<QCheckBox*, 4> boosters_{};
    ui::ResetPicture* Image2 = nullptr;
    ui::PaperDollView* Image1 = nullptr;
    ui::StatusPanels* StatusBar1 = nullptr;
    ui::ReferencePanel* referencePanel_ = nullptr;
    std::optional<Worn> dollPosition_; // the position under the pointer at its last move
    QPointer<QWidget> hoveredButton_;  // the "+" or "-" under the pointer
    QTimer* previewAgain_ = nullptr;
    std::array<QRadioButton*, 4> skillButtons_{};
    std::array<QProgressBar*, 50> bars_{};
    ui::StatusPanels* StatusBar2 = nullptr;
    std::array<QMenu*, 12> popups_{}; // in the order of the option menus, PopupWeapon last
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QAction* clearReferenceAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    int zoom_ = 100;
    ui::ZoomStyle* zoomStyle_ = nullptr;
    QPointer<QWindow> followedHandle_; // whose screen changes the window follows
    QStringList recentFiles_;
    std::unique_ptr<QSettings> settings_;
    // What the document's file holds: the inputs as last opened or saved (at start, the start-up
    // sheet's).
    QString documentPath_;
    std::optional<SheetInputs> savedInputs_;
};

} // namespace vsc
