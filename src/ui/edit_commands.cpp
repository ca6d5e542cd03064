// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu: the sheet's build code through the clipboard, and the reference the sheet is
// compared with (pinned from the sheet itself, from a character file or from a build code).
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <string>
#include <string_view>

#include "storage/build_code.h"
#include "storage/messages.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/reference_panel.h"

namespace vsc {

namespace {

using ui::latin1;

// A build code that cannot be made or read: its message in a box of its own caption.
void reportBuildCodeError(std::string_view text) {
    ui::showFileError(latin1(kBuildCodeErrorCaption), latin1(text));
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
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    // "Edit1" and the next numbers name the sheet's fields.
    edit->setObjectName(QStringLiteral("EditMenu1"));
    buildUndoItems(edit);
    const auto item = [this, edit](const char* name, const char* text, void (TForm1::*handler)()) {
        QAction* action = edit->addAction(QString::fromLatin1(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    item("CopyCode1", "Copy Build Code", &TForm1::copyBuildCode);
    item("PasteCode1", "Paste Build Code", &TForm1::pasteBuildCode);
    edit->addSeparator()->setObjectName(QStringLiteral("N2"));
    item("Pin1", "Pin as Reference", &TForm1::pinReference);
    item("CompareFile1", "Compare with File...", &TForm1::compareWithFile);
    item("CompareCode1", "Compare with Build Code", &TForm1::compareWithBuildCode);
    clearReferenceAction_ = item("ClearReference1", "Clear Reference", &TForm1::clearReference);
    clearReferenceAction_->setEnabled(false); // the window opens without a reference
}

void TForm1::copyBuildCode() {
    const std::optional<std::string> code = encodeBuildCode(calc_->build());
    if (!code) {
        reportBuildCodeError(kNoBuildCode);
        return;
    }
    QGuiApplication::clipboard()->setText(latin1(*code));
}

// All or nothing: a text that is not a code changes nothing; a code goes in as one event.
void TForm1::pasteBuildCode() {
    const std::optional<SheetBuild> build = buildOnClipboard();
    if (!build) {
        reportBuildCodeError(kNotABuildCode);
        return;
    }
    userStep([this, &build] { calc_->applyBuild(*build); });
}

void TForm1::pinReference() {
    comparison_.pin(*calc_);
    showReference();
}

void TForm1::compareWithBuildCode() {
    const std::optional<SheetBuild> build = buildOnClipboard();
    if (!build) {
        reportBuildCodeError(kNotABuildCode);
        return;
    }
    comparison_.pinPasted(*build);
    showReference();
}

void TForm1::clearReference() {
    comparison_.clear();
    showReference();
}

void TForm1::showReference() {
    clearReferenceAction_->setEnabled(comparison_.reference().has_value());
    referencePanel().showComparison(comparison_, *calc_);
    showDollTip();
    previewAgainSoon();
}

} // namespace vsc
