// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// StatCalc is one sheet: its whole state (a SheetState value) and the handlers that change it,
// one per user event. Views (the window and vanthir-sheet) call the handlers and repaint what
// the observer reports; features of our own work on copies of the state (snapshot, restore).
//
// Names: PascalCase names are the game's own (Button1Click, Edit30Change, EquipmentPass,
// Recalculate): each is the handler of the control it names, and its declaration says which
// control and field it serves. camelCase names are ours.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/item_table.h"
#include "engine/observer.h"
#include "engine/sheet_state.h"
#include "pictures/pictures.h"

namespace vsc {

enum class MouseButton { Left, Right, Middle };

class StatCalc {
public:
    // A sheet as the program starts it, before the window is shown.
    explicit StatCalc(std::shared_ptr<const PictureSource> pictures);
    StatCalc(const StatCalc&) = delete;
    StatCalc& operator=(const StatCalc&) = delete;

    void setObserver(CoreObserver* observer) { observer_ = observer; }
    const PictureSource& pictures() const { return *pictures_; }
    // Whether the paper doll logs its drawings (vanthir-sheet lists them; the window does not).
    void setDrawingLog(bool on);

    // --- The whole state as a value ---
    const SheetState& state() const { return state_; }
    SheetState snapshot() const { return state_; }
    // Puts a state back as it was, without running any handler; the observer hears of everything.
    void restore(const SheetState& state);

    // --- The sheet's fields ---
    const std::string& text(FieldId id) const { return state_.fields[index(id)]; }
    // The field's text read as a number.
    int32_t number(FieldId id) const;
    // Replaces a field's text. Raises the field's change (and what reacts to it) only when
    // the text really differs. This is both the user's typing and the core's own writes.
    void writeText(FieldId id, std::string_view text);
    void writeNumber(FieldId id, int32_t value);
    // The user types into a field: the same as writeText, except that the display-only
    // necklace fields take nothing.
    void typeText(FieldId id, std::string_view text);

    // --- State beside the fields ---
    int32_t characterId() const { return state_.characterId; }
    int32_t weaponType() const { return state_.weaponType; }
    int32_t allocatedTotal() const { return state_.allocatedTotal; }
    int32_t weaponOption() const { return state_.weaponOption; }
    int32_t weaponVariantCount() const { return state_.weaponVariantCount; }
    int32_t option(OptionId o) const { return state_.options[index(o)]; }
    bool worn(Worn w) const { return state_.worn[index(w)]; }
    const sItem& item(SlotId s) const { return state_.items[index(s)]; }
    // 1 Str, 2 Spr, 3 Dex, 4 Pow for ring 1..3.
    int32_t ringStat(int ring) const { return state_.ringStats[static_cast<size_t>(ring - 1)]; }
    bool booster(int box) const { return state_.boosters[static_cast<size_t>(box - 1)]; }
    bool bonusPointsRed() const { return state_.bonusPointsRed; }
    bool ringPanelEnabled(int panel) const { return state_.ringPanels[static_cast<size_t>(panel - 1)]; }
    const PaperDoll& paperDoll() const { return state_.doll; }
    const HintState& hint() const { return state_.hint; }
    const HitChartState& chart() const { return state_.chart; }
    // What ring 1..3 gives at the sheet as it stands, read without touching the sheet (the shared
    // Ring record holds whichever ring the routine ran for last).
    sItem ringItem(int ring) const;

    // --- Loading and keeping a sheet's inputs ---
    SheetInputs inputs() const;
    // Puts loaded inputs into the sheet with the reactions they have on the window: the texts
    // (the sheet recalculates as they arrive; the character box waits for the character change),
    // ring choices 1 to 4 (a choice that differs runs the ring handler), the weapon type and the
    // options as they are, then the character change keeping the weapon type, then one more pass.
    // A picture that cannot be loaded stops it where it is.
    void applyInputs(const SheetInputs& inputs);
    SheetBuild build() const;
    // A build goes in as one event: its inputs as applyInputs puts them, then the worn flags, the
    // boosters and WeaponOption as they are (no handler runs), then two passes.
    void applyBuild(const SheetBuild& build);

    // --- The recalculation pass ---
    // The pass: allocation and bonus points, the equipment pass, the totals, HP and MP.
    void Recalculate();
    // The window was shown: every position on, then a pass.
    void FormShow();

