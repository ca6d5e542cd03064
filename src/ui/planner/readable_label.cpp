// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/readable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

namespace vsc::ui {

namespace {

// The label read as a text: the whole of its words, offsets in UTF-16 units as everywhere in Qt.
// Nothing can be selected or typed; the caret stands at the start.
class ReadableLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableLabelAccessible(ReadableLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return words();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = label()->wordWrap();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = words();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(words().size()); }
    // The label lays its words out itself; a character is placed on the line it stands in, which
    // is as near as a reader's magnifier needs.
    QRect characterRect(int offset) const override {
        const QString all = words();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const QRect inside = label()->contentsRect();
        const int line = int(all.left(offset).count(QLatin1Char('\n')));
        const qsizetype lineStart = all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
        const int x = metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
        const QRect local(inside.left() + x, inside.top() + line * metrics.lineSpacing(),
                          metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(label()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString words() const { return label()->text(); }
};

QAccessibleInterface* readableLabels(const QString& className, QObject* object) {
    if (className != QLatin1String(ReadableLabel::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    return new ReadableLabelAccessible(static_cast<ReadableLabel*>(object));
}

} // namespace

ReadableLabel::ReadableLabel(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(readableLabels);
        return true;
    }();
    (void)installed;
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
}

void ReadableLabel::say(const QString& words) {
    if (words == text())
        return;
    const QString was = text();
    setText(words);
    // Tab stops at the words, so that a screen reader reads them in the page's order; at none
    // while there are no words.
    setFocusPolicy(words.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, was, words);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace vsc::ui
