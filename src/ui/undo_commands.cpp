// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Edit > Redo. Every event the user sends into the calculator goes through
// userStep() (clicks, menu items, Open, Paste Build Code) or sendText() (typing); the window's
// own calls (showing itself, entering the chart page) and hovering make no step. Keystrokes in one
// field gather into one step, recorded when the focus leaves the field, another control is used,
// or Undo or Redo is asked for.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "ui/character_page.h"
#include "ui/document/sheet_document.h"
#include "ui/error_display.h"
#include "ui/main_window.h"

namespace vsc {

namespace {

bool isUndoKey(const QKeyEvent& key) { return key.matches(QKeySequence::Undo); }

bool isRedoKey(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    return key.matches(QKeySequence::Redo) || pressed == QKeyCombination(Qt::CTRL | Qt::Key_Y) ||
           pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

void TForm1::buildUndoItems(QMenu* edit) {
    undoAction_ = edit->addAction(QStringLiteral("&Undo"));
    undoAction_->setObjectName(QStringLiteral("Undo1"));
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = edit->addAction(QStringLiteral("&Redo"));
    redoAction_->setObjectName(QStringLiteral("Redo1"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undoAction_, &QAction::triggered, this, [this] { undo(); });
    connect(redoAction_, &QAction::triggered, this, [this] { redo(); });
    edit->addSeparator()->setObjectName(QStringLiteral("N3"));

    // Leaving the field being typed into ends its step. Switching to another program (or to another
    // window of this one) leaves it for the moment only: the focus comes back to it with the window,
    // and the keys typed then belong to the same step.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (!typingField_ || !old || QApplication::activeWindow() != this)
            return;
        const QWidget* field = characterPage_->fieldControl(*typingField_);
        if (old == field || (field && field->isAncestorOf(old)))
            endTyping();
    });
    showUndoState();
}

void TForm1::sendText(FieldId id, const QString& text) {
    ++changesSent_;
    if (typingField_ != id) {
        endTyping();
        typingField_ = id;
        typingBefore_ = calc_->snapshot();
    }
    ui::guarded([&] { calc_->typeText(id, text.toLatin1().toStdString()); });
    showUndoState();
}

void TForm1::userStep(const std::function<void()>& handler) {
    endTyping();
    const SheetState before = calc_->snapshot();
    ui::guarded(handler);
    history_.record(before, calc_->state());
    showUndoState();
}

void TForm1::endTyping() {
    if (!typingField_)
        return;
    typingField_.reset();
    history_.record(typingBefore_, calc_->state());
    typingBefore_ = SheetState{};
    showUndoState();
}

void TForm1::undo() {
    endTyping();
    ui::guarded([this] { history_.undo(*calc_); });
    showUndoState();
}

void TForm1::redo() {
    endTyping();
    ui::guarded([this] { history_.redo(*calc_); });
    showUndoState();
}

void TForm1::showUndoState() {
    if (document_)
        document_->showState();
    if (!undoAction_)
        return;
    undoAction_->setEnabled(canUndo());
    redoAction_->setEnabled(canRedo());
}

// A field's own Ctrl+Z (and redo keys) would undo its text alone, behind the sheet's back: the
// keys go to Edit > Undo and Edit > Redo instead.
bool TForm1::undoKeyInField(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QComboBox*>(watched))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool undoKey = isUndoKey(key);
    if (!undoKey && !isRedoKey(key))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore(); // not the field's: the window's shortcut takes it
        return true;
    }
    // A key press reaches the field only when no shortcut took it (a greyed item): it does nothing.
    return true;
}

} // namespace vsc
