// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gear_timeline.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "catalogue/tables.h"
#include "engine/comparison.h"
#include "pictures/paper_doll.h"
#include "qtbridge/qt_pictures.h"
#include "ui/latin1.h"
#include "ui/plain_text.h"

namespace vsc::ui {

namespace {

// Draws a row for each progression position, with a bar for each run of levels that wears an item,
// and explains the runs by tooltip and keyboard. setRuns() gives the runs, the range of levels and
// the sheet, while setSpan() gives the pixels that range covers. Bars, names and level lines are
// placed through xOf(), and levelAt() turns a pixel back into a level. Mouse and keyboard both get
// their text from hintAt(), which asks a settled copy of the sheet for the item's figures.
constexpr int kRowsShown = static_cast<int>(kProgressionPositions.size());
constexpr int kLabelGap = 4;   // between a row's name and the plot's first level
constexpr int kTextMargin = 2; // inside a bar

// A bar's colour follows its item's name, the same from run to run and from one start to the
// next; neighbouring runs alternate in lightness so that two alike hues still part.
QColor barColour(const std::string& item, size_t run) {
    uint32_t hash = 2166136261u; // FNV-1a
    for (unsigned char c : item)
        hash = (hash ^ c) * 16777619u;
    // The hash gives only the hue, 0 to 359. The run's index counts bare runs too, so two bars
    // with a bare run between them share the same lightness.
    return QColor::fromHsv(static_cast<int>(hash % 360), 70, run % 2 == 0 ? 245 : 222);
}

// The item a run wears, with its figures, from the settled copy of the sheet at the run's first
// level: a formula item's figures are those the progression's level holds. Nothing when the copy
// does not wear it.
std::optional<sItem> itemOfRun(const SheetState& sheet, size_t row, const GearRun& run) {
    const SettledCopy copy = settledCopyAtLevel(sheet, run.from);
    sItem item = itemAt(*copy.calc, kProgressionPositions[row]);
    if (item.Name != run.item)
        return std::nullopt;
    return item;
}

// Figures that are zero are left out, and the rest follow the order of kFigures. An item with no
// figures gives an empty text, which hintAt() tests before adding a line.
QString figuresText(const Figures& figures) {
    QStringList parts;
    for (const FigureInfo& f : kFigures)
        if (figures.*f.member != 0)
            parts << QStringLiteral("%1 %2").arg(latin1(f.label)).arg(figures.*f.member);
    return parts.join(QStringLiteral(", "));
}

} // namespace

GearTimeline::GearTimeline(const PictureSource& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("GearTimeline"));
    setMouseTracking(true);
    // Focus by Tab as well as by click, so that the arrow keys reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Gear timeline"));
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
}

// The widest name in the present font, plus 6 pixels. The result changes with the font, which is
// why changeEvent() emits labelColumnChanged().
int GearTimeline::labelColumnWidth() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (std::string_view name : kProgressionPositionNames)
        widest = std::max(widest, metrics.horizontalAdvance(latin1(name)));
    return widest + kLabelGap + 2;
}

// A row holds a line of its font with a pixel either side of its bar, at 100% 14 px (10 px
// type); it grows with the font.
QSize GearTimeline::sizeHint() const { return {400, kRowsShown * std::max(14, fontMetrics().height() + 2)}; }
// The minimum follows the font alone, without the floor of 14 pixels a row that sizeHint() has.
QSize GearTimeline::minimumSizeHint() const { return {200, kRowsShown * (fontMetrics().height() + 2)}; }

void GearTimeline::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The size hints are worked out from the font, so the layout has to ask for them again.
        updateGeometry();
        emit labelColumnChanged();
    }
}

// The runs are indexed by row in the order of kProgressionPositions. keyboard_ is left as it was
// and may now point past the end of its row: keyPressEvent() brings it back in range, and the
// drawing checks it.
void GearTimeline::setRuns(std::array<std::vector<GearRun>, kProgressionPositions.size()> runs, int first,
                           int last, SheetState sheet) {
    runs_ = std::move(runs);
    first_ = first;
    // Keeps at least one level in the range, so that xOf() never divides by zero: 5 to 3 becomes 5
    // to 5.
    last_ = std::max(first, last);
    sheet_ = std::move(sheet);
    update();
}

// left is the outer edge of the first level's column and right that of the last one's, not the
// middles of those levels.
void GearTimeline::setSpan(double left, double right) {
    left_ = left;
    right_ = right;
    update();
}

void GearTimeline::setSheetLevel(int level) {
    if (level != sheetLevel_) {
        sheetLevel_ = level;
        update();
    }
}

