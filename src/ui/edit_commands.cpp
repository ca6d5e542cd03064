// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu: the sheet's build code through the clipboard, and the reference the sheet is
// compared with (pinned from the sheet itself, from a character file or from a build code).
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <optional>
#include <string>
#include <string_view>

#include "storage/build_code.h"
#include "storage/messages.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/reference_panel.h"
#include "ui/undo_actions.h"

namespace vsc {

namespace {

using ui::latin1;

// A build code that cannot be made or read: its message in a box of its own caption, with why.
void reportBuildCodeError(std::string_view text, const QString& detail) {
    ui::showFileError(latin1(kBuildCodeErrorCaption), latin1(text), detail);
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
    if (!base64UrlDecode(ui::toLatin1(text.mid(prefix.size()))))
        return QStringLiteral("The code holds a character that no build code has.");
    return QStringLiteral("The code is cut short or its checksum is wrong.");
}

// The longest clipboard text taken for a code, in characters: many times a code with line breaks
// and blanks spread through it, and far from what any other program's text may hold (a whole
// book). A longer text is no code and goes no further: it is neither converted nor copied.
constexpr qsizetype kLongestPastedText = 64 * 1024;

// The build the clipboard's text holds, if it holds exactly one code.
std::optional<SheetBuild> buildOnClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.size() > kLongestPastedText)
        return std::nullopt;
    return decodeBuildCode(ui::toLatin1(text));
}

} // namespace

void TForm1::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // "Edit1" and the next numbers name the sheet's fields.
    edit->setObjectName(QStringLiteral("EditMenu1"));
    undoActions_ = std::make_unique<ui::UndoActions>(session_, edit, this, [this](FieldId id) -> QWidget* {
        return id == FieldId::Character ? static_cast<QWidget*>(ComboBox1) : edits_[index(id)];
    });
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

void TForm1::copyBuildCode() {
    const std::optional<std::string> code = encodeBuildCode(calc().build());
    if (!code) {
        reportBuildCodeError(kNoBuildCode, QStringLiteral("A text of the sheet holds a line break."));
        return;
    }
    QGuiApplication::clipboard()->setText(latin1(*code));
}

// All or nothing: a text that is not a code changes nothing; a code goes in as one event.
void TForm1::pasteBuildCode() {
    const std::optional<SheetBuild> build = buildOnClipboard();
    if (!build) {
        reportBuildCodeError(kNotABuildCode, whyNoBuildCode());
        return;
    }
    session_.step([this, &build] { calc().applyBuild(*build); });
}

void TForm1::pinReference() {
    session_.pin();
    showReference();
}

void TForm1::compareWithBuildCode() {
    const std::optional<SheetBuild> build = buildOnClipboard();
    if (!build) {
        reportBuildCodeError(kNotABuildCode, whyNoBuildCode());
        return;
    }
    session_.pinPasted(*build);
    showReference();
}

void TForm1::clearReference() {
    session_.clearReference();
    showReference();
}

void TForm1::showReference() {
    clearReferenceAction_->setEnabled(comparison().reference().has_value());
    referencePanel().showComparison(comparison(), calc());
    showDollTip();
    previewAgainSoon();
}

} // namespace vsc
