// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors shown to the player. Every call from a widget into the calculator goes through
// guarded(): an exception raised inside a handler (a picture that cannot be loaded) is shown in
// a message box with its text, and the program goes on with the next event. No exception may
// cross Qt's event loop.
#include <QString>
#include <exception>
#include <functional>

namespace vsc::ui {

// The program's title: the main window's caption, and the caption of an error box.
inline constexpr char kProgramTitle[] = "Ferro Vanthir 3.8e Calc";

// Where messages go. The default opens a modal message box; tests put a recorder here. The detail
// is the box's informative text under the message (empty for none).
using MessageSink = std::function<void(const QString& caption, const QString& text, const QString& detail)>;
void setMessageSink(MessageSink sink);

// An error that escaped a handler: the program's title as caption, the error's text.
void showError(const QString& text);
// A file that could not be read or written: its own caption, buttons OK and Cancel, either of
// which just closes it. The message stays the first line, word for word; the detail (which file,
// and why) stands under it.
void showFileError(const QString& caption, const QString& text, const QString& detail = QString());

template <class F> void guarded(F&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& e) {
        showError(QString::fromLatin1(e.what())); // the core's texts are Latin-1
    } catch (...) {
        showError(QString()); // a thrown object that is not an exception has no text
    }
}

} // namespace vsc::ui
