// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>

#include "engine/wiring.h"
#include "qtbridge/qt_pictures.h"
#include "ui/about_window.h"
#include "ui/character_page.h"
#include "ui/chart_page.h"
#include "ui/error_display.h"
#include "ui/form_font.h"
#include "ui/paper_doll_view.h"
#include "ui/planner_tab.h"
#include "ui/popup_menus.h"
#include "ui/previews.h"
#include "ui/progression_tab.h"
#include "ui/reference_panel.h"

namespace vsc {

namespace {
// The working directory, beside the installed program, the installed data folder, the build tree;
// pictures of a kind the core does not read itself go through Qt's reader.
std::shared_ptr<const PictureSource> filesOnDisk() {
    const std::string programDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return std::make_shared<DiskPictures>(DiskPictures::defaultFolders(programDir), qtPictureDecoder);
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
    buildPages();
    wireWorkerTabs();

    // The outer 744 x 528 of the classic desktop, less its frame.
    resize(736, 494);
    move(205, 120);
    fitWindow(false);
    setAcceptDrops(true);

    calc_->setObserver(this);
    showAll();
    becomeDocument(QString());
}

TForm1::~TForm1() {
    // Past this point Qt deletes the widgets, and the field with the focus tells the application
    // that it lost it: that must not reach this window, half gone by then.
    disconnect(qApp, nullptr, this, nullptr);
    if (followedHandle_) // the window's handle goes with the widgets, leaving its screen
        disconnect(followedHandle_, nullptr, this, nullptr);
    calc_->setObserver(nullptr);
    ui::guarded([this] { saveWindowPlace(); });
}

void TForm1::buildPages() {
    const ui::UserStep step = [this](const std::function<void()>& handler) { userStep(handler); };
    characterPage_ = std::make_unique<ui::CharacterPage>(
        *TabSheet1, calc(), comparison(),
        ui::CharacterPage::Hooks{
            .step = step,
            .type = [this](FieldId id, const QString& text) { sendText(id, text); },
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
    if (undoKeyInField(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::leaveBaseField(const FieldExit& exit) {
    if (typingField_ == exit.field) {
        ui::guarded([this, h = exit.handler] { (calc().*h)(); });
        endTyping();
    } else {
        userStep([this, h = exit.handler] { (calc().*h)(); });
    }
}

void TForm1::wireWorkerTabs() {
    progressionTab_ = new ui::ProgressionTab(
        PageControl1, TabSheet3, *calc_, [this](QFileDialog& dialog) { return chooseFile(dialog); },
        [this](int level) {
            ++changesSent_;
            userStep([this, level] { calc_->typeText(FieldId::Level, std::to_string(level)); });
        },
        [this] { applyZoom(); }, this);
    plannerTab_ = new ui::PlannerTab(
        PageControl1, TabSheet4, *calc_,
        [this](const PlanCandidate& candidate, bool typeLevel) {
            ++changesSent_;
            userStep([this, &candidate, typeLevel] { applyCandidate(*calc_, candidate, typeLevel); });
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
    recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("OpenRecent1"));
    showRecentFiles();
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

void TForm1::Exit1Click() { close(); }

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
        fitWindow(false);
        QMetaObject::invokeMethod(
            this, [this] { fitWindow(false); }, Qt::QueuedConnection);
        // Moved to another screen, the window keeps within that one.
        if (QWindow* handle = windowHandle(); handle && handle != followedHandle_) {
            followedHandle_ = handle;
            connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
                if (screen)
                    fitWindow(false);
            });
        }
    }
    if (!event->spontaneous())
        ui::guarded([this] { calc_->FormShow(); });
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
