// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference_panel.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <string>

#include "rules/sheet_fields.h"
#include "ui/latin1.h"
#include "ui/plain_text.h"

namespace vsc::ui {

namespace {

const QColor kHigher(0, 128, 0);
const QColor kLower(255, 0, 0); // the red of a bonus-point count below zero

// "+12", "-3"; nothing for no difference.
QString signedDifference(int64_t d) {
    if (d == 0)
        return {};
    return d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d);
}

// "Attack: plus 90 against the reference".
QString spokenDifference(FieldId field, int64_t d) {
    const QString name = latin1(fieldInfo(field).label);
    if (d == 0)
        return QStringLiteral("%1: the same as the reference").arg(name);
    return QStringLiteral("%1: %2 %3 against the reference")
        .arg(name, d > 0 ? QStringLiteral("plus") : QStringLiteral("minus"))
        .arg(d > 0 ? d : -d);
}

QLabel* plainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ReferencePanel::ReferencePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ReferencePanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAccessibleName(QStringLiteral("Reference"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    QLabel* title = plainLabel(this);
    title->setText(QStringLiteral("Reference"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);

    // A long name is cut at the panel's edge rather than widening it; its tooltip holds it whole.
    character_ = plainLabel(this);
    character_->setObjectName(QStringLiteral("ReferenceCharacter"));
    character_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(character_, 1, 0, 1, 2);

    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        const FieldInfo& field = fieldInfo(kComparedFields[i]);
        const int row = static_cast<int>(i) + 2;
        QLabel* name = plainLabel(this);
        name->setText(latin1(field.label));
        grid->addWidget(name, row, 0);
        QLabel* difference = plainLabel(this);
        difference->setObjectName(QStringLiteral("Difference") + latin1(field.name));
        difference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        difference->setAccessibleName(latin1(field.label) + QStringLiteral(" against the reference"));
        name->setBuddy(difference);
        grid->addWidget(difference, row, 1);
        differences_[i] = difference;
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(static_cast<int>(kComparedFields.size()) + 2, 1);
    widenForLongestDifference();
}

// Wide enough for any difference from the start, so that a new text never has to wait for the
// rows to be laid out again: two 32-bit figures differ by ten digits and a sign at most, and a
// digit more leaves room for digits wider than 0. The zoom changes the font; the column follows.
void ReferencePanel::widenForLongestDifference() {
    for (QLabel* difference : differences_)
        difference->setMinimumWidth(
            difference->fontMetrics().horizontalAdvance(QStringLiteral("-00000000000")));
}

void ReferencePanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        widenForLongestDifference();
}

void ReferencePanel::showComparison(const Comparison& comparison, const StatCalc& calc) {
    const std::optional<Differences> against = comparison.against(calc);
    if (!against) {
        hide();
        return;
    }
    const auto& fields = comparison.reference()->fields;
    const QString who = latin1(fields[index(FieldId::Character)]) + QStringLiteral(", level ") +
                        latin1(fields[index(FieldId::Level)]);
    if (character_->text() != who) {
        character_->setText(who);
        character_->setToolTip(plainTip(who)); // the name is the file's or the code's own
    }
    for (size_t i = 0; i < differences_.size(); ++i) {
        QLabel* label = differences_[i];
        const int64_t d = (*against)[i];
        const QString text = signedDifference(d);
        if (label->text() != text)
            label->setText(text);
        QPalette palette = QApplication::palette(label);
        if (d != 0)
            palette.setColor(QPalette::WindowText, d > 0 ? kHigher : kLower);
        label->setPalette(palette);
        // A screen reader hears the difference in words, with what it is of.
        const QString said = spokenDifference(kComparedFields[i], d);
        if (label->accessibleName() != said)
            label->setAccessibleName(said);
    }
    show();
}

} // namespace vsc::ui