// As on the plot, only the columns of the old and the new line are painted again.
void GearTimeline::setHoverLevel(int level) {
    if (level == hoverLevel_)
        return;
    // The list copies the old level before anything changes. Level 0 means no line, so it has no
    // column to repaint.
    for (int column : {hoverLevel_, level})
        if (column != 0) {
            const int x = static_cast<int>(std::lround(xOf(column)));
            // Seven pixels, x - 3 to x + 3, cover the line with some room for rounding.
            update(QRect(x - 3, 0, 7, height()));
        }
    hoverLevel_ = level;
}

// At least 1, since runAt() divides by it even when the widget is lower than its number of rows.
// Pixels left over by the division stay empty under the last row.
int GearTimeline::rowHeight() const { return std::max(1, height() / kRowsShown); }

// The middle of a level's column; level - 0.5 and level + 0.5 give its edges. With levels 1 to 10
// on pixels 0 to 100, level 1 lies at 5, 0.5 at 0 and 10.5 at 100.
double GearTimeline::xOf(double level) const {
    return left_ + (level - (first_ - 0.5)) * (right_ - left_) / (last_ - first_ + 1);
}

// The inverse of xOf(), not held to the range: callers check the result against first_ and last_.
// An empty span gives first_ rather than a division by zero.
int GearTimeline::levelAt(int x) const {
    if (right_ <= left_)
        return first_;
    const double steps = (x - left_) * (last_ - first_ + 1) / (right_ - left_);
    // Rounding down matters left of the plot. With levels 1 to 10 on pixels 0 to 100, x = -1 gives
    // -0.1, floored to -1 and so level 0, which is out of range; a plain cast would give level 1.
    return first_ + static_cast<int>(std::floor(steps));
}

// Reaches from the left edge of the run's first level to the right edge of its last, so a run that
// starts at the next level begins where this one ends. With levels 1 to 10 on pixels 0 to 100, the
// run 3 to 5 covers 20 to 50. A very narrow run still gets one pixel.
QRect GearTimeline::barRect(size_t row, const GearRun& run) const {
    const int h = rowHeight();
    const int left = static_cast<int>(std::lround(xOf(run.from - 0.5)));
    const int right = static_cast<int>(std::lround(xOf(run.to + 0.5)));
    return {left, static_cast<int>(row) * h + 1, std::max(1, right - left), h - 2};
}

// Ends kLabelGap before the plot; with no room there the width is 0, never negative.
QRect GearTimeline::nameRect(size_t row) const {
    const int h = rowHeight();
    const int right = static_cast<int>(std::lround(xOf(first_ - 0.5))) - kLabelGap;
    return {0, static_cast<int>(row) * h, std::max(0, right), h};
}

std::optional<std::pair<size_t, GearRun>> GearTimeline::runAt(QPoint point) const {
    const int row = point.y() / rowHeight();
    // The sign is tested on y itself, because the division rounds toward zero and would put y = -3
    // in row 0.
    if (point.y() < 0 || row >= kRowsShown)
        return std::nullopt;
    const int level = levelAt(point.x());
    if (level < first_ || level > last_)
        return std::nullopt;
    for (const GearRun& run : runs_[static_cast<size_t>(row)])
        if (run.from <= level && level <= run.to)
            return std::make_pair(static_cast<size_t>(row), run);
    return std::nullopt;
}

QString GearTimeline::hintAt(QPoint point) const {
    const auto found = runAt(point);
    if (!found)
        return {};
    const auto& [row, run] = *found;
    const QString levels = run.from == run.to ? QStringLiteral("Level %1").arg(run.from)
                                              : QStringLiteral("Levels %1-%2").arg(run.from).arg(run.to);
    const QString position = latin1(kProgressionPositionNames[row]);
    // A run without an item has no bar but still has a hint, which says that nothing is worn.
    if (run.item.empty())
        return QStringLiteral("%1: nothing\n%2").arg(position, levels);
    QString text = QStringLiteral("%1: %2\n%3").arg(position, latin1(run.item), levels);
    // The figures are left out when the settled copy wears another item at the run's first level;
    // the name and levels are still shown.
    if (const auto item = itemOfRun(sheet_, row, run)) {
        const QString figures = figuresText(*item);
        if (!figures.isEmpty())
            text += QLatin1Char('\n') + figures;
    }
    return text;
}

bool GearTimeline::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = hintAt(help->pos());
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainTip(hint), this);
        // Handled here even without a hint, so that QWidget does not go on to show a tooltip of
        // its own.
        return true;
    }
    return QWidget::event(event);
}

