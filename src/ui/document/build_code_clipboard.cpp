// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document/build_code_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <string>
#include <string_view>

#include "storage/messages.h"
#include "ui/error_display.h"
#include "ui/latin1.h"

namespace vsc::ui {

namespace {

// A build code that cannot be made or read: its message in a box of its own caption, with why.
void reportBuildCodeError(std::string_view text, const QString& detail) {
    showFileError(latin1(kBuildCodeErrorCaption), latin1(text), detail);
}

// Why the clipboard's text is no build code, as far as the text shows it.
QString whyNoBuildCode() {
    QString text = QGuiApplication::clipboard()->text();
    text.remove(QRegularExpression(QStringLiteral("[ \t\r\n]")));
    const QString prefix = latin1(kBuildCodePrefix);
    if (text.isEmpty())
        return QStringLiteral("The clipboard holds no text.");
    if (!text.startsWith(prefix))
        return QStringLiteral("A build code begins with %1.").arg(prefix);
    if (!base64UrlDecode(toLatin1(text.mid(prefix.size()))))
        return QStringLiteral("The code holds a character that no build code has.");
    return QStringLiteral("The code is cut short or its checksum is wrong.");
}

// The longest clipboard text taken for a code, in characters: many times a code with line breaks
// and blanks spread through it, and far from what any other program's text may hold (a whole
// book). A longer text is no code and goes no further: it is neither converted nor copied.
constexpr qsizetype kLongestPastedText = 64 * 1024;

} // namespace

void copyBuildCode(const SheetBuild& build) {
    const std::optional<std::string> code = encodeBuildCode(build);
    if (!code) {
        reportBuildCodeError(kNoBuildCode, QStringLiteral("A text of the sheet holds a line break."));
        return;
    }
    QGuiApplication::clipboard()->setText(latin1(*code));
}

std::optional<SheetBuild> pastedBuild() {
    const QString text = QGuiApplication::clipboard()->text();
    std::optional<SheetBuild> build =
        text.size() > kLongestPastedText ? std::nullopt : decodeBuildCode(toLatin1(text));
    if (!build)
        reportBuildCodeError(kNotABuildCode, whyNoBuildCode());
    return build;
}

} // namespace vsc::ui
