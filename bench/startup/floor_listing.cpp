// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the floor window's listing: starts the calculator's window (offscreen, no settings),
// lets it show its first sheet, then walks what a player sees of it at start — the menu bar and
// its menus, the paper doll's pop-up menus, the page tabs and the first page with its status
// bar — and writes each widget, menu and menu item with its place, texts, font and colours as a
// row of a C++ table.
//   floor_listing OUTPUT
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>
#include <cstdio>
#include <string>
#include <vector>

#include "floor_item.h"
#include "ui/main_window.h"

namespace {

// Flattens a live widget tree into rows that a compiler can read back. The walks append to one
// vector, and a row names its parent by its index there, so a parent stands before its children.
// Menus are walked first, then the tabs and the page on show; main then prints the rows in that
// order, one FloorItem initialiser each. Some fields change their meaning with the kind: an action
// keeps its shortcuts in font, and a progress bar its value in indent and its maximum in
// frameStyle.
struct Row {
    FloorKind kind = FloorKind::Widget;
    int parent = -1;
    QString name, text;
    QRect geometry;
    QString font, colours;
    int frameStyle = 0, indent = 0;
    unsigned flags = 0;
};

Row row(FloorKind kind, int parent, const QString& name, const QString& text = {}) {
    Row r;
    r.kind = kind;
    r.parent = parent;
    r.name = name;
    r.text = text;
    return r;
}

// The enum's value is the index here, so the names must keep FloorKind's order: a kind added there
// needs its name at the same place.
const char* kindName(FloorKind kind) {
    static const char* const names[] = {"Widget",     "Frame",    "Label",       "LineEdit",    "ComboBox",
                                        "PushButton", "CheckBox", "RadioButton", "ProgressBar", "TabWidget",
                                        "Menu",       "Action",   "Separator"};
    return names[static_cast<int>(kind)];
}

// A C string literal of the text's UTF-8 bytes, every byte past ASCII escaped (in octal, which
// takes at most three digits, so that a digit after it stays a digit).
QString literal(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const char c : text.toUtf8()) {
        // Plain char may be signed, which would make bytes past ASCII negative. As unsigned, é is
        // 0xC3 0xA9 and comes out as \303\251; a line break comes out as \012.
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\')
            out += QStringLiteral("\\") + QLatin1Char(char(b));
        else if (b < 0x20 || b >= 0x7F)
            out += QStringLiteral("\\%1").arg(b, 3, 8, QLatin1Char('0'));
        else
            out += QLatin1Char(char(b));
    }
    return out + QLatin1Char('"');
}

class Listing {
public:
    explicit Listing(vsc::TForm1& window) : window_(window) {}

    void walkMenus() {
        for (QAction* a : window_.menuBar()->actions())
            if (QMenu* menu = a->menu())
                addMenu(*menu, -1, 0);
        // Direct children only: a menu owned by the menu bar or by another menu is passed over
        // here, so that it does not come up again as a pop-up.
        for (QMenu* menu : window_.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            addMenu(*menu, -1, kPopup);
    }

    // Needs a QTabWidget named PageControl1 in the window. The tab row is added before its pages,
    // whose parent is its index.
    void walkPages() {
        auto* pages = window_.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        Row tabs = row(FloorKind::TabWidget, -1, pages->objectName());
        for (int i = 0; i < pages->count(); ++i)
            tabs.text += pages->tabText(i) + QLatin1Char('\n');
        const int at = add(tabs);
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            const int pageRow = add(row(FloorKind::Widget, at, page->objectName()));
            // The other pages keep a row, and so their tab, but nothing below it.
            if (i == pages->currentIndex())
                walkChildren(*page, pageRow);
        }
    }

    std::vector<Row> rows;

private:
    // Gives the new row's index, which children store as their parent. An index stays good when a
    // later push_back moves the vector's storage; a reference would not.
    int add(Row row) {
        rows.push_back(std::move(row));
        return int(rows.size()) - 1;
    }

