// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the floor window's listing: a widget, menu or menu item of the calculator's window as
// it stands after start-up, with what it shows. The listing is written at build time by walking
// the real window (floor_listing.cpp) and compiled into the floor window (floor_window.cpp).

enum class FloorKind {
    Widget,   // a plain widget, or a widget of our own drawn by us (nothing drawn in the floor)
    Frame,    // text: none; frameStyle
    Label,    // text, frameStyle, indent
    LineEdit, // text
    ComboBox, // text: the items, each ending in '\n'; then the edit text after a '\t'
    PushButton,
    CheckBox,
    RadioButton,
    ProgressBar, // value in indent, maximum in frameStyle
    TabWidget,   // its pages are the rows whose parent it is, in order; text: the titles, '\n'-ended
    Menu,        // on the menu bar when its parent is -1, else a pop-up or a submenu of its parent
    Action,      // text; shortcut in font; checkable and checked in flags
    Separator,
};

inline constexpr unsigned kDisabled = 1;
inline constexpr unsigned kCheckable = 2;
inline constexpr unsigned kChecked = 4;
inline constexpr unsigned kEditable = 8;
inline constexpr unsigned kReadOnly = 16;
inline constexpr unsigned kPopup = 32; // a menu of its own, not in the menu bar

struct FloorItem {
    FloorKind kind;
    int parent; // a row of the listing; -1 for the window itself
    const char* name;
    const char* text; // UTF-8
    int x, y, width, height;
    const char* font;    // QFont::toString() when the widget has a font of its own, else ""
    const char* colours; // "text base" as #rrggbb pairs when it has a palette of its own, else ""
    int frameStyle;
    int indent;
    unsigned flags;
};

struct FloorWindow {
    const char* title;
    const char* font;
    int width, height;
};
