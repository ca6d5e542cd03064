// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/doll_clicks.h"
#include "engine/stat_calc.h"
#include "rules/characters.h"
#include "rules/wrap.h"

namespace vsc {

// Turns the user's edits into changes of the sheet's state and has the sheet recalculated
// afterwards. A handler either writes a field's text or changes state_ and notifies the view, and
// it does so before the pass that reads the new value. The base exits and the reset of the
// allocations call no pass themselves and leave that to the change their writes raise. A click on
// the doll goes through positionAt to toggle or weaponStep, and one Recalculate follows.
void StatCalc::Edit30Change() { Recalculate(); }
void StatCalc::Edit1Change() { Recalculate(); }
void StatCalc::Edit2Change() { Recalculate(); }
void StatCalc::Edit3Change() { Recalculate(); }
void StatCalc::Edit4Change() { Recalculate(); }
void StatCalc::ComboBox1Change() { characterChange(false); }

// "+" acts on any count but exactly 0: a negative count still takes points.
void StatCalc::plusButton(Attr a) {
    if (number(FieldId::BonusPointsLeft) != 0)
        writeNumber(allocField(a), wrapAdd(number(allocField(a)), 1));
    // Stands outside the test, so a pass runs even when no points are left and nothing was
    // written.
    Recalculate();
}

void StatCalc::minusButton(Attr a) {
    const int32_t allocated = number(allocField(a));
    // Only exactly 0 stops the step: an allocation of -1 goes on to -2.
    if (allocated != 0)
        writeNumber(allocField(a), wrapSub(allocated, 1));
    Recalculate();
}

void StatCalc::Button1Click() { plusButton(Attr::Str); }
void StatCalc::Button2Click() { minusButton(Attr::Str); }
void StatCalc::Button3Click() { plusButton(Attr::Spr); }
void StatCalc::Button4Click() { minusButton(Attr::Spr); }
void StatCalc::Button5Click() { plusButton(Attr::Dex); }
void StatCalc::Button6Click() { minusButton(Attr::Dex); }
void StatCalc::Button7Click() { plusButton(Attr::Pow); }
void StatCalc::Button8Click() { minusButton(Attr::Pow); }

// A typed base becomes the fewest points that reach it: the ceiling of (v - 10) / growth.
// The write raises the allocation's change (and a pass) only when the count differs.
void StatCalc::baseExit(Attr a) {
    const CharacterInfo* c = character(state_.characterId);
    if (!c)
        return; // no character, no growth to divide by: the allocation stays
    const int32_t growth = c->growth[size_t(a)];
    const int32_t d = wrapSub(number(baseField(a)), 10);
    // Division drops the fraction toward zero, so a remainder above zero calls for one more point.
    // Base 18 with growth 3 gives d = 8, q = 2, remainder 2, hence 3 points. Base 5 gives d = -5,
    // q = -1, remainder -2, and -1 is already the ceiling.
    int32_t q = d / growth;
    if (wrapSub(d, wrapMul(q, growth)) > 0)
        q = wrapAdd(q, 1);
    writeNumber(allocField(a), q);
}

void StatCalc::Edit5Exit() { baseExit(Attr::Str); }
void StatCalc::Edit6Exit() { baseExit(Attr::Spr); }
void StatCalc::Edit7Exit() { baseExit(Attr::Dex); }
void StatCalc::Edit8Exit() { baseExit(Attr::Pow); }

void StatCalc::Image2Click() {
    for (Attr a : kAttrs)
        writeText(allocField(a), "0");
}

void StatCalc::RadioButton1Click() { Recalculate(); }
void StatCalc::CheckBox1Click() { Recalculate(); }

void StatCalc::clickRingButton(int button) {
    if (button < 1 || button > 12)
        return;
    // Buttons run four to a ring: button 7 gives ring 6 / 4 + 1 = 2 and stat 6 % 4 + 1 = 3.
    const int ring = (button - 1) / 4 + 1;
    const int32_t stat = (button - 1) % 4 + 1;
    // A disabled panel or the choice already made ends here, with no notice and no pass.
    if (!ringPanelEnabled(ring) || ringStat(ring) == stat)
        return;
    setRingStat(ring, stat);
    RadioButton1Click();
}

// Stores the choice and tells the view, but starts no pass; clickRingButton does that itself. The
// ring is range-checked, the stat is not.
void StatCalc::setRingStat(int ring, int32_t stat) {
    if (ring < 1 || ring > 3)
        return;
    state_.ringStats[static_cast<size_t>(ring - 1)] = stat;
    notify(Change::RingChoices);
}

void StatCalc::clickBooster(int box) {
    if (box < 1 || box > 4)
        return;
    state_.boosters[static_cast<size_t>(box - 1)] = !state_.boosters[static_cast<size_t>(box - 1)];
    notify(Change::Boosters);
    CheckBox1Click();
}

// The tag is stored as given, and before Recalculate, because the equipment pass picks its table
// rows by these options.
void StatCalc::chooseOption(OptionId o, int32_t tag) {
    state_.options[index(o)] = tag;
    notify(Change::Options);
    Recalculate();
}

void StatCalc::NecklaceClick(int32_t tag) { chooseOption(OptionId::Necklace, tag); }
void StatCalc::Ring1Click(int32_t tag) { chooseOption(OptionId::Ring1, tag); }
void StatCalc::Ring2Click(int32_t tag) { chooseOption(OptionId::Ring2, tag); }
void StatCalc::Ring3Click(int32_t tag) { chooseOption(OptionId::Ring3, tag); }
void StatCalc::HelmClick(int32_t tag) { chooseOption(OptionId::Helm, tag); }
void StatCalc::PantsClick(int32_t tag) { chooseOption(OptionId::Pants, tag); }
void StatCalc::ArmorClick(int32_t tag) { chooseOption(OptionId::Armor, tag); }
void StatCalc::BootsClick(int32_t tag) { chooseOption(OptionId::Boots, tag); }
void StatCalc::ShieldClick(int32_t tag) { chooseOption(OptionId::Shield, tag); }
void StatCalc::GlovesClick(int32_t tag) { chooseOption(OptionId::Gloves, tag); }
void StatCalc::BeltClick(int32_t tag) { chooseOption(OptionId::Belt, tag); }

void StatCalc::WeaponsClick(int32_t tag) {
    state_.weaponOption = tag;
    notify(Change::Options);
    Recalculate();
}

// Leaves the recalculation to the caller, as weaponStep does.
void StatCalc::toggle(Worn w) {
    state_.worn[index(w)] = !state_.worn[index(w)];
    notify(Change::WornFlags);
}

// Off, then each of the character's weapon types in turn, then off again. Vuduz and Philar
// fight bare-handed and their weapon cell takes no click.
void StatCalc::weaponStep() {
    if (state_.characterId == kVuduz || state_.characterId == kPhilar)
        return;
    bool& weaponWorn = state_.worn[index(Worn::Weapon)];
    const std::span<const int32_t> cycle = weaponCycle(state_.characterId);
    if (!weaponWorn) {
        weaponWorn = true;
        // A character with an empty cycle still gets the weapon flag set, with WeaponNone as the
        // type.
        state_.weaponType = cycle.empty() ? WeaponNone : cycle.front();
    } else {
        if (state_.characterId == 0)
            return;
        size_t i = 0;
        // A type that is not in the cycle leaves i at cycle.size(), so the weapon comes off just
        // as it does after the last type.
        while (i < cycle.size() && cycle[i] != state_.weaponType)
            ++i;
        if (i + 1 < cycle.size())
            state_.weaponType = cycle[i + 1];
        else
            weaponWorn = false; // the type stays; the next click starts the cycle again
    }
    notify(Change::WornFlags);
    // The weapon type is reported under Options, apart from the worn flag.
    notify(Change::Options);
}

void StatCalc::Image1MouseUp(MouseButton button, int x, int y) {
    if (button == MouseButton::Right)
        return; // right clicks belong to the option menus
    if (const std::optional<Worn> position = positionAt(x, y)) {
        if (*position == Worn::Weapon)
            weaponStep();
        else
            toggle(*position);
    }
    // Reached by clicks outside the rectangles too, and by weapon clicks that changed nothing.
    Recalculate();
}

} // namespace vsc