    // --- Editing handlers of the character page ---
    void Edit30Change();      // Edit30 (Level) or Edit17 (PowerPellets) changed
    void Edit1Change();       // Edit1 (AllocStr) changed
    void Edit2Change();       // Edit2 (AllocSpr) changed
    void Edit3Change();       // Edit3 (AllocDex) changed
    void Edit4Change();       // Edit4 (AllocPow) changed
    void ComboBox1Change();   // ComboBox1 (Character) changed: the character change
    void Button1Click();      // "+" under Strength (AllocStr)
    void Button2Click();      // "-" under Strength
    void Button3Click();      // "+" under Spirit (AllocSpr)
    void Button4Click();      // "-" under Spirit
    void Button5Click();      // "+" under Dex (AllocDex)
    void Button6Click();      // "-" under Dex
    void Button7Click();      // "+" under Power (AllocPow)
    void Button8Click();      // "-" under Power
    void Edit5Exit();         // the focus left Edit5 (BaseStr): the base becomes an allocation
    void Edit6Exit();         // Edit6 (BaseSpr) left
    void Edit7Exit();         // Edit7 (BaseDex) left
    void Edit8Exit();         // Edit8 (BasePow) left
    void Image2Click();       // Image2, the reset picture: every allocation back to 0
    void RadioButton1Click(); // any ring attribute button RadioButton1..12 (Ring1..3 Stat)
    void CheckBox1Click();    // any booster CheckBox1..4 (Mora, Coura, Dex, Adren)
    // A click on RadioButton1..12: the button becomes checked and its handler runs if it was
    // not checked already; the buttons of a disabled panel take no click.
    void clickRingButton(int button);
    // A click on CheckBox1..4: the box toggles, then its handler runs.
    void clickBooster(int box);
    // Ring 1..3's attribute choice set as it stands, without its handler (the planner's answer).
    void setRingChoice(int ring, int32_t stat) { setRingStat(ring, stat); }

    // Option menus (PopupNecks .. PopupWeapon): the menu's option field becomes the chosen item's
    // Tag, then a pass.
    void NecklaceClick(int32_t tag); // PopupNecks: NecklaceOption
    void Ring1Click(int32_t tag);    // PopupRing1: Ring1Option
    void Ring2Click(int32_t tag);    // PopupRing2: Ring2Option
    void Ring3Click(int32_t tag);    // PopupRing3: Ring3Option
    void HelmClick(int32_t tag);     // PopupHelm: HelmOption
    void PantsClick(int32_t tag);    // PopupPants: PantsOption
    void ArmorClick(int32_t tag);    // PopupArmor: ArmorOption
    void BootsClick(int32_t tag);    // PopupBoots: BootsOption
    void ShieldClick(int32_t tag);   // PopupShield: ShieldOption
    void GlovesClick(int32_t tag);   // PopupGloves: GlovesOption
    void BeltClick(int32_t tag);     // PopupBelt: BeltOption
    void WeaponsClick(int32_t tag);  // PopupWeapon: WeaponOption
    // Any option menu but the weapon's.
    void chooseOption(OptionId o, int32_t tag);

    // Image1, the paper doll: the mouse released over it at picture pixel (x, y).
    void Image1MouseUp(MouseButton button, int x, int y);
    // Image1: the mouse moved over it: the hint, the status panels and the attached menu.
    void Image1MouseMove(int x, int y);

    // --- The chart page ---
    // TabSheet2 entered: relabel the skill buttons, then compute for the checked one.
    void TabSheet2Enter();
    // A click on RadioButton13..16: the button becomes checked and, if it was not checked
    // already, its handler computes the chart for it. A hidden button takes the click too.
    void clickSkillButton(int button);
    // The skill buttons' handlers: compute the chart for that button from its caption.
    void RadioButton13Click();
    void RadioButton14Click();
    void RadioButton15Click();
    void RadioButton16Click();
    // The mouse moved over ProgressBar1..50: its hint goes to StatusBar2.
    void ProgressBar1MouseMove(int bar);

private:
    // The pass's own steps.
    void ComputeBaseAttributes();
    void ShowNecklaceAttributes();
    void ComputeTotals();
    void EquipmentPass();
    // The ring routine for ring 1..3 (any other number: option 0, nothing drawn). It fills the
    // one Ring record whatever the flags say; it draws only when that ring is worn.
    void RingTable(int32_t ring);
    // Any other table routine: the armour, jewellery, shield and weapon tables.
    void runTable(const ItemTable& table);
    // The shared walk of every table: clear, check the flag and the lowest level, take the first
    // row that holds, load its icon, set its figures and draw it by the icon rule.
    void walkTable(const ItemTable& table, int32_t optionValue, bool worn, bool fillWhenOff, Cell cell);
    FormulaInputs formulaInputs() const;
    // The character named by ComboBox1 takes over; a loaded file keeps its weapon type.
    void characterChange(bool keepWeaponType = false);

    void fieldChanged(FieldId id);
    void notify(Change c);
    void notifyAll();
    void computeChart(int button);
    void plusButton(Attr a);
    void minusButton(Attr a);
    void baseExit(Attr a);
    void toggle(Worn w);
    void weaponStep();
    void setBonusPointsRed(bool red);
    void setRingPanel(int panel, bool enabled);
    void setRingStat(int ring, int32_t stat);

    CoreObserver* observer_ = nullptr;
    std::shared_ptr<const PictureSource> pictures_;
    bool drawingLog_ = true;
    Image icon_; // the icon being drawn, kept to save reallocating
    SheetState state_;
};

} // namespace vsc
