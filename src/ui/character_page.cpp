// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/character_page.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/doll_clicks.h"
#include "rules/characters.h"
#include "ui/accessibility.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/paper_doll_view.h"
#include "ui/plain_text.h"
#include "ui/reference_panel.h"
#include "ui/reset_picture.h"
#include "ui/status_panels.h"
#include "ui/whole_text.h"

namespace vsc::ui {

namespace {

// Builds the page of character controls from tables of fixed places and keeps it in step with the
// calculator. createLayout makes the widgets and stores them in arrays by field or number;
// connectLayout then sends what the user does through hooks_ to the calculator. The show functions
// go the other way, copying the calculator's state into the widgets. They must not set off the
// typing handlers again, so they block signals where setting a text would.
struct LabelAt {
    const char* text;
    int x, y;
};

// "Neckace" is the page's own spelling.
constexpr LabelAt kLabels[] = {
    {"Character", 8, 8},        {"LVL", 128, 16},      {"BP", 208, 16},         {"Power Pellets", 160, 40},
    {"Base Stats", 8, 136},     {"Neckace", 8, 184},   {"Ring 1", 8, 216},      {"Ring 2", 8, 248},
    {"Ring 3", 8, 280},         {"Boosters", 8, 304},  {"Total Stats", 8, 344}, {"Weight", 8, 368},
    {"Attack", 320, 328},       {"Defence", 384, 328}, {"HP", 448, 328},        {"MP", 504, 328},
    {"Magic Attack", 254, 372},
};

// The four attribute columns and the rows that repeat their heads.
constexpr int kColumns[] = {64, 128, 192, 256};
// In the order of kColumns; createLayout pairs the two by index.
constexpr const char* kColumnHeads[] = {"Strength", "Spirit", "Dex", "Power"};
// The y of each row of heads; the four heads are repeated at all three.
constexpr int kHeadRows[] = {64, 168, 328};

// One edit field's place. The height is not here, as createLayout gives them all 21.
struct EditAt {
    FieldId field;
    int x, y, width;
};

// Character has no entry, being a combo box. The order here is also the order in which
// typingControls lists the edits.
constexpr EditAt kEdits[] = {
    {FieldId::Level, 152, 16, 49},        {FieldId::BonusPointsLeft, 232, 16, 57},
    {FieldId::PowerPellets, 232, 40, 57}, {FieldId::AllocStr, 64, 80, 49},
    {FieldId::AllocSpr, 128, 80, 49},     {FieldId::AllocDex, 192, 80, 49},
    {FieldId::AllocPow, 256, 80, 49},     {FieldId::BaseStr, 64, 136, 49},
    {FieldId::BaseSpr, 128, 136, 49},     {FieldId::BaseDex, 192, 136, 49},
    {FieldId::BasePow, 256, 136, 49},     {FieldId::NecklaceStr, 64, 184, 49},
    {FieldId::NecklaceSpr, 128, 184, 49}, {FieldId::NecklaceDex, 192, 184, 49},
    {FieldId::NecklacePow, 256, 184, 49}, {FieldId::TotalStr, 64, 344, 49},
    {FieldId::TotalSpr, 128, 344, 49},    {FieldId::TotalDex, 192, 344, 49},
    {FieldId::TotalPow, 256, 344, 49},    {FieldId::Weight, 64, 368, 49},
    {FieldId::Attack, 320, 343, 49},      {FieldId::Defence, 384, 343, 49},
    {FieldId::HP, 448, 343, 49},          {FieldId::MP, 504, 343, 49},
    {FieldId::MagicAttack, 320, 367, 49},
};

// Button1..8 ("+" and "-" under each attribute), in their number order.
constexpr QPoint kButtonPlaces[] = {{64, 104},  {88, 104},  {128, 104}, {152, 104},
                                    {192, 104}, {216, 104}, {256, 104}, {280, 104}};

// Counted from the page's left edge, unlike kRingButtonX.
constexpr int kBoosterX[] = {72, 128, 192, 256};
constexpr int kRingPanelY[] = {208, 240, 272};
// Counted from the ring panel's left edge, which is at 64: the first button stands at 64 + 16 = 80
// on the page, 16 right of its column's 64, and the other three keep the same distance from
// theirs.
constexpr int kRingButtonX[] = {16, 80, 144, 208};

// The control's name in the field table doubles as the widget's object name, by which the naming
// and tab order functions find it.
QString controlName(FieldId id) { return latin1(fieldInfo(id).control); }

// Buttons other than right and middle, such as a mouse's side buttons, count as left.
MouseButton coreButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

} // namespace

CharacterPage::CharacterPage(QWidget& page, StatCalc& calc, const Comparison& comparison, Hooks hooks)
    : page_(page), calc_(calc), comparison_(comparison), hooks_(std::move(hooks)) {
    // The order matters: naming and tab order look the widgets up by object name, so these must
    // exist first. Signals are connected last, so that filling the character list, which changes
    // the box's text, is not taken for typing.
    createLayout();
    nameCharacterControls(page_);
    orderCharacterTabs(page_);
    connectLayout();
}

// Meant to run once, from the constructor. The widgets are children of the page, directly or
// through a ring panel, so Qt deletes them with it and the members are plain pointers.
void CharacterPage::createLayout() {
    QWidget* page = &page_;
    // Labels first, so that an edit field lies over a label that runs long.
    for (const LabelAt& l : kLabels) {
        auto* label = new QLabel(QString::fromLatin1(l.text), page);
        label->move(l.x, l.y);
        label->adjustSize();
    }
    for (int row : kHeadRows)
        for (int c = 0; c < 4; ++c) {
            auto* head = new QLabel(QString::fromLatin1(kColumnHeads[c]), page);
            head->move(kColumns[c], row);
            head->adjustSize();
        }

    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(controlName(FieldId::Character));
    ComboBox1->setEditable(true);
    // Enter on a typed text must not add it to the list: showField counts on the rows being those
    // of the character table.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr); // typing a name's first letters must not complete it
    // Row n holds the table's entry n, counted from 0; showField finds the row as the character's
    // id less one.
    for (const CharacterInfo& c : characterTable())
        ComboBox1->addItem(latin1(c.name));
    ComboBox1->setGeometry(8, 24, 113, 21);

    for (const EditAt& e : kEdits) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(controlName(e.field));
        edit->setGeometry(e.x, e.y, e.width, 21);
        // Fields that only show a result are disabled, so the user cannot type into them.
        edit->setEnabled(!fieldInfo(e.field).displayOnly);
        keepTextWhole(edit);
        // Stored by field and not by place in kEdits, so that the rest of the class can reach an
        // edit from its FieldId.
        edits_[index(e.field)] = edit;
    }

