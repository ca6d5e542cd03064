// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pop-up menu's items speak their previews: a screen reader reads each item's name and, as its
// description, what choosing it would change. Qt's own menu items have no description, so the
// items of the menus marked here are given to the accessibility tree by an interface of ours.
#include <QString>

class QAction;
class QMenu;

namespace vsc::ui {

// The menu's items, present and to come, describe themselves by their previews.
void describeItemsByPreview(QMenu* menu);
// The item's preview, as plain text: its accessible description from now on.
void setItemPreview(QAction* item, const QString& preview);
QString itemPreview(const QAction* item);

} // namespace vsc::ui
