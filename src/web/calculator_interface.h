// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's calculator, a C interface for JavaScript. It keeps one sheet for as long as the page
// is open and takes the very actions vanthir-sheet takes, written as vanthir-sheet's arguments,
// answering with vanthir-sheet's JSON document. Texts go in and out as UTF-8; each returned text
// stays valid until the next call. The pictures are handed over first (the page fetches them as
// its own files), then the sheet starts.
#include <cstdint>

extern "C" {

// The pictures come as the files of a picture folder, one after another: the page writes them into
// the `size` bytes this returns, then lists them for vsc_add_pictures.
uint8_t* vsc_picture_store(int32_t size);
// `index`: a JSON array of {"path": "images/cap001.bmp", "size": 3126}, in the order of the store.
// Each file becomes a picture of every sheet started after, decoded when first drawn (a file that
// is no plain bitmap is a picture that cannot be opened); answers {"pictures": <how many files>}
// or {"usageError": ...} for an index that does not fit the store, which then adds nothing.
// The store may be filled and listed several times, a share of the pictures each time.
const char* vsc_add_pictures(const char* index);

// The wiring table (web/wiring_json.h): the controls the page builds.
const char* vsc_wiring();

// A new sheet, the window shown (every position worn, one pass): its JSON document.
const char* vsc_start();
// The same new sheet without the paper doll's drawing log, as the window keeps it, for a page that
// shows the paper doll's pixels (vsc_doll_rgba) and never lists its drawings. The log grows with
// every hover over a ring until the next full pass, and goes into every answer and every undo
// step. The documents of this sheet leave out "paperDoll"; the rest is vanthir-sheet's, save that
// an event that changes nothing but the log is no undo step (as in the window).
const char* vsc_start_without_drawing_log();

// `arguments`: a JSON array of vanthir-sheet's arguments, such as
// ["--type", "Level=57", "--click", "Button1"]. Runs each action on the sheet as it stands, in
// order, each changing action one undo step, and answers with the sheet's JSON document (on a
// sheet of vsc_start, byte for byte the one vanthir-sheet prints after the same actions), whose
// "errors" are the messages these actions showed. `--json` is taken and changes nothing; what
// only chooses vanthir-sheet's output or its files on disk (--code, --progression, --levels,
// --paper-doll, --pictures, --help, a FILE) is refused. A bad argument runs nothing and answers
// {"usageError": "<the message vanthir-sheet prints>"}.
const char* vsc_run(const char* arguments);

// One keystroke in a field: `arguments` is ["--type", "NAME=TEXT"], run as vsc_run runs it, but the
// keystrokes in one field make one undo step together, as the window gathers them: the step is
// recorded when the typing ends (vsc_end_typing, the focus leaving the field) or with the next
// event that is not a move over the paper doll (vsc_run), Undo and Redo included. A keystroke in
// another field ends the typing before it.
const char* vsc_type(const char* arguments);
void vsc_end_typing();

// Whether Undo (Redo) has something to do: the Edit menu's items enabled or greyed. Typing not yet
// ended can be undone, and leaves nothing to redo.
int32_t vsc_can_undo();
int32_t vsc_can_redo();

// The progression of the sheet as it stands, levels `first` to `last`, as
// vanthir-sheet --progression --json prints it; {"usageError": ...} for a range it refuses.
const char* vsc_progression(int32_t first, int32_t last);

// The paper doll as it stands: width x height pixels, four bytes each (red, green, blue, alpha),
// rows from the top, as a canvas takes them.
const uint8_t* vsc_doll_rgba();
int32_t vsc_doll_width();
int32_t vsc_doll_height();
}
