// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit > Undo and Edit > Redo on the window's session: the two items, greyed while there is
// nothing to undo (redo), the typing step ended when the focus leaves the field being typed into,
// and the undo keys inside a field given to these items instead of the field's own text undo.
#include <QObject>
#include <functional>

#include "engine/session.h"

class QAction;
class QEvent;
class QMenu;
class QWidget;

namespace vsc::ui {

class UndoActions : public QObject {
public:
    // Adds the items to `edit`. `fieldWidget` gives the widget a field is typed into.
    UndoActions(Session& session, QMenu* edit, QWidget* window, std::function<QWidget*(FieldId)> fieldWidget);

    // The items enabled or greyed as the session stands.
    void showState();

private:
    Session& session_;
    QWidget* window_;
    std::function<QWidget*(FieldId)> fieldWidget_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

// A field's own Ctrl+Z (and redo keys) would undo its text alone, behind the sheet's back: true
// when the event is one of them, which then goes to Edit > Undo and Edit > Redo instead.
bool undoKeyInField(QObject* watched, QEvent* event);

} // namespace vsc::ui
