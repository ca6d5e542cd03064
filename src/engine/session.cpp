// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/session.h"

namespace vsc {

Session::Session(std::shared_ptr<const PictureSource> pictures, Runner run, size_t undoLimit)
    : calc_(std::move(pictures)), history_(undoLimit), run_(std::move(run)) {}

void Session::run(const std::function<void()>& handler) {
    // A runner may swallow what the handler throws; callers such as step() then carry on along
    // their normal path and still record the change.
    if (run_)
        run_(handler);
    else
        handler();
}

void Session::changed() {
    if (listener_)
        listener_();
}

void Session::step(const std::function<void()>& handler) {
    endTyping();
    // Taken after endTyping(), so that open typing becomes a step of its own and is not mixed into
    // this one.
    const SheetState before = calc_.snapshot();
    try {
        run(handler);
    } catch (...) {
        history_.record(before, calc_.state()); // what it changed before it failed is one step
        changed();
        throw;
    }
    history_.record(before, calc_.state());
    changed();
}

void Session::type(FieldId field, std::string_view text) {
    typeWith(field, [this, field, text] { calc_.typeText(field, text); });
}

void Session::typeWith(FieldId field, const std::function<void()>& keystroke) {
    // An empty typingField_ differs from every field, so the first keystroke also lands here.
    // Typing "123" into one field takes one snapshot, before the "1", and later makes one step.
    if (typingField_ != field) {
        endTyping();
        typingField_ = field;
        typingBefore_ = calc_.snapshot();
    }
    run(keystroke); // a keystroke that fails stays in the open step
    changed();
}

void Session::leave(FieldId field, const std::function<void()>& handler) {
    if (typingField_ != field) {
        step(handler);
        return;
    }
    // The exit handler runs while the typing step is still open, so its changes are recorded
    // together with the keystrokes, whether it returns or throws.
    try {
        run(handler);
    } catch (...) {
        endTyping();
        throw;
    }
    endTyping();
}

void Session::endTyping() {
    if (!typingField_)
        return;
    // Closed before changed() is called, so a listener that asks sees no typing open, and a nested
    // endTyping() returns at once.
    typingField_.reset();
    history_.record(typingBefore_, calc_.state());
    typingBefore_ = SheetState{};
    changed();
}

void Session::startWith(const std::function<void()>& handler) {
    endTyping();
    try {
        run(handler);
    } catch (...) {
        // Cleared on failure too, because the handler may already have replaced part of the sheet
        // the older steps belong to.
        history_.clear();
        changed();
        throw;
    }
    history_.clear();
    changed();
}

void Session::undo() {
    // Recording the open typing first makes it the newest step, so this undo takes back that
    // typing.
    endTyping();
    run([this] { history_.undo(calc_); });
    changed();
}

void Session::redo() {
    endTyping();
    run([this] { history_.redo(calc_); });
    changed();
}

} // namespace vsc