    void addMenu(QMenu& menu, int parent, unsigned flags) {
        // The values go by position, in the order of Row's fields; the three empty ones are
        // geometry, font and colours.
        const int at =
            add({FloorKind::Menu, parent, menu.objectName(), menu.title(), {}, {}, {}, 0, 0, flags});
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) {
                add(row(FloorKind::Separator, at, a->objectName()));
            } else if (a->menu()) {
                // No kPopup for a submenu: its parent row, which is not -1, already tells where it
                // belongs.
                addMenu(*a->menu(), at, 0);
            } else {
                Row item = row(FloorKind::Action, at, a->objectName(), a->text());
                item.font = QKeySequence::listToString(a->shortcuts(), QKeySequence::PortableText);
                // The bits add up: an action that is checkable, checked and disabled gets 2 + 4 +
                // 1 = 7.
                item.flags = (a->isCheckable() ? kCheckable : 0) | (a->isChecked() ? kChecked : 0) |
                             (a->isEnabled() ? 0 : kDisabled);
                add(item);
            }
        }
    }

    void walkChildren(QWidget& container, int parent) {
        for (QObject* o : container.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // isWindow() leaves out menus and dialogs that have this container as parent but open
            // as windows of their own.
            if (!w || w->isHidden() || w->isWindow())
                continue;
            const int at = add(describe(*w, parent));
            // Only plain widgets and frames are entered. Other kinds make their inner parts
            // themselves, as an editable combo box makes its line edit, and a row for such a part
            // would build it twice.
            if (rows[size_t(at)].kind == FloorKind::Widget || rows[size_t(at)].kind == FloorKind::Frame)
                walkChildren(*w, at);
        }
    }

    static Row describe(QWidget& w, int parent) {
        Row r = row(FloorKind::Widget, parent, w.objectName());
        r.geometry = w.geometry();
        // The attribute is set only on a widget given a font itself. For the rest the string stays
        // empty, and the rebuilt widget inherits its font as the real one does.
        if (w.testAttribute(Qt::WA_SetFont))
            r.font = w.font().toString();
        if (w.testAttribute(Qt::WA_SetPalette))
            r.colours = w.palette().color(QPalette::Text).name() + QLatin1Char(' ') +
                        w.palette().color(QPalette::Base).name();
        r.flags = w.isEnabled() ? 0 : kDisabled;
        // Widgets of our own draw themselves; the floor draws nothing in their place.
        const bool ours = !QByteArray(w.metaObject()->className()).startsWith('Q');
        if (ours)
            return r;
        // The order of the casts matters where one class derives from another: a QLabel is also a
        // QFrame, and with the frame test first it would lose its text and indent.
        if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            r.kind = FloorKind::ComboBox;
            for (int i = 0; i < combo->count(); ++i)
                r.text += combo->itemText(i) + QLatin1Char('\n');
            // The tab parts the items from the current text: items A and B with B current give A,
            // line break, B, line break, tab, B.
            r.text += QLatin1Char('\t') + combo->currentText();
            r.flags |= combo->isEditable() ? kEditable : 0;
        } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
            r.kind = FloorKind::LineEdit;
            r.text = edit->text();
            r.flags |= edit->isReadOnly() ? kReadOnly : 0;
        } else if (auto* label = qobject_cast<QLabel*>(&w)) {
            r.kind = FloorKind::Label;
            r.text = label->text();
            r.frameStyle = label->frameStyle();
            r.indent = label->indent();
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            r.kind = qobject_cast<QCheckBox*>(&w)      ? FloorKind::CheckBox
                     : qobject_cast<QRadioButton*>(&w) ? FloorKind::RadioButton
                                                       : FloorKind::PushButton;
            r.text = button->text();
            r.flags |= (button->isCheckable() ? kCheckable : 0) | (button->isChecked() ? kChecked : 0);
        } else if (auto* bar = qobject_cast<QProgressBar*>(&w)) {
            r.kind = FloorKind::ProgressBar;
            r.indent = bar->value();
            r.frameStyle = bar->maximum();
        } else if (auto* frame = qobject_cast<QFrame*>(&w)) {
            r.kind = FloorKind::Frame;
            r.frameStyle = frame->frameStyle();
        }
        return r;
    }

    vsc::TForm1& window_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: floor_listing OUTPUT\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    vsc::TForm1 window;
    window.show();
    QApplication::processEvents();

    Listing listing(window);
    listing.walkMenus();
    listing.walkPages();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "floor_listing: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by floor_listing from the calculator's window; not to be edited.\n"
        << "inline constexpr FloorWindow kFloorWindow{" << literal(window.windowTitle()) << ", "
        << literal(window.font().toString()) << ", " << window.width() << ", " << window.height() << "};\n"
        << "inline constexpr FloorItem kFloorItems[] = {\n";
    // The values must follow the order of FloorItem's fields, as the initialisers are positional;
    // a field added there has to be written here at the same place.
    for (const Row& r : listing.rows)
        out << "    {FloorKind::" << kindName(r.kind) << ", " << r.parent << ", " << literal(r.name) << ", "
            << literal(r.text) << ", " << r.geometry.x() << ", " << r.geometry.y() << ", "
            << r.geometry.width() << ", " << r.geometry.height() << ", " << literal(r.font) << ", "
            << literal(r.colours) << ", " << r.frameStyle << ", " << r.indent << ", " << r.flags << "u},\n";
    out << "};\n";
    return out.status() == QTextStream::Ok ? 0 : 1;
}
