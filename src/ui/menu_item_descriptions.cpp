// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_item_descriptions.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWindow>

namespace vsc::ui {

namespace {

// Both are dynamic properties kept on the Qt objects themselves, the first on the menu and the
// second on each item, so the marks and the previews go away together with their objects.
constexpr char kDescribedMenu[] = "vscDescribedByPreview";
constexpr char kPreview[] = "vscPreview";

// A menu's name without its mnemonic's "&" ("&&" stands for one "&").
QString spokenText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // The length test comes first, so a lone "&" at the very end is dropped without
            // reading past the text. "R&&D &Ring" comes out as "R&D Ring".
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// One item of a marked menu, as a screen reader meets it: a menu item with its name, its
// preview as the description, its place on the screen, and "Press" to choose it.
class PreviewedItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PreviewedItem(QMenu* menu, QAction* item) : menu_(menu), item_(item) {}

    // Both pointers turn null when their object is destroyed, which can happen while a screen
    // reader still holds this interface. The methods that need menu and item together ask here
    // first.
    bool isValid() const override { return menu_ && item_; }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: return spokenText(item_->text());
        case QAccessible::Description: return itemPreview(item_);
        case QAccessible::Accelerator: return item_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        // The geometry is relative to the menu, while accessibility rectangles are in screen
        // coordinates, hence the shift by the menu's origin.
        const QRect at = menu_->actionGeometry(item_);
        return at.translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return item_ && item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !menu_->isVisible() || !item_->isVisible();
        s.focusable = true;
        s.focused = menu_->activeAction() == item_;
        s.disabled = item_->isSeparator() || !item_->isEnabled();
        s.checkable = item_->isCheckable();
        s.checked = item_->isChecked();
        return s;
    }
    // A screen reader reaches "Press" only through this. The cast matters: the action interface is
    // the second base class, so its address differs from that of the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return isValid() && !item_->isSeparator() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction() && item_->isEnabled())
            item_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> item_;
};

// Asked for every object a screen reader meets; answers only for the items of marked menus.
QAccessibleInterface* previewedItems(const QString& className, QObject* object) {
    // Qt asks once for the object's own class and then for each class above it, so an action of a
    // derived class gets here too. Null leaves the object to the other factories.
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* item = qobject_cast<QAction*>(object);
    // An item is recognised by its parent, so it must have been created by the menu's own
    // addAction(text). An action made elsewhere and only added to the menu gets no description.
    auto* menu = item ? qobject_cast<QMenu*>(item->parent()) : nullptr;
    if (!menu || !menu->property(kDescribedMenu).toBool())
        return nullptr;
    // Qt's accessibility cache takes ownership of the interface and deletes it.
    return new PreviewedItem(menu, item);
}

} // namespace

void describeItemsByPreview(QMenu* menu) {
    // The factory serves the whole program, so it is installed once, by the first menu marked. The
    // property set below decides which menus it answers for.
    static const bool installed = [] {
        QAccessible::installFactory(previewedItems);
        return true;
    }();
    Q_UNUSED(installed);
    menu->setProperty(kDescribedMenu, true);
}

void setItemPreview(QAction* item, const QString& preview) {
    // An unchanged preview sends no event. A preview never set reads as empty, so giving a new
    // item an empty one also ends here.
    if (itemPreview(item) == preview)
        return;
    // Stored before the event goes out, because a listener answers the event by reading the
    // description, which comes from this property.
    item->setProperty(kPreview, preview);
    if (QAccessible::isActive())
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
            QAccessibleEvent changed(accessible, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
}

QString itemPreview(const QAction* item) { return item->property(kPreview).toString(); }

} // namespace vsc::ui
