// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

#include "qtbridge/qt_pictures.h"
#include "rules/characters.h"
#include "ui/about_window.h"
#include "ui/document/build_code_clipboard.h"
#include "ui/document/file_commands.h"
#include "ui/document/recent_files.h"
#include "ui/document/sheet_document.h"
#include "ui/error_display.h"
#include "ui/form_font.h"
#include "ui/paper_doll_view.h"
#include "ui/planner_page.h"
#include "ui/progression_page.h"
#include "ui/reference_panel.h"
#include "ui/reset_picture.h"
#include "ui/zoom/window_place.h"
#include "ui/zoom/window_zoom.h"

namespace vsc {

namespace {
// The working directory, beside the installed program, the installed data folder, the build tree;
// pictures of a kind the core does not read itself go through Qt's reader.
std::shared_ptr<const PictureSource> filesOnDisk() {
    const std::string programDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return std::make_shared<DiskPictures>(DiskPictures::defaultFolders(programDir), qtPictureDecoder);
}

// The one local file a drop brings, if it brings exactly one.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

TForm1::TForm1(std::shared_ptr<const PictureSource> pictures, QWidget* parent)
    : QMainWindow(parent), calc_(std::make_unique<StatCalc>(pictures ? std::move(pictures) : filesOnDisk())) {
    calc_->setDrawingLog(false); // the window never lists the drawings
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(ui::kProgramTitle));
    setFont(ui::formFont());

