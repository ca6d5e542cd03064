// SPDX-License-Identifier: GPL-3.0-or-later
// The fair floor for start-up and memory: a window that builds the same widgets, with the same
// texts, fonts and places, as the calculator shows at start (menu bar and menus, the paper doll's
// pop-up menus, page tabs, the first page and its status bar), from a listing written by walking
// the real window at build time. It computes nothing and reads no file: what the calculator takes
// beyond it is its own work (the sheet, the pictures, the pages and menus built but not shown).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <vector>

#include "floor_item.h"
#include "floor_listing.inc"

namespace {

// Rebuilds the window from the compiled-in rows in one pass, with no look-ahead. Each row becomes
// one Qt object, kept under the row's index, and a later row finds its parent by that index; this
// works because parents come first in the listing. The parent's type matters as well as the row's
// kind: a row under the tab widget becomes a page, and a menu's place depends on whether it has a
// parent. The main function sets the window's font, builds, sizes and shows the window, then runs
// the event loop.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Places are relative to the parent widget, so the listed numbers fit unchanged. An empty font or
// colours string leaves the widget to inherit.
void setLook(QWidget& w, const FloorItem& item) {
    w.setObjectName(QLatin1String(item.name));
    w.setGeometry(item.x, item.y, item.width, item.height);
    if (*item.font) {
        QFont font;
        font.fromString(QLatin1String(item.font));
        w.setFont(font);
    }
    if (*item.colours) {
        const QStringList colours = QString::fromLatin1(item.colours).split(QLatin1Char(' '));
        // Starts from the widget's present palette, so that only the Text and Base roles change.
        QPalette palette = w.palette();
        palette.setColor(QPalette::Text, QColor(colours[0]));
        palette.setColor(QPalette::Base, QColor(colours[1]));
        w.setPalette(palette);
    }
    w.setEnabled(!(item.flags & kDisabled));
}

class FloorBuilder {
public:
    explicit FloorBuilder(QMainWindow& window) : window_(window) {}

    void build() {
        // Every row pushes exactly one object, separators included; skipping one would shift the
        // index of all that follow and give them wrong parents.
        for (const FloorItem& item : kFloorItems)
            made_.push_back(make(item));
    }

private:
    QObject* make(const FloorItem& item) {
        QObject* parent = item.parent < 0 ? nullptr : made_[size_t(item.parent)];
        switch (item.kind) {
        case FloorKind::Menu: return menu(item, qobject_cast<QMenu*>(parent));
        case FloorKind::Action: {
            QAction* action = qobject_cast<QMenu*>(parent)->addAction(text(item.text));
            action->setObjectName(QLatin1String(item.name));
            // An action's font field holds its shortcuts, written as portable text, which is the
            // format listFromString() expects by default.
            action->setShortcuts(QKeySequence::listFromString(QLatin1String(item.font)));
            action->setCheckable(item.flags & kCheckable);
            action->setChecked(item.flags & kChecked);
            action->setEnabled(!(item.flags & kDisabled));
            return action;
        }
        case FloorKind::Separator: return qobject_cast<QMenu*>(parent)->addSeparator();
        case FloorKind::TabWidget: {
            auto* tabs = new QTabWidget(&window_);
            tabs->setObjectName(QLatin1String(item.name));
            titles_ = text(item.text).split(QLatin1Char('\n'));
            window_.setCentralWidget(tabs);
            return tabs;
        }
        default: break;
        }
        // Pages are told by their parent, since their kind is plain Widget. They get no geometry,
        // as the tab widget lays them out.
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            auto* page = new QWidget;
            page->setObjectName(QLatin1String(item.name));
            // count() is read before the page is added, so the first page takes title 0 and the
            // second title 1.
            tabs->addTab(page, titles_.value(tabs->count()));
            return page;
        }
        QWidget* w = widget(item, qobject_cast<QWidget*>(parent));
        setLook(*w, item);
        return w;
    }

    // A parent menu is looked at first, then kPopup. A pop-up is only owned by the window and
    // never opened here; what is left goes on the menu bar.
    QMenu* menu(const FloorItem& item, QMenu* parent) {
        QMenu* menu = nullptr;
        if (parent)
            menu = parent->addMenu(text(item.text));
        else if (item.flags & kPopup)
            menu = new QMenu(text(item.text), &window_);
        else
            menu = window_.menuBar()->addMenu(text(item.text));
        menu->setObjectName(QLatin1String(item.name));
        return menu;
    }

    static QWidget* widget(const FloorItem& item, QWidget* parent) {
        switch (item.kind) {
        case FloorKind::Frame: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(item.frameStyle);
            return frame;
        }
        case FloorKind::Label: {
            auto* label = new QLabel(text(item.text), parent);
            label->setFrameStyle(item.frameStyle);
            label->setIndent(item.indent);
            return label;
        }
        case FloorKind::LineEdit: {
            auto* edit = new QLineEdit(text(item.text), parent);
            edit->setReadOnly(item.flags & kReadOnly);
            return edit;
        }
        case FloorKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            const QStringList parts = text(item.text).split(QLatin1Char('\t'));
            QStringList items = parts[0].split(QLatin1Char('\n'));
            // Items A and B arrive as A, line break, B, line break, which splits into A, B and an
            // empty piece. A combo box without items gives one empty piece, so there is always one
            // to remove.
            items.removeLast(); // each item ends in a line break
            combo->setEditable(item.flags & kEditable);
            combo->addItems(items);
            // The text after the tab is used only here, for a combo box with an edit field.
            if (combo->isEditable())
                combo->setEditText(parts.value(1));
            return combo;
        }
        case FloorKind::PushButton: return new QPushButton(text(item.text), parent);
        case FloorKind::CheckBox: {
            auto* box = new QCheckBox(text(item.text), parent);
            box->setChecked(item.flags & kChecked);
            return box;
        }
        case FloorKind::RadioButton: {
            auto* radio = new QRadioButton(text(item.text), parent);
            radio->setChecked(item.flags & kChecked);
            return radio;
        }
        case FloorKind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            // The maximum goes first: setValue() ignores a value out of range, so 250 of 1000
            // would be lost against the default maximum of 100.
            bar->setMaximum(item.frameStyle);
            bar->setValue(item.indent);
            return bar;
        }
        // Stands in for widgets drawn by the calculator itself: an empty area that can still hold
        // child rows.
        default: return new QWidget(parent);
        }
    }

    QMainWindow& window_;
    // The tab titles, filled by the TabWidget row and read by the page rows after it.
    QStringList titles_;
    std::vector<QObject*> made_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(text(kFloorWindow.title));
    QFont font;
    font.fromString(QLatin1String(kFloorWindow.font));
    window.setFont(font);
    // The builder can go at once: the objects belong to their Qt parents, and made_ holds plain
    // pointers used only while building.
    FloorBuilder(window).build();
    window.resize(kFloorWindow.width, kFloorWindow.height);
    window.show();
    return app.exec();
}