// The icon as the paper doll draws it: magenta is see-through.
const QImage& GearTimeline::icon(const std::string& item) {
    // Icons are kept by item name. A null picture is kept as well, so an item without a usable
    // icon is looked up and loaded only once.
    const QString name = latin1(item);
    auto found = icons_.find(name);
    if (found != icons_.end())
        return *found;
    QImage picture;
    const std::string_view path = iconOf(item);
    if (!path.empty()) {
        Image loaded;
        try {
            pictures_.load(path, loaded);
        } catch (const PictureError&) {
            loaded = Image(); // a missing icon leaves the bar without one
        }
        if (!loaded.isNull()) {
            // The loop below needs this format: 32 bits a pixel, to be read as QRgb, with an alpha
            // channel to clear.
            picture = asQImage(loaded).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < picture.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    if ((row[x] & 0xFFFFFFu) == PaperDoll::kTransparent)
                        row[x] = 0;
            }
        }
    }
    // The reference points into icons_, so it should be used before another icon is asked for, as
    // paintEvent() does.
    return *icons_.insert(name, picture);
}

// Painted from back to front: the rows with their bars, the hover line, the sheet's level, then
// the keyboard frame. Later parts cover earlier ones, so the lines stay visible across the bars.
void GearTimeline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int h = rowHeight();
    const QFontMetrics metrics(font());
    const int labelRight = static_cast<int>(std::lround(xOf(first_ - 0.5))) - kLabelGap;

    for (size_t row = 0; row < runs_.size(); ++row) {
        const int top = static_cast<int>(row) * h;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(nameRect(row), Qt::AlignRight | Qt::AlignVCenter,
                         latin1(kProgressionPositionNames[row]));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(labelRight + kLabelGap, top + h - 1, static_cast<int>(std::lround(xOf(last_ + 0.5))),
                         top + h - 1);

        const std::vector<GearRun>& runs = runs_[row];
        for (size_t i = 0; i < runs.size(); ++i) {
            const GearRun& run = runs[i];
            if (run.item.empty())
                continue; // nothing worn: the row stays bare
            const QRect bar = barRect(row, run);
            const QColor colour = barColour(run.item, i);
            painter.fillRect(bar, colour);
            painter.setPen(colour.darker(150));
            // A one-pixel outline reaches one pixel beyond its rectangle at the right and the
            // bottom; the smaller rectangle keeps it on the bar.
            painter.drawRect(bar.adjusted(0, 0, -1, -1));

            QRect room = bar.adjusted(kTextMargin, 0, -kTextMargin, 0);
            const int side = bar.height() - 2;
            // The icon is drawn only where about three letters still fit beside it. In a row of 14
            // pixels the bar is 12 high and the icon 10; with letters 5 wide the room must be 25,
            // so the bar 29.
            if (side >= 8 && room.width() >= side + metrics.averageCharWidth() * 3) {
                const QImage& picture = icon(run.item);
                if (!picture.isNull()) {
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.drawImage(QRect(room.left(), bar.top() + 1, side, side), picture);
                    room.setLeft(room.left() + side + kTextMargin);
                }
            }
            const QString name = metrics.elidedText(latin1(run.item), Qt::ElideRight, room.width());
            if (name.size() >= 3 || name == latin1(run.item)) {
                painter.setPen(Qt::black);
                painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, name);
            }
        }
    }

    // The level lines end with the last row, which may lie above the widget's lower edge.
    const int bottom = h * kRowsShown;
    if (hoverLevel_ >= first_ && hoverLevel_ <= last_) {
        painter.setPen(QPen(QColor(120, 120, 120), 1));
        const int x = static_cast<int>(std::lround(xOf(hoverLevel_)));
        painter.drawLine(x, 0, x, bottom);
    }
    if (sheetLevel_ >= first_ && sheetLevel_ <= last_) {
        painter.setPen(QPen(QColor(30, 30, 140), 1.5, Qt::DashLine));
        const int x = static_cast<int>(std::lround(xOf(sheetLevel_)));
        painter.drawLine(x, 0, x, bottom);
    }
    paintKeyboardFrame(painter);
}

// --- The keyboard ---

QString GearTimeline::hintOf(size_t row, size_t index) const {
    // A position the present runs no longer have gives an empty text. Otherwise this is the hint
    // the mouse would get at the middle of the bar.
    if (row >= runs_.size() || index >= runs_[row].size())
        return {};
    const QRect bar = barRect(row, runs_[row][index]);
    return hintAt(bar.center());
}

