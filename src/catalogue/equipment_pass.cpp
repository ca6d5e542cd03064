/*
 * Rebuilds the item records and the paper doll picture from the level, the character, the worn
 * flags and the options. The background goes down first and the icons are drawn over it, position
 * by position, with the weapon last. Both runTable and RingTable work out the option, the worn
 * state and the cell, then hand over to walkTable, which takes the first row that holds, fills the
 * record and draws the icon. The passes share items_, doll_ and weaponVariantCount_, so the resets
 * in EquipmentPass must come before the tables that write to them.
 */
#include "catalogue/tables.h"
#include "engine/characters.h"
#include "engine/stat_calc.h"

namespace vsc {

namespace {
constexpr std::string_view kBackground = "statcalc.bmp";
} // namespace

void StatCalc::EquipmentPass() {
    // A background that cannot be loaded leaves the old picture, icons and all.
    doll_.setBackground(pictures_.load(kBackground, doll_.canvas()), std::string(kBackground));
    // Sent whether or not an icon follows, so that taking off the last item still refreshes the
    // picture.
    notify(Change::PaperDoll);

    for (const ItemTable* t : {&kArmorTable, &kPantsTable, &kBootsTable, &kHelmTable, &kNecklaceTable,
                               &kBeltTable, &kGlovesTable})
        runTable(*t);

    const int32_t rings = ringsWorn(characterId_);
    // With no ring to walk, nothing else would clear the shared ring record, and the previous ring
    // would stay in it.
    if (rings == 0)
        items_[index(SlotId::Ring)].clear();
    // Each walk clears and refills the same record, so after the loop it holds what the highest
    // ring number gave.
    for (int32_t ring = 1; ring <= rings; ++ring)
        RingTable(ring);

    runTable(kShieldTable);

    // Rows with 0 variants do not touch the count, so without this reset a count of 3 from an
    // earlier pass would survive a change to a band with a single weapon.
    weaponVariantCount_ = 1;
    // Cleared here and not in the table walk, so that a weapon type without a case below also ends
    // up with an empty record.
    items_[index(SlotId::Weapon)].clear();
    switch (weaponType_) {
    case WeaponSword: runTable(kSwordTable); break;
    case WeaponBow: runTable(kBowTable); break;
    case WeaponGun: runTable(kGunTable); break;
    case WeaponSpear: runTable(kSpearTable); break;
    case WeaponWand: runTable(kWandTable); break;
    case WeaponLauncher: runTable(kLauncherTable); break;
    default: break;
    }
}

void StatCalc::runTable(const ItemTable& table) {
    int32_t optionValue = 0;
    switch (table.optionSource) {
    case OptionSource::Position: optionValue = option(table.option); break;
    case OptionSource::Weapon: optionValue = weaponOption_; break;
    case OptionSource::Ring: optionValue = option(OptionId::Ring1); break;
    case OptionSource::None: break;
    }
    // A position that is switched off passes false twice, so its record is cleared and not
    // refilled.
    walkTable(table, optionValue, worn(table.flag), false, kCells[index(table.flag)]);
}

// Unlike the other positions, a ring that is switched off still fills the record; its worn flag
// decides just whether the icon is drawn.
void StatCalc::RingTable(int32_t ring) {
    // ringWorn and ringOption turn any number other than 1 or 2 into ring 3, so the range is
    // checked first. A number outside 1 to 3 uses option 0 and draws nothing.
    const bool known = ring >= 1 && ring <= 3;
    const int32_t optionValue = known ? option(ringOption(ring)) : 0;
    const bool drawn = known && worn(ringWorn(ring));
    const Cell cell = known ? kCells[index(ringWorn(ring))] : Cell{0, 0};
    walkTable(kRingTable, optionValue, drawn, true, cell);
}

void StatCalc::walkTable(const ItemTable& table, int32_t optionValue, bool isWorn, bool fillWhenOff,
                         Cell cell) {
    const int32_t level = number(FieldId::Level);
    sItem& record = items_[index(table.record)];
    // This comes before the early returns, so an item taken off, or a level below the table's
    // lowest, leaves an empty record and not the previous item.
    if (table.clearsRecord)
        record.clear();
    if (!isWorn && !fillWhenOff)
        return;
    if (table.lowestLevel != kNoBound && level < table.lowestLevel)
        return;

    // Stays null when no named row is taken or the load fails, and the drawing step below is then
    // skipped.
    QImage picture;
    std::string_view icon;
    for (const ItemRow& row : table.rows) {
        if (!row.when.holds(level, characterId_, optionValue))
            continue;
        // Stands outside the name check, because a row without a name must still publish the count
        // of its band.
        if (row.variants != 0)
            weaponVariantCount_ = row.variants;
        if (!row.name.empty()) {
            record.Name.assign(row.name);
            picture = pictures_.load(row.icon); // a failure leaves the new name with zero figures
            icon = row.icon;
            setFigures(record, row.figures);
            if (row.formula) {
                const FormulaInputs in{level, number(FieldId::TotalStr), number(FieldId::TotalSpr),
                                       number(FieldId::TotalDex), number(FieldId::Defence)};
                row.formula(in, record);
            }
        }
        // Ends the walk at the first row that holds, even one without a name; later rows that hold
        // too are not looked at.
        break;
    }
    if (isWorn && !picture.isNull()) {
        doll_.drawIcon(picture, std::string(icon), cell.x, cell.y);
        notify(Change::PaperDoll);
    }
}

} // namespace vsc