    Image2 = new ResetPicture(page);
    Image2->setObjectName(latin1(kResetPicture.name));
    Image2->setGeometry(24, 72, 33, 41);

    for (const ClickControl& c : kClickControls) {
        if (c.kind != ControlKind::Button || c.number < 1)
            continue; // the reset picture is built above
        auto* button = new QPushButton(latin1(c.caption), page);
        button->setObjectName(latin1(c.name));
        // Button numbers start at 1, the places and the array at 0.
        button->setGeometry(QRect(kButtonPlaces[c.number - 1], QSize(25, 25)));
        pointButtons_[static_cast<size_t>(c.number - 1)] = button;
    }

    for (int p = 0; p < 3; ++p) {
        auto* panel = new QWidget(page);
        panel->setObjectName(QStringLiteral("Panel%1").arg(p + 1));
        panel->setGeometry(64, kRingPanelY[p], 241, 17);
        ringPanels_[static_cast<size_t>(p)] = panel;
        for (int b = 0; b < 4; ++b) {
            // The numbers run on through the three panels: p = 1, b = 2 gives 1 * 4 + 2 + 1 = 7,
            // the third choice of ring 2. showRingChoices works it back.
            const int number = p * 4 + b + 1;
            // The panel must be the parent: radio buttons exclude one another among siblings, so
            // children of the page itself would allow one choice for all three rings together.
            auto* radio = new QRadioButton(panel);
            radio->setObjectName(latin1(clickControl(ControlKind::RingButton, number).name));
            radio->setGeometry(kRingButtonX[b], 0, 25, 17);
            ringButtons_[static_cast<size_t>(number - 1)] = radio;
        }
    }

