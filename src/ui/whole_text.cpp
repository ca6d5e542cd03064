// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/whole_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace vsc::ui {

namespace {

// The margin QLineEdit leaves either side of its text inside the contents rectangle, and the
// cursor after the last character.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;

// Set while the box's font is being fitted: the font change that causes is no reason to fit.
constexpr char kFitting[] = "vscFitting";

class TextFitter : public QObject {
public:
    explicit TextFitter(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->setProperty(kFitsItsText, true);
        edit->installEventFilter(this);
        if (QWidget* page = edit->parentWidget())
            page->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { fitText(*edit_); });
        fitText(*edit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == edit_ ? type == QEvent::Resize ||
                                   (type == QEvent::FontChange && !edit_->property(kFitting).toBool())
                             : type == QEvent::FontChange)
            fitText(*edit_);
        return false;
    }

private:
    QLineEdit* edit_;
};

} // namespace

void keepTextWhole(QLineEdit* edit) { new TextFitter(edit); }

// The page's font, or smaller sizes of it down to the first that holds the text.
void fitText(QLineEdit& edit) {
    if (edit.property(kFitting).toBool())
        return;
    edit.setProperty(kFitting, true);
    const QWidget* page = edit.parentWidget();
    QFont font = page ? page->font() : edit.font();
    const int room = textRoom(edit);
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(edit.text()) <= room; };
    if (fits()) {
        if (edit.testAttribute(Qt::WA_SetFont))
            edit.setFont(QFont()); // the page's font again
    } else {
        if (font.pixelSize() > 0) {
            while (!fits() && font.pixelSize() > 1)
                font.setPixelSize(font.pixelSize() - 1);
        } else {
            while (!fits() && font.pointSizeF() > 1)
                font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        if (edit.font() != font || !edit.testAttribute(Qt::WA_SetFont))
            edit.setFont(font);
    }
    edit.setProperty(kFitting, false);
}

int textRoom(const QLineEdit& edit) {
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.rect = edit.contentsRect();
    frame.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    // Some styles draw their frame over the contents they report: the frame is kept clear too.
    const int inside =
        std::min(edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit).width(),
                 edit.contentsRect().width() - 2 * frame.lineWidth);
    const QMargins margins = edit.textMargins();
    return inside - margins.left() - margins.right() - 2 * kLineEditMargin - kCursorWidth;
}

} // namespace vsc::ui
