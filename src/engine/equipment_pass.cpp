// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_choice.h"
#include "catalogue/tables.h"
#include "engine/stat_calc.h"
#include "rules/characters.h"

namespace vsc {

namespace {
// Refills the item records and repaints the paper doll from the item tables. EquipmentPass loads
// the background and then runs the tables through walkTable, which picks a row by level, character
// and option, fills the table's record and draws the icon of a worn item. The rings share one
// record, so each RingTable call works on the same one; ringItem computes a ring without touching
// the sheet.
constexpr std::string_view kBackground = "statcalc.bmp";
} // namespace

void StatCalc::EquipmentPass() {
    // A background that cannot be loaded leaves the old picture, icons and all.
    if (pictures_->drawsPictures()) {
        // Must come before the tables run, since they draw their icons onto this picture.
        state_.doll.loadBackground(*pictures_, kBackground);
        notify(Change::PaperDoll);
    }

    for (const ItemTable* t :
         {&kArmorTable, &kPantsTable, &kBootsTable, &kHelmTable, &kNecklaceTable, &kBeltTable, &kGlovesTable})
        runTable(*t);

    const int32_t rings = ringsWorn(state_.characterId);
    // No RingTable call follows for such a character, so an earlier character's ring would
    // otherwise stay in the record.
    if (rings == 0)
        state_.items[index(SlotId::Ring)].clear();
    for (int32_t ring = 1; ring <= rings; ++ring)
        RingTable(ring);

    runTable(kShieldTable);

    // Reset up front because weaponTable may give no table and walkTable sets the count only from
    // a row with nonzero variants.
    state_.weaponVariantCount = 1;
    state_.items[index(SlotId::Weapon)].clear();
    if (const ItemTable* weapons = weaponTable(state_.weaponType))
        runTable(*weapons);
}

void StatCalc::runTable(const ItemTable& table) {
    int32_t optionValue = 0;
    switch (table.optionSource) {
    case OptionSource::Position: optionValue = option(table.option); break;
    case OptionSource::Weapon: optionValue = state_.weaponOption; break;
    case OptionSource::Ring: optionValue = option(OptionId::Ring1); break;
    case OptionSource::None: break;
    }
    walkTable(table, optionValue, worn(table.flag), false, kCells[index(table.flag)]);
}

void StatCalc::RingTable(int32_t ring) {
    const bool known = ring >= 1 && ring <= 3;
    const int32_t optionValue = known ? option(ringOption(ring)) : 0;
    const bool drawn = known && worn(ringWorn(ring));
    const Cell cell = known ? kCells[index(ringWorn(ring))] : Cell{0, 0};
    // Passing true fills the record even for a ring taken off; drawn decides only whether its icon
    // appears. An unknown ring number is never drawn, so its 0, 0 cell goes unused.
    walkTable(kRingTable, optionValue, drawn, true, cell);
}

FormulaInputs StatCalc::formulaInputs() const {
    return {number(FieldId::Level), number(FieldId::TotalStr), number(FieldId::TotalSpr),
            number(FieldId::TotalDex), number(FieldId::Defence)};
}

void StatCalc::walkTable(const ItemTable& table, int32_t optionValue, bool isWorn, bool fillWhenOff,
                         Cell cell) {
    const int32_t level = number(FieldId::Level);
    sItem& record = state_.items[index(table.record)];
    // Clearing precedes the early returns, so an item taken off or out of reach does not keep its
    // old figures in such a table's record.
    if (table.clearsRecord)
        record.clear();
    if ((!isWorn && !fillWhenOff) || !reaches(table, level))
        return;
    const ItemRow* row = firstRow(table, level, state_.characterId, optionValue);
    if (!row)
        return;
    // Read before the name test, so a row without a name still sets the count.
    if (row->variants != 0)
        state_.weaponVariantCount = row->variants;
    if (row->name.empty())
        return;
    const bool drawing = pictures_->drawsPictures();
    if (drawing) {
        record.Name.assign(row->name);
        pictures_->load(row->icon, icon_); // a failure leaves the new name with zero figures
    }
    // Only a formula item reads the sheet's figures; the other rows skip reading five fields.
    fillItem(record, *row, row->formula ? formulaInputs() : FormulaInputs{});
    if (isWorn && drawing) {
        state_.doll.drawIcon(icon_, row->icon, cell.x, cell.y);
        notify(Change::PaperDoll);
    }
}

// Does not look at the worn flag; itemAt checks that first. When no row is taken, the record comes
// back empty.
sItem StatCalc::ringItem(int ring) const {
    sItem record;
    const int32_t optionValue = ring >= 1 && ring <= 3 ? option(ringOption(ring)) : 0;
    if (const ItemRow* row = takenRow(kRingTable, number(FieldId::Level), state_.characterId, optionValue))
        fillItem(record, *row, row->formula ? formulaInputs() : FormulaInputs{});
    return record;
}

} // namespace vsc
