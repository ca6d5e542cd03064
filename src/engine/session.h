// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's sheet as every view keeps it: the calculator, the reference it is compared with,
// and the undo history with the typing step still open. The window, vanthir-sheet and the page
// each hold one and send their events through it, so that what makes an undo step is decided
// here alone:
// - an event on the sheet (a click, a menu item, File > Open, a pasted code) is one step;
// - the keystrokes in one field are one step together, recorded when the typing ends: when the
//   view says so (the focus leaves the field), with the next step, or with Undo or Redo;
// - an event that changes nothing is no step, and hovering, saving and the reference never are;
// - a file given from outside starts the history: nothing before it can be undone.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "engine/undo_history.h"

namespace vsc {

class Session {
public:
    // How the view runs each handler: the window shows what it throws in a message box,
    // vanthir-sheet and the page list it and go on. Without one, what a handler throws goes on to
    // the caller (the step it belongs to is recorded first).
    using Runner = std::function<void(const std::function<void()>& handler)>;

    explicit Session(std::shared_ptr<const PictureSource> pictures, Runner run = {},
                     size_t undoLimit = UndoHistory::kDefaultLimit);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    StatCalc& calc() { return calc_; }
    const StatCalc& calc() const { return calc_; }

    // One user event: the sheet before and after it make one undo step. Ends the typing first.
    void step(const std::function<void()>& handler);
    // A keystroke into a field: the field's text becomes `text`. The first keystroke opens the
    // field's typing step (ending another field's).
    void type(FieldId field, std::string_view text);
    // The same for a keystroke the view runs as a handler of its own.
    void typeWith(FieldId field, const std::function<void()>& keystroke);
    // Leaving a field runs its exit handler: part of the field's typing step when the field was
    // being typed into, else a step of its own. The typing has ended after it.
    void leave(FieldId field, const std::function<void()>& handler);
    // The open typing step, if there is one, is recorded.
    void endTyping();
    // The field being typed into, while its step is open.
    const std::optional<FieldId>& typingField() const { return typingField_; }
    // An event that is no step (hovering, saving, the window's own calls), run as the session runs
    // its handlers; the typing goes on.
    void run(const std::function<void()>& handler);
    // An event the history starts after (a file given from outside): the typing ends, the handler
    // runs, and nothing before it can be undone or redone.
    void startWith(const std::function<void()>& handler);

    // The typing not yet ended can be undone, and leaves nothing to redo.
    bool canUndo() const { return typingField_.has_value() || history_.canUndo(); }
    bool canRedo() const { return !typingField_ && history_.canRedo(); }
    // Each ends the typing first; nothing happens when there is nothing to undo (redo).
    void undo();
    void redo();

    // The reference the sheet is compared with, kept outside the history: pinning, comparing and
    // clearing are no steps, and undoing leaves the reference as it stands.
    const Comparison& comparison() const { return comparison_; }
    Comparison& comparison() { return comparison_; }
    void pin() { comparison_.pin(calc_); }
    void pinOpened(const SheetInputs& inputs) { comparison_.pinOpened(inputs); }
    void pinPasted(const SheetBuild& build) { comparison_.pinPasted(build); }
    void clearReference() { comparison_.clear(); }

    // Called after each event the session runs (a step, a keystroke, the typing's end, Undo,
    // Redo): what can be undone or redone, and the sheet, may have changed.
    void whenChanged(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void changed();

    StatCalc calc_;
    Comparison comparison_;
    UndoHistory history_;
    Runner run_;
    std::function<void()> listener_;
    // The field being typed into and the sheet before its first keystroke.
    std::optional<FieldId> typingField_;
    SheetState typingBefore_;
};

} // namespace vsc
