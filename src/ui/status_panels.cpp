// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_panels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <algorithm>

namespace vsc::ui {

namespace {

// Lays out a row of fixed-width labels that cut long text with an ellipsis. The whole text lives
// in a dynamic property under this key, because the label's own text may be the cut form.
// setPanelText() stores it and calls fit(), which works out the shown text, tooltip and accessible
// name afresh; resizing and font changes call fit() again.
constexpr char kWholeText[] = "vscWholeText";

// Shows its whole text, or as much as fits with an ellipsis, again whenever its width or font
// changes (the zoom).
class PanelLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setWhole(const QString& text) {
        // An unset property also reads as empty, so empty text is let through to fit() rather than
        // taken as unchanged.
        if (property(kWholeText).toString() == text && !text.isEmpty())
            return;
        setProperty(kWholeText, text);
        fit();
    }
    void fit() {
        const QString whole = property(kWholeText).toString();
        // With a one-pixel frame and an indent of 2, a panel 80 wide leaves 78 - 2 - 2 = 74 pixels
        // for text.
        const int room = contentsRect().width() - indent() - 2;
        const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, std::max(0, room));
        if (text() != shown)
            setText(shown);
        const QString tip = shown == whole ? QString() : whole;
        if (toolTip() != tip)
            setToolTip(tip);
        if (accessibleName() != whole)
            setAccessibleName(whole);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // The width is fixed, so a new font brings no resize of its own to refit the text.
        if (event->type() == QEvent::FontChange)
            fit();
    }
};

} // namespace

StatusPanels::StatusPanels(std::initializer_list<int> widths, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    int n = 0;
    for (int w : widths) {
        auto* label = new PanelLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(n++));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(w);
        label->setIndent(2);
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label);
        panels_.push_back(label);
    }
    row->addStretch(1);
    setFixedHeight(19);
}

QString StatusPanels::panelText(int i) const {
    return panels_[static_cast<size_t>(i)]->property(kWholeText).toString();
}

void StatusPanels::setPanelText(int i, const QString& text) {
    // The cast relies on the constructor putting only PanelLabel objects into panels_; i must be
    // below panelCount().
    static_cast<PanelLabel*>(panels_[static_cast<size_t>(i)])->setWhole(text);
}

} // namespace vsc::ui