    buildMainMenu();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Character Stats"));
    PageControl1->addTab(TabSheet2, QStringLiteral("1 Hit Chart"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Progression"));
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Planner"));
    // The pages scroll where the window's screen is too small for them at the zoom on show.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("PageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus); // a click beside the controls leaves the focus where it was
    scroller->setWidget(PageControl1);
    setCentralWidget(scroller);
    // The control that takes the focus is scrolled into view whole (as much of it as the view
    // holds), not only its text cursor.
    connect(qApp, &QApplication::focusChanged, this, [this, scroller](QWidget*, QWidget* now) {
        if (!now || !PageControl1->isAncestorOf(now))
            return;
        const QRect place(now->mapTo(PageControl1, QPoint(0, 0)), now->size());
        scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 2,
                                place.height() / 2 + 2);
    });
    buildCharacterPage(TabSheet1);
    buildPopupMenus();
    nameControls();
    orderTabs();
    wireCharacterPage();
    wireChartPage();
    wirePreviews();
    wireProgressionPage();
    wirePlannerPage();

    place_ = std::make_unique<ui::WindowPlace>(*this, *PageControl1);
    setAcceptDrops(true);

    calc_->setObserver(this);
    showAll();
    document_ = std::make_unique<ui::SheetDocument>(*this, *calc_, [this] { return files_->save(); });
    files_ = std::make_unique<ui::FileCommands>(*this, *calc_, *recentFiles_, *document_);
}

TForm1::~TForm1() {
    // Past this point Qt deletes the widgets, and the field with the focus tells the application
    // that it lost it: that must not reach this window, half gone by then.
    disconnect(qApp, nullptr, this, nullptr);
    calc_->setObserver(nullptr);
    ui::guarded([this] { place_->save(); });
}

// Where the window keeps what it remembers between sessions.
void TForm1::useSettings(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    recentFiles_->useSettings(*settings_);
    zoom_->useSettings(*settings_);
    place_->restore(*settings_);
}

void TForm1::buildMainMenu() {
    // Every menu and item has its mnemonic (the caption shown is the same, the letter underlined),
    // and the platform's standard keys where it has them.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    QAction* open = file->addAction(QStringLiteral("&Open"));
    open->setObjectName(QStringLiteral("Open1"));
    open->setShortcut(QKeySequence::Open);
    recentFiles_ = std::make_unique<ui::RecentFiles>(
        *file, [this](const QString& path) { ui::guarded([this, &path] { openFile(path); }); });
    QAction* save = file->addAction(QStringLiteral("&Save"));
    save->setObjectName(QStringLiteral("Save1"));
    save->setShortcut(QKeySequence::Save);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    // Ctrl+Q where the platform names no key of its own for quitting.
    exit->setShortcut(QKeySequence(QKeySequence::Quit).isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                                                 : QKeySequence(QKeySequence::Quit));
    buildEditMenu();
    buildViewMenu();
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction* about = help->addAction(QStringLiteral("A&bout"));
    about->setObjectName(QStringLiteral("About1"));
    about->setShortcut(QKeySequence::HelpContents);

    connect(open, &QAction::triggered, this, [this] { ui::guarded([this] { Open1Click(); }); });
    connect(save, &QAction::triggered, this, [this] { ui::guarded([this] { Save1Click(); }); });
    connect(exit, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(about, &QAction::triggered, this, [this] { About1Click(); });
}

// The View menu's zoom scales the pages as they stand, and the window fits their new size.
void TForm1::buildViewMenu() {
    ui::WindowZoom::Hooks hooks;
    hooks.prepare = [this](double factor) {
        // The chart page and the reference panel, if not built yet, are built at the design's size
        // and zoomed with the rest: the window leaves 100% with the design's font still set.
        if (factor != 1) {
            ensureChartPage();
            referencePanel();
        }
        for (QWidget* page : {TabSheet1, TabSheet2})
            ui::WindowZoom::markPlacedByHand(page);
        for (QWidget* panel : ringPanels_)
            ui::WindowZoom::markPlacedByHand(panel);
        if (QWidget* skills = TabSheet2->findChild<QWidget*>(QStringLiteral("Panel4")))
            ui::WindowZoom::markPlacedByHand(skills);
    };
    hooks.scalePictures = [this](double factor) {
        Image1->setScale(factor);
        Image2->setScale(factor);
    };
    hooks.fit = [this](double factor, bool resize) { place_->fitAt(factor, resize); };
    zoom_ = std::make_unique<ui::WindowZoom>(*this, std::move(hooks));
}

void TForm1::applyZoom() { zoom_->apply(); }

void TForm1::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // "Edit1" and the next numbers name the sheet's fields.
    edit->setObjectName(QStringLiteral("EditMenu1"));
    buildUndoItems(edit);
    const auto item = [this, edit](const char* name, const char* text, void (TForm1::*handler)()) {
        QAction* action = edit->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    // The field's own Ctrl+C and Ctrl+V stay the field's: the codes take Shift as well.
    item("CopyCode1", "&Copy Build Code", &TForm1::copyBuildCode)
        ->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    item("PasteCode1", "&Paste Build Code", &TForm1::pasteBuildCode)
        ->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    edit->addSeparator()->setObjectName(QStringLiteral("N2"));
    item("Pin1", "P&in as Reference", &TForm1::pinReference);
    item("CompareFile1", "Compare with &File...", &TForm1::compareWithFile);
    item("CompareCode1", "Compare with &Build Code", &TForm1::compareWithBuildCode);
    clearReferenceAction_ = item("ClearReference1", "C&lear Reference", &TForm1::clearReference);
    clearReferenceAction_->setEnabled(false); // the window opens without a reference
}

// --- The File and Edit menus' commands ---

void TForm1::Open1Click() {
    const QString path = files_->chooseFile(files_->openDialog());
    if (!path.isEmpty())
        openFile(path);
}

void TForm1::openFile(const QString& path) {
    files_->open(path, [this](const std::function<void()>& read) { userStep(read); });
}

void TForm1::openFileFromOutside(const QString& path) {
    endTyping();
    files_->open(
        path, [](const std::function<void()>& read) { ui::guarded(read); },
        [this] {
            history_.clear(); // the file starts the history: nothing to undo before it
            showUndoState();
        });
}

void TForm1::Save1Click() { files_->save(); }

// The progression page's export runs its dialog as the file commands run theirs.
QString TForm1::chooseFile(QFileDialog& dialog) { return files_->chooseFile(dialog); }

void TForm1::Exit1Click() { close(); }

void TForm1::copyBuildCode() { ui::copyBuildCode(calc_->build()); }

// All or nothing: a text that is not a code changes nothing; a code goes in as one event.
void TForm1::pasteBuildCode() {
    if (const std::optional<SheetBuild> build = ui::pastedBuild())
        userStep([this, &build] { calc_->applyBuild(*build); });
}

void TForm1::pinReference() {
    comparison_.pin(*calc_);
    showReference();
}

// A file that cannot be read leaves the reference as it was.
void TForm1::compareWithFile() {
    if (const std::optional<SheetInputs> inputs = files_->chooseSheetToCompare()) {
        comparison_.pinOpened(*inputs);
        showReference();
    }
}

void TForm1::compareWithBuildCode() {
    if (const std::optional<SheetBuild> build = ui::pastedBuild()) {
        comparison_.pinPasted(*build);
        showReference();
    }
}

void TForm1::clearReference() {
    comparison_.clear();
    showReference();
}

void TForm1::showReference() {
    clearReferenceAction_->setEnabled(comparison_.reference().has_value());
    referencePanel().showComparison(comparison_, *calc_);
    showDollTip();
    previewAgainSoon();
}

TForm3* TForm1::aboutWindow() {
    if (!Form3)
        Form3 = std::make_unique<TForm3>();
    return Form3.get();
}

void TForm1::About1Click() {
    TForm3* about = aboutWindow();
    if (about->isVisible())
        return;
    about->show();
    about->raise();
    about->activateWindow();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A place that does not fit the screen (the usual place on a small screen) comes within it,
    // again once the window is up and its frame known.
    if (!event->spontaneous()) {
        place_->shown();
        ui::guarded([this] { calc_->FormShow(); });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool close = true;
    ui::guarded([&] {
        endTyping();
        close = document_->mayClose();
    });
    if (!close) {
        event->ignore();
        return;
    }
    if (Form3)
        Form3->hide();
    QMainWindow::closeEvent(event);
}

// A file dropped on the window opens as File > Open opens it.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    ui::guarded([this, &path] { openFile(path); });
}

// --- Repainting what the calculator holds ---

void TForm1::fieldChanged(FieldId id) {
    showField(id);
    if (comparison_.reference() &&
        std::find(kComparedFields.begin(), kComparedFields.end(), id) != kComparedFields.end())
        referencePanel().showComparison(comparison_, *calc_);
    if (progressionPage_)
        progressionPage_->sheetChanged();
    if (plannerPage_)
        plannerPage_->sheetChanged();
    previewAgainSoon();
}

void TForm1::changed(Change c) {
    if (progressionPage_)
        progressionPage_->sheetChanged();
    if (plannerPage_)
        plannerPage_->sheetChanged();
    previewAgainSoon();
    switch (c) {
    case Change::PaperDoll: Image1->update(); break;
    case Change::BonusPointsRed: showBonusPointsColour(); break;
    case Change::RingPanels: showRingPanels(); break;
    case Change::RingChoices: showRingChoices(); break;
    case Change::Boosters: showBoosters(); break;
    case Change::Hint: showHint(); break;
    case Change::WeaponMenu: rebuildWeaponMenu(); break;
    case Change::Chart: showChart(); break;
    case Change::WornFlags:
    case Change::Options: break; // shown only through the picture and the figures
    }
}

void TForm1::showAll() {
    for (const FieldInfo& f : fieldTable())
        showField(f.id);
    showBonusPointsColour();
    showRingPanels();
    showRingChoices();
    showBoosters();
    showHint();
    rebuildWeaponMenu();
    showChart();
}

// The calculator's write shows in the widget without coming back as the user's change.
void TForm1::showField(FieldId id) {
    const std::string& held = calc_->text(id);
    const QString text = QString::fromLatin1(held);
    if (id == FieldId::Character) {
        const QSignalBlocker block(ComboBox1);
        if (ComboBox1->currentText() != text)
            ComboBox1->setEditText(text);
        // The list's current item is the character the text names (in any letter case), so that
        // the list opens on it and Down goes on from it. Choosing the item puts the item's own
        // text into the box: the text goes back to what the calculator holds, and the caret to
        // where it was. A text that names no one leaves the list where it was.
        const int row = characterIdFor(held) - 1;
        if (row >= 0 && ComboBox1->currentIndex() != row) {
            QLineEdit* line = ComboBox1->lineEdit();
            const int caret = line->cursorPosition();
            ComboBox1->setCurrentIndex(row);
            if (ComboBox1->currentText() != text) {
                ComboBox1->setEditText(text);
                line->setCursorPosition(caret);
            }
        }
        return;
    }
    QLineEdit* edit = edits_[index(id)];
    if (edit && edit->text() != text) {
        const QSignalBlocker block(edit);
        edit->setText(text);
    }
}

} // namespace vsc
