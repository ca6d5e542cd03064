// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progression_tab.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/error_display.h"
#include "ui/progression_page.h"

namespace vsc::ui {

// Builds the progression page on first entry to its tab and links it to the window. Switching
// pages runs build() through guarded(); once page_ is set, no second build happens and
// sheetChanged() passes changes on. The page reports a chosen level through levelChosen_. calc_
// and comparison_ are held by reference, so both must outlive this object.
ProgressionTab::ProgressionTab(QTabWidget* pages, QWidget* tab, const StatCalc& calc,
                               const Comparison& comparison, FileChooser chooser, LevelChosen levelChosen,
                               Zoomed zoomed, QObject* parent)
    : QObject(parent), pages_(pages), tab_(tab), calc_(calc), comparison_(comparison),
      chooser_(std::move(chooser)), levelChosen_(std::move(levelChosen)), zoomed_(std::move(zoomed)) {
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (pages_->widget(page) != tab_ || page_)
            return;
        guarded([this] { build(); });
    });
}

void ProgressionTab::sheetChanged() {
    if (page_)
        page_->sheetChanged();
}

void ProgressionTab::build() {
    page_ = new ProgressionPage(calc_, comparison_, chooser_, tab_);
    auto* layout = new QVBoxLayout(tab_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    connect(page_, &ProgressionPage::levelChosen, this, [this](int level) {
        if (levelChosen_)
            levelChosen_(level);
    });
    // A child added to a parent already on screen stays hidden until shown.
    page_->show();
    if (zoomed_)
        zoomed_();
    // The focus was on the page left and went with it: the keyboard goes on in this page.
    QWidget* window = tab_->window();
    // The focus chain is a ring that also runs through widgets outside the page, hence the
    // ancestor test; arriving back at page_ ends the search with the focus unchanged.
    if (window->isActiveWindow() &&
        (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible()))
        for (QWidget* w = page_->nextInFocusChain(); w != page_; w = w->nextInFocusChain())
            if (page_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
                w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
}

} // namespace vsc::ui
