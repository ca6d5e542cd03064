// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stat_calc.h"

#include "rules/field_text.h"

namespace vsc {

// Holds the core that the sheet's handlers write through. A field write goes to writeText, which
// stores the text, reports it to the observer and then runs the change handler chosen by the
// field's id, so the write returns only once that handler is done. Restoring replaces the whole
// state and reports everything, running no handler. The observer is optional: with none set, the
// state changes just the same.
StatCalc::StatCalc(std::shared_ptr<const PictureSource> pictures) : pictures_(std::move(pictures)) {
    // pictures() dereferences this pointer, so a null source is replaced here.
    if (!pictures_)
        pictures_ = figuresOnly();
}

void StatCalc::setDrawingLog(bool on) {
    drawingLog_ = on;
    state_.doll.setLogging(on);
}

void StatCalc::restore(const SheetState& state) {
    state_ = state;
    // The assignment brings in the saved state's doll, so this sheet's own logging choice is
    // applied to it again.
    state_.doll.setLogging(drawingLog_);
    notifyAll();
}

void StatCalc::notifyAll() {
    if (!observer_)
        return;
    for (const FieldInfo& f : fieldTable())
        observer_->fieldChanged(f.id);
    for (Change c : {Change::PaperDoll, Change::BonusPointsRed, Change::RingPanels, Change::RingChoices,
                     Change::Boosters, Change::WornFlags, Change::Options, Change::Hint, Change::WeaponMenu,
                     Change::Chart})
        observer_->changed(c);
}

int32_t StatCalc::number(FieldId id) const { return readNumber(text(id)); }

void StatCalc::writeText(FieldId id, std::string_view newText) {
    std::string& current = state_.fields[index(id)];
    if (current == newText)
        return;
    current.assign(newText);
    if (observer_)
        observer_->fieldChanged(id);
    // Comes after the store, so a handler that reads the field sees the new text.
    fieldChanged(id);
}

void StatCalc::writeNumber(FieldId id, int32_t value) { writeText(id, formatNumber(value)); }

void StatCalc::typeText(FieldId id, std::string_view newText) {
    if (fieldInfo(id).displayOnly)
        return;
    writeText(id, newText);
}

// The fields with change handlers; the outputs have none, so a pass never triggers itself.
void StatCalc::fieldChanged(FieldId id) {
    switch (id) {
    case FieldId::Character: ComboBox1Change(); break;
    case FieldId::Level:
    case FieldId::PowerPellets: Edit30Change(); break;
    case FieldId::AllocStr: Edit1Change(); break;
    case FieldId::AllocSpr: Edit2Change(); break;
    case FieldId::AllocDex: Edit3Change(); break;
    case FieldId::AllocPow: Edit4Change(); break;
    default: break;
    }
}

void StatCalc::notify(Change c) {
    if (observer_)
        observer_->changed(c);
}

void StatCalc::setBonusPointsRed(bool red) {
    if (state_.bonusPointsRed == red)
        return;
    state_.bonusPointsRed = red;
    notify(Change::BonusPointsRed);
}

void StatCalc::setRingPanel(int panel, bool enabled) {
    // Panels are numbered from 1 and the index is not checked: panel 3 is element 2.
    bool& state = state_.ringPanels[static_cast<size_t>(panel - 1)];
    if (state == enabled)
        return;
    state = enabled;
    notify(Change::RingPanels);
}

} // namespace vsc