void GearTimeline::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The first focus starts at the first run of the top row; a later one returns to the run it
    // left. If the top row has no runs, keyboard_ stays unset.
    if (!keyboard_ && !runs_[0].empty())
        keyboard_ = std::make_pair(size_t{0}, size_t{0});
    if (keyboard_)
        moveKeyboardTo(keyboard_->first, keyboard_->second);
}

void GearTimeline::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Takes the frame away, as it is drawn only with focus. keyboard_ itself is kept for the next
    // focus.
    update();
}

void GearTimeline::keyPressEvent(QKeyEvent* event) {
    // New runs may have come since: the keyboard keeps its row, within the runs there are now.
    if (keyboard_ && keyboard_->second >= runs_[keyboard_->first].size())
        keyboard_ = runs_[keyboard_->first].empty()
                        ? std::nullopt
                        : std::optional(std::make_pair(keyboard_->first, runs_[keyboard_->first].size() - 1));
    // With no run to stand on, the key goes on to the default handling.
    if (!keyboard_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Plain variables rather than a structured binding: the lambda below captures them, which
    // clang 14 (the sanitizer build's compiler) does not allow of a binding.
    size_t row = keyboard_->first;
    size_t index = keyboard_->second;
    // A row's run under the middle of this one, for Up and Down.
    const auto sameLevels = [this, &row, &index](size_t to) {
        const GearRun& here = runs_[row][index];
        // Rounded down: the run 3 to 6 has its middle at 4, so Up from it goes to the run above
        // that holds level 4.
        const int middle = (here.from + here.to) / 2;
        const std::vector<GearRun>& runs = runs_[to];
        for (size_t i = 0; i < runs.size(); ++i)
            if (runs[i].from <= middle && middle <= runs[i].to)
                return i;
        // When no run holds that level, the row's last run is taken.
        return runs.empty() ? size_t{0} : runs.size() - 1;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right stop at the ends of the row and do not wrap round.
        if (index > 0)
            --index;
        break;
    case Qt::Key_Right:
        if (index + 1 < runs_[row].size())
            ++index;
        break;
    case Qt::Key_Home: index = 0; break;
    case Qt::Key_End: index = runs_[row].empty() ? 0 : runs_[row].size() - 1; break;
    case Qt::Key_Up:
        if (row > 0 && !runs_[row - 1].empty()) {
            // Found before row changes: sameLevels() reads row and index by reference and needs
            // the run being left.
            index = sameLevels(row - 1);
            --row;
        }
        break;
    case Qt::Key_Down:
        if (row + 1 < runs_.size() && !runs_[row + 1].empty()) {
            index = sameLevels(row + 1);
            ++row;
        }
        break;
    // Returns before accept(), so keys without a meaning here, Tab among them, remain free for
    // others to use.
    default: QWidget::keyPressEvent(event); return;
    }
    moveKeyboardTo(row, index);
    event->accept();
}

// Puts the keyboard on a run, then brings the frame, the accessible description and the tooltip
// into step with it. A position outside the runs is ignored and leaves all of them as they were.
void GearTimeline::moveKeyboardTo(size_t row, size_t index) {
    if (row >= runs_.size() || index >= runs_[row].size())
        return;
    keyboard_ = std::make_pair(row, index);
    update();
    describe();
    // Without focus no tooltip appears. With it, the hint opens just under the bar's left end,
    // wherever the mouse is.
    if (hasFocus()) {
        const QRect bar = barRect(row, runs_[row][index]);
        QToolTip::showText(mapToGlobal(QPoint(bar.left(), bar.bottom() + 2)), plainTip(hintOf(row, index)),
                           this);
    }
}

// Gives assistive tools the text the tooltip shows, with its lines joined into sentences by ". ".
void GearTimeline::describe() {
    QString text;
    if (keyboard_)
        text = hintOf(keyboard_->first, keyboard_->second);
    text.replace(QLatin1Char('\n'), QStringLiteral(". "));
    // The same text is not set again, so a key that moves nowhere sends no event.
    if (accessibleDescription() != text) {
        setAccessibleDescription(text);
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

void GearTimeline::paintKeyboardFrame(QPainter& painter) {
    // The run is checked again because setRuns() may have shortened the row since keyboard_ was
    // set, and a repaint can come before the next key.
    if (!hasFocus() || !keyboard_ || keyboard_->first >= runs_.size() ||
        keyboard_->second >= runs_[keyboard_->first].size())
        return;
    const QRect bar = barRect(keyboard_->first, runs_[keyboard_->first][keyboard_->second]);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

} // namespace vsc::ui
