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
// shows the paper doll's pixels (vsc_update_doll) and never lists its drawings. The log grows with
// every hover over a ring until the next full pass, and goes into every answer and every undo
// step. The documents of this sheet leave out "paperDoll", and "chart" while the page does not
// show the chart page (vsc_chart_shown); the rest is vanthir-sheet's, save that an event that
// changes nothing but the log is no undo step (as in the window).
const char* vsc_start_without_drawing_log();
// Whether the page shows the chart page (at first it does not).
void vsc_chart_shown(int32_t shown);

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

// A link's build code, opened as Paste Build Code opens it (["--paste", code] to vsc_run), save
// that a code that opens starts the history, as a file given from outside does: nothing before it
// can be undone or redone. A code that does not open changes nothing, the history included, and
// answers with the sheet and Paste Build Code's message.
const char* vsc_open_link(const char* code);

// What a character file of the sheet as it stands does not keep, that opening it would not give
// back, in words, a line each ("the weapon variant\nthe boosters\n"), in that order; an empty
// text when the file keeps the whole build.
const char* vsc_file_losses();

// Whether Undo (Redo) has something to do: the Edit menu's items enabled or greyed. Typing not yet
// ended can be undone, and leaves nothing to redo.
int32_t vsc_can_undo();
int32_t vsc_can_redo();

// The progression of the sheet as it stands, levels `first` to `last`, as
// vanthir-sheet --progression --json prints it; {"usageError": ...} for a range it refuses.
const char* vsc_progression(int32_t first, int32_t last);
// The same as vanthir-sheet --progression prints it, CSV, as its bytes (the core's Latin-1 texts
// as they are): vsc_bytes_size() of them, valid until the next call. A range it refuses: none.
const uint8_t* vsc_progression_csv(int32_t first, int32_t last);
int32_t vsc_bytes_size();

// What a click on "+" or "-" or a pop-up menu's item would change, worked out on a copy of the
// sheet that reads and draws no picture (the sheet is left alone): `arguments` is one action,
// ["--click", "Button1"] or ["--menu", "PopupHelm=4"]. Answers {"preview": <the words the
// window's status panel or the menu item's tooltip shows>} (a menu item's words name the item it
// gives first), or {"usageError": ...} for anything else.
const char* vsc_preview(const char* arguments);

// The item a run of the gear timeline wears (row: the progression's position, 0 Armor .. 11
// Weapon), from the sheet brought to `level` and settled there, as the progression computes it:
// {"name": <its name>, "figures": [{"label", "value"}, ...its non-zero figures]}, or null for none.
const char* vsc_gear_item(int32_t row, int32_t level);
// The icon of an item, as the paper doll draws it (magenta see-through): RGBA pixels, rows from the
// top, vsc_icon_width() x vsc_icon_height() of them, valid until the next call; null for an item
// without one.
const uint8_t* vsc_icon_rgba(const char* item);
int32_t vsc_icon_width();
int32_t vsc_icon_height();

// The planner, asked about the sheet as it stands (the sheet is not changed): `goal` is the text
// vanthir-sheet --optimize takes. Answers {"goalError": <the parser's message>} for a goal that
// cannot be read; else {"goal": <as the parser writes it>, "status": "found", "minLevel",
// "level", "allocations": [4], "rings": [3, "Str".."Pow" or null for a ring that keeps its
// choice], "pointsLeft", "rows": [{"name", "now", "planned", "change"}] (the level for min Level,
// the allocations, the free rings, the eleven figures, then the kills of each skill the goal names
// or else the chart's checked one), "kills": [{"skill", "newlyOneHit": [monsters]}]}, or
// {"goal", "status": "none" or "tooManyPoints", "message", "reach": [how far each constraint gets
// alone]}. Apply is vsc_run(["--optimize", goal]), the very event vanthir-sheet runs.
// Both answers but a goalError and tooManyPoints also hold "explained": --plan's document for the
// goal (the margins, the rings, the kills, the next points, and for no answer its reasons) with
// each term's words beside it, and "ringsNow" (the sheet's ring choices).
const char* vsc_plan(const char* goal);

// What a goal may name for the sheet as it stands: {"terms": [{"term", "words", "skill"}],
// "skills": [{"name", "onChart"}], "monsters": [{"name", "hitPoints"}]}.
const char* vsc_goal_terms();
// A goal text read by the planner's parser: {"goal", "objectives": [{"kind", "term"}],
// "constraints": [{"kind", "term", "bound", "monster", "skill"}]} or {"goalError"}.
const char* vsc_goal_parts(const char* goal);

// The paper doll as it stands, width x height pixels. vsc_update_doll() compares it with the one
// last handed out (none after a sheet starts) and answers how many rectangles changed: a page that
// paints each where it says keeps the sheet's picture. vsc_doll_regions() lists them, four numbers
// each (x, y, width, height), and vsc_doll_rgba() holds their pixels, one rectangle after another,
// rows from the top, four bytes a pixel (red, green, blue, alpha), as a canvas takes them.
int32_t vsc_update_doll();
const int32_t* vsc_doll_regions();
const uint8_t* vsc_doll_rgba();
int32_t vsc_doll_width();
int32_t vsc_doll_height();
}
