// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>

#include "qtbridge/qt_pictures.h"
#include "rules/characters.h"
#include "ui/about_window.h"
#include "ui/error_display.h"
#include "ui/form_font.h"
#include "ui/paper_doll_view.h"
#include "ui/planner_page.h"
#include "ui/progression_page.h"
#include "ui/reference_panel.h"
#include "ui/undo_actions.h"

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
    : QMainWindow(parent), session_(pictures ? std::move(pictures) : filesOnDisk(),
                                    [](const std::function<void()>& handler) { ui::guarded(handler); }) {
    calc().setDrawingLog(false); // the window never lists the drawings
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(ui::kProgramTitle));
    setFont(ui::formFont());

    buildMainMenu();
    // The title and the Edit menu's Undo and Redo follow each event of the session.
    session_.whenChanged([this] {
        if (savedInputs_)
            showDocumentState();
        if (undoActions_)
            undoActions_->showState();
    });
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

    // The outer 744 x 528 of the classic desktop, less its frame.
    resize(736, 494);
    move(205, 120);
    fitWindow(false);
    setAcceptDrops(true);

    calc().setObserver(this);
    showAll();
    becomeDocument(QString());
}

TForm1::~TForm1() {
    // Past this point Qt deletes the widgets, and the field with the focus tells the application
    // that it lost it: that must not reach this window, half gone by then.
    disconnect(qApp, nullptr, this, nullptr);
    if (followedHandle_) // the window's handle goes with the widgets, leaving its screen
        disconnect(followedHandle_, nullptr, this, nullptr);
    calc().setObserver(nullptr);
    ui::guarded([this] { saveWindowPlace(); });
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
        ui::guarded([this] { calc().FormShow(); });
}

// --- Repainting what the calculator holds ---

void TForm1::fieldChanged(FieldId id) {
    showField(id);
    if (comparison().reference() &&
        std::find(kComparedFields.begin(), kComparedFields.end(), id) != kComparedFields.end())
        referencePanel().showComparison(comparison(), calc());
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
    const std::string& held = calc().text(id);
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
