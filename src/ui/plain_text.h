// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that may come from outside (a character file, a build code, the clipboard) are shown as
// they are. A label takes Qt::PlainText; a tooltip has no such setting: Qt renders one that
// looks like markup as rich text (bold, tables, pictures read from any local path). Such a text
// is turned into markup that shows its own characters; any other goes as it is.
#include <QString>
#include <QTextDocument>

namespace vsc::ui {

inline QString plainTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

} // namespace vsc::ui
