// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/undo_actions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace vsc::ui {

namespace {

bool isUndoKey(const QKeyEvent& key) { return key.matches(QKeySequence::Undo); }

bool isRedoKey(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    return key.matches(QKeySequence::Redo) || pressed == QKeyCombination(Qt::CTRL | Qt::Key_Y) ||
           pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

UndoActions::UndoActions(Session& session, QMenu* edit, QWidget* window,
                         std::function<QWidget*(FieldId)> fieldWidget)
    : session_(session), window_(window), fieldWidget_(std::move(fieldWidget)) {
    undo_ = edit->addAction(QStringLiteral("&Undo"));
    undo_->setObjectName(QStringLiteral("Undo1"));
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = edit->addAction(QStringLiteral("&Redo"));
    redo_->setObjectName(QStringLiteral("Redo1"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo_, &QAction::triggered, this, [this] { session_.undo(); });
    connect(redo_, &QAction::triggered, this, [this] { session_.redo(); });
    edit->addSeparator()->setObjectName(QStringLiteral("N3"));

    // Leaving the field being typed into ends its step. Switching to another program (or to another
    // window of this one) leaves it for the moment only: the focus comes back to it with the window,
    // and the keys typed then belong to the same step.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        const std::optional<FieldId>& typing = session_.typingField();
        if (!typing || !old || QApplication::activeWindow() != window_)
            return;
        const QWidget* field = fieldWidget_(*typing);
        if (old == field || (field && field->isAncestorOf(old)))
            session_.endTyping();
    });
    showState();
}

void UndoActions::showState() {
    undo_->setEnabled(session_.canUndo());
    redo_->setEnabled(session_.canRedo());
}

bool undoKeyInField(QObject* watched, QEvent* event) {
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

} // namespace vsc::ui