    for (int b = 0; b < 4; ++b) {
        auto* box = new QCheckBox(latin1(boosterControl(b + 1).caption), page);
        box->setObjectName(latin1(boosterControl(b + 1).name));
        // The first box is narrower because the next one is close: 72 + 55 = 127 ends just before
        // 128, where a width of 60 would reach 132.
        box->setGeometry(kBoosterX[b], 304, b == 0 ? 55 : 60, 17);
        boosters_[static_cast<size_t>(b)] = box;
    }

    // The view is handed the address of the calculator's own doll, not a doll made for the page.
    Image1 = new PaperDollView(&calc_.paperDoll(), page);
    Image1->setObjectName(latin1(kPaperDollName));
    Image1->move(320, 8);

    // The status bar keeps to the foot of the page, across its width.
    StatusBar1 = new StatusPanels({100, 80, 80, 80, 80, 80, 80}, page);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The status bar is the only widget in this layout, below a stretch that takes the spare
    // height. The others keep the places set above, since a layout moves only what was added to
    // it.
    auto* foot = new QVBoxLayout(page);
    foot->setContentsMargins(0, 0, 0, 0);
    foot->addStretch(1);
    foot->addWidget(StatusBar1);
}

// The combo box stands for Character, which has no edit in edits_.
QWidget* CharacterPage::fieldControl(FieldId id) const {
    if (id == FieldId::Character)
        return ComboBox1;
    return edits_[index(id)];
}

// The combo box is listed together with its inner line edit, which is a widget of its own.
std::vector<QWidget*> CharacterPage::typingControls() const {
    std::vector<QWidget*> controls;
    for (const EditAt& e : kEdits)
        controls.push_back(edits_[index(e.field)]);
    controls.push_back(ComboBox1);
    controls.push_back(ComboBox1->lineEdit());
    return controls;
}

// The panel is made at the first call and hidden; later calls return the same one. Showing it is
// left to the caller.
ReferencePanel& CharacterPage::referencePanel() {
    if (!referencePanel_) {
        // The reference, while there is one, in the free room right of the paper doll.
        referencePanel_ = new ReferencePanel(&page_);
        referencePanel_->setGeometry(560, 8, 168, 315);
        referencePanel_->hide();
    }
    return *referencePanel_;
}

// The step, type and leave hooks are called without a test, so the page needs them set; hintShown
// and menu may be empty. The lambdas take n by value because they run long after the loop has
// ended.
void CharacterPage::connectLayout() {
    for (size_t n = 0; n < pointButtons_.size(); ++n)
        connect(pointButtons_[n], &QPushButton::clicked, this, [this, n] {
            hooks_.step(
                [this, n] { click(calc_, clickControl(ControlKind::Button, static_cast<int>(n + 1))); });
        });
    // This signal comes for typed text and for a choice from the list alike, so one handler serves
    // both.
    connect(ComboBox1, &QComboBox::editTextChanged, this,
            [this](const QString& text) { hooks_.type(FieldId::Character, text); });
    for (const EditAt& e : kEdits) {
        QLineEdit* edit = edits_[index(e.field)];
        // textChanged is also sent when the program sets a text, which is why showField blocks the
        // edit's signals.
        connect(edit, &QLineEdit::textChanged, this,
                [this, id = e.field](const QString& text) { hooks_.type(id, text); });
    }
    for (const FieldExit& b : kFieldExits) {
        QLineEdit* edit = edits_[index(b.field)];
        // Enter counts as leaving the field though the focus stays in it; the event filter sees to
        // the focus really going.
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { leaveField(edit); });
        edit->installEventFilter(this);
    }
    connect(Image2, &QAbstractButton::clicked, this,
            [this] { hooks_.step([this] { calc_.Image2Click(); }); });
    // clicked is not sent by setChecked, so showRingChoices and showBoosters can set the buttons
    // without coming back here.
    for (int n = 1; n <= 12; ++n)
        connect(ringButtons_[static_cast<size_t>(n - 1)], &QRadioButton::clicked, this, [this, n] {
            hooks_.step([this, n] { calc_.clickRingButton(n); });
            showRingChoices(); // the calculator's choice stands, whatever the widget did
        });
    for (int n = 1; n <= 4; ++n)
        connect(boosters_[static_cast<size_t>(n - 1)], &QCheckBox::clicked, this, [this, n] {
            hooks_.step([this, n] { calc_.clickBooster(n); });
            showBoosters();
        });
    connect(Image1, &PaperDollView::mouseMoved, this, [this](int x, int y) {
        // Set before the calculator is told, since showDollTip picks the reference's item by this
        // position.
        dollPosition_ = positionAt(x, y);
        guarded([this, x, y] { calc_.Image1MouseMove(x, y); });
        showDollTip(); // the hint may stand while the position under it changes
    });
    connect(Image1, &PaperDollView::mouseReleased, this, [this](Qt::MouseButton b, int x, int y) {
        hooks_.step([this, b, x, y] { calc_.Image1MouseUp(coreButton(b), x, y); });
    });
}

