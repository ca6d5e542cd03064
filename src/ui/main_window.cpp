// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

#include "engine/wiring.h"
#include "qtbridge/qt_pictures.h"
#include "ui/about_window.h"
#include "ui/character_page.h"
#include "ui/chart_page.h"
#include "ui/document/build_code_clipboard.h"
#include "ui/document/file_commands.h"
#include "ui/document/recent_files.h"
#include "ui/document/sheet_document.h"
#include "ui/error_display.h"
#include "ui/form_font.h"
#include "ui/paper_doll_view.h"
#include "ui/planner_tab.h"
#include "ui/popup_menus.h"
#include "ui/previews.h"
#include "ui/progression_tab.h"
#include "ui/reference_panel.h"
#include "ui/reset_picture.h"
#include "ui/undo_actions.h"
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
    : QMainWindow(parent), session_(pictures ? std::move(pictures) : filesOnDisk(),
                                    [](const std::function<void()>& handler) { ui::guarded(handler); }) {
    calc().setDrawingLog(false); // the window never lists the drawings
    // The title and the Edit menu's Undo and Redo follow each event of the session.
    session_.whenChanged([this] {
        if (document_)
            document_->showState();
        if (undoActions_)
            undoActions_->showState();
    });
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
    buildPages();
    wireWorkerTabs();

    place_ = std::make_unique<ui::WindowPlace>(*this, *PageControl1);
    setAcceptDrops(true);

    calc().setObserver(this);
    showAll();
    document_ = std::make_unique<ui::SheetDocument>(*this, calc(), [this] { return files_->save(); });
    files_ = std::make_unique<ui::FileCommands>(*this, calc(), *recentFiles_, *document_);
    files_->setNotice([this](const QString& text) {
        // The bar is made by the first save that has something to say.
        if (text.isEmpty() && !findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            return;
        const bool made = !findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        statusBar()->show();
        statusBar()->showMessage(text);
        if (made)
            place_->fit(); // the pages keep their room above it
    });
}

TForm1::~TForm1() {
    // Past this point Qt deletes the widgets, and the field with the focus tells the application
    // that it lost it: that must not reach this window, half gone by then.
    disconnect(qApp, nullptr, this, nullptr);
    calc().setObserver(nullptr);
    ui::guarded([this] { place_->save(); });
}

// Where the window keeps what it remembers between sessions.
void TForm1::useSettings(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    recentFiles_->useSettings(*settings_);
    zoom_->useSettings(*settings_);
    place_->restore(*settings_);
}

void TForm1::buildPages() {
    const ui::UserStep step = [this](const std::function<void()>& handler) { session_.step(handler); };
    characterPage_ = std::make_unique<ui::CharacterPage>(
        *TabSheet1, calc(), comparison(),
        ui::CharacterPage::Hooks{
            .step = step,
            .type =
                [this](FieldId id, const QString& text) {
                    ++changesSent_;
                    session_.type(id, text.toLatin1().toStdString());
                },
            .leave = [this](const FieldExit& exit) { leaveBaseField(exit); },
            .menu =
                [this](std::string_view name) { return popupMenus_ ? popupMenus_->named(name) : nullptr; },
            .hintShown =
                [this] {
                    if (previews_)
                        previews_->showHovered();
                },
        });
    popupMenus_ = std::make_unique<ui::PopupMenus>(*this, calc(), step);
    // A field's own undo keys go to Edit > Undo and Edit > Redo.
    for (QWidget* control : characterPage_->typingControls())
        control->installEventFilter(this);
    chartPage_ = std::make_unique<ui::ChartPage>(
        *TabSheet2, calc(), step, [this] { plannerTab_->offerPlansOn(chartPage_->bars(), this); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (PageControl1->widget(page) == TabSheet2)
            chartPage_->enter();
    });
    previews_ = std::make_unique<ui::Previews>(calc(), comparison(), characterPage_->pointButtons(),
                                               characterPage_->status(), *popupMenus_);
}

QMenu* TForm1::popupMenu(const std::string& name) const { return popupMenus_->named(name); }

QWidget* TForm1::hoveredPointButton() const { return previews_->hovered(); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (ui::undoKeyInField(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::leaveBaseField(const FieldExit& exit) {
    session_.leave(exit.field, [this, h = exit.handler] { (calc().*h)(); });
}

void TForm1::wireWorkerTabs() {
    progressionTab_ = new ui::ProgressionTab(
        PageControl1, TabSheet3, calc(), comparison(),
        [this](QFileDialog& dialog) { return chooseFile(dialog); },
        [this](int level) {
            ++changesSent_;
            session_.step([this, level] { calc().typeText(FieldId::Level, std::to_string(level)); });
        },
        [this] { applyZoom(); }, this);
    plannerTab_ = new ui::PlannerTab(
        PageControl1, TabSheet4, calc(),
        [this](const PlanCandidate& candidate, bool typeLevel) {
            ++changesSent_;
            session_.step([this, &candidate, typeLevel] { applyCandidate(calc(), candidate, typeLevel); });
        },
        [this] { applyZoom(); }, this);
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
            chartPage_->ensureBuilt();
            characterPage_->referencePanel();
        }
        for (QWidget* page : {TabSheet1, TabSheet2})
            ui::WindowZoom::markPlacedByHand(page);
        for (QWidget* panel : characterPage_->ringPanels())
            ui::WindowZoom::markPlacedByHand(panel);
        if (QWidget* skills = TabSheet2->findChild<QWidget*>(QStringLiteral("Panel4")))
            ui::WindowZoom::markPlacedByHand(skills);
    };
    hooks.scalePictures = [this](double factor) {
        characterPage_->paperDoll()->setScale(factor);
        characterPage_->resetPicture()->setScale(factor);
    };
    hooks.fit = [this](double factor, bool resize) { place_->fitAt(factor, resize); };
    zoom_ = std::make_unique<ui::WindowZoom>(*this, std::move(hooks));
}

void TForm1::applyZoom() { zoom_->apply(); }

void TForm1::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // "Edit1" and the next numbers name the sheet's fields.
    edit->setObjectName(QStringLiteral("EditMenu1"));
    undoActions_ = std::make_unique<ui::UndoActions>(
        session_, edit, this, [this](FieldId id) { return characterPage_->fieldControl(id); });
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
    files_->open(path, [this](const std::function<void()>& read) { session_.step(read); });
}

void TForm1::openFileFromOutside(const QString& path) {
    // The file starts the history: nothing to undo before it.
    files_->open(path, [this](const std::function<void()>& read) { session_.startWith(read); });
}

void TForm1::Save1Click() { files_->save(); }

// The progression page's export runs its dialog as the file commands run theirs.
QString TForm1::chooseFile(QFileDialog& dialog) { return files_->chooseFile(dialog); }

void TForm1::Exit1Click() { close(); }

void TForm1::copyBuildCode() { ui::copyBuildCode(calc().build()); }

// All or nothing: a text that is not a code changes nothing; a code goes in as one event.
void TForm1::pasteBuildCode() {
    if (const std::optional<SheetBuild> build = ui::pastedBuild())
        session_.step([this, &build] { calc().applyBuild(*build); });
}

void TForm1::pinReference() {
    session_.pin();
    showReference();
}

// A file that cannot be read leaves the reference as it was.
void TForm1::compareWithFile() {
    if (const std::optional<SheetInputs> inputs = files_->chooseSheetToCompare()) {
        session_.pinOpened(*inputs);
        showReference();
    }
}

void TForm1::compareWithBuildCode() {
    if (const std::optional<SheetBuild> build = ui::pastedBuild()) {
        session_.pinPasted(*build);
        showReference();
    }
}

void TForm1::clearReference() {
    session_.clearReference();
    showReference();
}

void TForm1::showReference() {
    clearReferenceAction_->setEnabled(comparison().reference().has_value());
    characterPage_->referencePanel().showComparison(comparison(), calc());
    characterPage_->showDollTip();
    previews_->againSoon();
    progressionTab_->sheetChanged(); // the route starts at the reference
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
        ui::guarded([this] { calc().FormShow(); });
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool close = true;
    ui::guarded([&] {
        session_.endTyping();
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
    characterPage_->showField(id);
    if (comparison().reference() &&
        std::find(kComparedFields.begin(), kComparedFields.end(), id) != kComparedFields.end())
        characterPage_->referencePanel().showComparison(comparison(), calc());
    progressionTab_->sheetChanged();
    plannerTab_->sheetChanged();
    previews_->againSoon();
}

void TForm1::changed(Change c) {
    progressionTab_->sheetChanged();
    plannerTab_->sheetChanged();
    previews_->againSoon();
    switch (c) {
    case Change::PaperDoll: characterPage_->paperDoll()->update(); break;
    case Change::BonusPointsRed: characterPage_->showBonusPointsColour(); break;
    case Change::RingPanels: characterPage_->showRingPanels(); break;
    case Change::RingChoices: characterPage_->showRingChoices(); break;
    case Change::Boosters: characterPage_->showBoosters(); break;
    case Change::Hint: characterPage_->showHint(); break;
    case Change::WeaponMenu: popupMenus_->rebuildWeaponMenu(); break;
    case Change::Chart: chartPage_->showChart(); break;
    case Change::WornFlags:
    case Change::Options: break; // shown only through the picture and the figures
    }
}

void TForm1::showAll() {
    for (const FieldInfo& f : fieldTable())
        characterPage_->showField(f.id);
    characterPage_->showBonusPointsColour();
    characterPage_->showRingPanels();
    characterPage_->showRingChoices();
    characterPage_->showBoosters();
    characterPage_->showHint();
    popupMenus_->rebuildWeaponMenu();
    chartPage_->showChart();
}

} // namespace vsc