// A base field that was left turns its typed base into an allocation.
void CharacterPage::leaveField(QObject* edit) {
    // Finds the exit by its widget; an object that is not the edit of one of kFieldExits does
    // nothing.
    for (const FieldExit& b : kFieldExits)
        if (edits_[index(b.field)] == edit)
            hooks_.leave(b);
}

// Only watches: QObject's filter returns false, so the edit still gets its own focus event.
bool CharacterPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Opening a menu or switching to another program does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Other reasons, such as Tab or a click elsewhere, do leave it.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            leaveField(watched);
    }
    return QObject::eventFilter(watched, event);
}

// Copies one field from the calculator into its widget, and writes only where the two differ.
// While the user types they usually agree already, and setting the text again would move the caret
// to the end.
void CharacterPage::showField(FieldId id) {
    const std::string& held = calc_.text(id);
    const QString text = QString::fromLatin1(held);
    if (id == FieldId::Character) {
        // Both setEditText and setCurrentIndex change the text, which would otherwise reach
        // hooks_.type as if typed. The block lasts to the end of this branch.
        const QSignalBlocker block(ComboBox1);
        if (ComboBox1->currentText() != text)
            ComboBox1->setEditText(text);
        // The list's current item is the character the text names (in any letter case), so that
        // the list opens on it and Down goes on from it. Choosing the item puts the item's own
        // text into the box: the text goes back to what the calculator holds, and the caret to
        // where it was. A text that names no one leaves the list where it was.
        const int row = characterIdFor(held) - 1;
        // Ids count from 1 and rows from 0, so id 3 is row 2, and an id of 0 gives -1, which is
        // passed over.
        if (row >= 0 && ComboBox1->currentIndex() != row) {
            QLineEdit* line = ComboBox1->lineEdit();
            // Read before setCurrentIndex, which rewrites the line and loses the caret's place.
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
    // A field without an edit is passed over.
    if (edit && edit->text() != text) {
        const QSignalBlocker block(edit);
        edit->setText(text);
        fitText(*edit);
    }
}

void CharacterPage::showBonusPointsColour() {
    QLineEdit* edit = edits_[index(FieldId::BonusPointsLeft)];
    // Starts from the application's palette, not the edit's present one, so that the red goes away
    // once the calculator no longer asks for it.
    QPalette palette = QApplication::palette(edit);
    if (calc_.bonusPointsRed())
        palette.setColor(QPalette::Base, QColor(255, 0, 0));
    edit->setPalette(palette);
}

// Disabling a panel disables the four radio buttons inside it, since they are its children.
void CharacterPage::showRingPanels() {
    for (int p = 1; p <= 3; ++p)
        ringPanels_[static_cast<size_t>(p - 1)]->setEnabled(calc_.ringPanelEnabled(p));
}

void CharacterPage::showRingChoices() {
    for (int n = 1; n <= 12; ++n) {
        // Undoes the numbering of createLayout: n = 7 gives ring 6 / 4 + 1 = 2 and choice 6 % 4 +
        // 1 = 3.
        const int ring = (n - 1) / 4 + 1;
        const bool checked = calc_.ringStat(ring) == (n - 1) % 4 + 1;
        QRadioButton* radio = ringButtons_[static_cast<size_t>(n - 1)];
        // Only the chosen button is set. Its panel's exclusivity clears the other three, while Qt
        // ignores a request to uncheck the chosen button of such a group.
        if (checked)
            radio->setChecked(true);
    }
}

// The boxes do not exclude one another, so each is set both on and off. After a click this puts
// back a tick that the calculator did not take over.
void CharacterPage::showBoosters() {
    for (int n = 1; n <= 4; ++n) {
        QCheckBox* box = boosters_[static_cast<size_t>(n - 1)];
        const QSignalBlocker block(box);
        box->setChecked(calc_.booster(n));
    }
}

// The order matters: the panels are filled first, then hintShown may write over them, and
// showDollTip comes after both because it reads the panels' texts into the doll's description.
void CharacterPage::showHint() {
    const HintState& hint = calc_.hint();
    for (int i = 0; i < 7; ++i)
        StatusBar1->setPanelText(i, latin1(hint.panels[static_cast<size_t>(i)]));
    // The first panel is the preview's while a "+" or "-" is under the pointer or the keyboard.
    if (hooks_.hintShown)
        hooks_.hintShown();
    showDollTip();
    if (hint.handCursor)
        Image1->setCursor(Qt::PointingHandCursor);
    else
        Image1->unsetCursor();
    // Without a menu hook the doll gets a null menu.
    Image1->attachMenu(hooks_.menu ? hooks_.menu(hint.menu) : nullptr);
}

// Brings the doll's hint up to date in three places: the tip shown for the keyboard's position,
// the description for a screen reader, and the widget's own tooltip. The panel texts are part of
// the description, so they must be current before the call.
void CharacterPage::showDollTip() {
    const HintState& hint = calc_.hint();
    QString tip = hint.showHint ? latin1(hint.text) : QString();
    const auto& reference = comparison_.reference();
    if (hint.showHint && reference && dollPosition_) {
        const std::string& theirs = reference->worn[index(*dollPosition_)].Name;
        // The reference is named only where it wears something else: with "Axe" there and "Sword"
        // here, the tip gains the line "Reference: Axe". An empty name on its side reads
        // "(nothing)".
        if (theirs != itemAt(calc_, *dollPosition_).Name) {
            if (!tip.isEmpty())
                tip += QLatin1Char('\n');
            tip += QStringLiteral("Reference: ") +
                   (theirs.empty() ? QStringLiteral("(nothing)") : latin1(theirs));
        }
    }
    // Under the keyboard the hint is shown by the position, as it is under the pointer.
    if (Image1->hasFocus() && !Image1->underMouse() && Image1->keyboardPosition()) {
        // An empty tip takes the old one down, so that it does not stand beside a position it does
        // not belong to.
        if (tip.isEmpty())
            QToolTip::hideText();
        else if (tip != QToolTip::text() || !QToolTip::isVisible())
            QToolTip::showText(Image1->mapToGlobal(Image1->keyboardRect().bottomLeft() + QPoint(0, 4)),
                               plainTip(tip), Image1);
    }
    // The tip comes first, then the seven panels; empty texts are dropped so that no bare commas
    // are left. "Sword", a line feed and "Reference: Axe" become "Sword, Reference: Axe".
    QStringList said{tip};
    for (int i = 0; i < 7; ++i)
        said << StatusBar1->panelText(i);
    said.removeAll(QString());
    const QString description =
        said.join(QStringLiteral(", ")).replace(QLatin1Char('\n'), QStringLiteral(", "));
    // Moving within one position gives the same text again; the test keeps it from being announced
    // each time.
    if (Image1->accessibleDescription() != description) {
        Image1->setAccessibleDescription(description);
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(Image1, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // Converted only now, because the description above is built from the text as it was.
    tip = plainTip(tip);
    if (Image1->toolTip() != tip) {
        Image1->setToolTip(tip);
        // A tooltip already up follows the new text at once.
        if (QToolTip::isVisible() && Image1->underMouse()) {
            // setToolTip alone serves the next time the pointer rests here; a tip already on
            // screen has to be replaced or hidden by hand.
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(QCursor::pos(), tip, Image1);
        }
    }
}

} // namespace vsc::ui
