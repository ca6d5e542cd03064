#pragma once
// StatCalc owns the whole state of the calculator: the sheet's fields, the state beside them,
// the item records, the paper doll, the hints and the chart. Views (the window and
// vanthir-sheet) call its handlers, one per user event, and repaint what its observer reports.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/item.h"
#include "catalogue/item_table.h"
#include "catalogue/paper_doll.h"
#include "catalogue/pictures.h"
#include "chart/hit_chart.h"
#include "engine/hints.h"
#include "engine/observer.h"
#include "engine/sheet_fields.h"

namespace vsc {

enum class MouseButton { Left, Right, Middle };

class StatCalc {
public:
    explicit StatCalc(PictureSource pictures = PictureSource());
    StatCalc(const StatCalc&) = delete;
    StatCalc& operator=(const StatCalc&) = delete;

    void setObserver(CoreObserver* observer) { observer_ = observer; }
    const PictureSource& pictures() const { return pictures_; }

    // --- The sheet's fields ---
    const std::string& text(FieldId id) const { return fields_[index(id)]; }
    // The field's text read as a number.
    int32_t number(FieldId id) const;
    // Replaces a field's text. Raises the field's change (and what reacts to it) only when
    // the text really differs. This is both the user's typing and the core's own writes.
    void writeText(FieldId id, std::string_view text);
    void writeNumber(FieldId id, int32_t value);
    // The user types into a field: the same as writeText, except that the display-only
    // necklace fields take nothing.
    void typeText(FieldId id, std::string_view text);
    // ComboBox1 takes a text without running its change, as when a loaded character file puts a
    // name into the box (the character change follows later). The observer hears of the text.
    void setCharacterText(std::string_view text);

    // --- State beside the fields ---
    int32_t characterId() const { return characterId_; }
    int32_t weaponType() const { return weaponType_; }
    int32_t allocatedTotal() const { return allocatedTotal_; }
    int32_t weaponOption() const { return weaponOption_; }
    int32_t weaponVariantCount() const { return weaponVariantCount_; }
    int32_t option(OptionId o) const { return options_[index(o)]; }
    bool worn(Worn w) const { return worn_[index(w)]; }
    const sItem& item(SlotId s) const { return items_[index(s)]; }
    // 1 Str, 2 Spr, 3 Dex, 4 Pow for ring 1..3.
    int32_t ringStat(int ring) const { return ringStats_[static_cast<size_t>(ring - 1)]; }
    bool booster(int box) const { return boosters_[static_cast<size_t>(box - 1)]; }
    bool bonusPointsRed() const { return bonusPointsRed_; }
    bool ringPanelEnabled(int panel) const { return ringPanels_[static_cast<size_t>(panel - 1)]; }
    const PaperDoll& paperDoll() const { return doll_; }
    const HintState& hint() const { return hint_; }
    const HitChartState& chart() const { return chart_; }

    // --- The recalculation pass ---
    void Recalculate();
    void ComputeBaseAttributes();
    void ShowNecklaceAttributes();
    void ComputeTotals();
    // The window was shown: every position on, then a pass.
    void FormShow();
    // The character named by ComboBox1 takes over; a loaded file keeps its weapon type.
    void characterChange(bool keepWeaponType = false);

    // --- Editing handlers, one per event of the character page ---
    void Edit30Change(); // Level or PowerPellets changed
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void ComboBox1Change();
    void Button1Click(); // + Str
    void Button2Click(); // - Str
    void Button3Click(); // + Spr
    void Button4Click(); // - Spr
    void Button5Click(); // + Dex
    void Button6Click(); // - Dex
    void Button7Click(); // + Pow
    void Button8Click(); // - Pow
    void Edit5Exit();    // BaseStr left
    void Edit6Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Image2Click(); // reset the allocations
    void RadioButton1Click(); // any ring attribute button
    void CheckBox1Click();    // any booster
    // A click on RadioButton1..12: the button becomes checked and its handler runs if it was
    // not checked already; the buttons of a disabled panel take no click.
    void clickRingButton(int button);
    // A click on CheckBox1..4: the box toggles, then its handler runs.
    void clickBooster(int box);
    // Sets the checked state directly (loading a file); no handler runs.
    void setRingStat(int ring, int32_t stat);

    // Option menus: the menu's option field becomes the chosen item's Tag, then a pass.
    void NecklaceClick(int32_t tag);
    void Ring1Click(int32_t tag);
    void Ring2Click(int32_t tag);
    void Ring3Click(int32_t tag);
    void HelmClick(int32_t tag);
    void PantsClick(int32_t tag);
    void ArmorClick(int32_t tag);
    void BootsClick(int32_t tag);
    void ShieldClick(int32_t tag);
    void GlovesClick(int32_t tag);
    void BeltClick(int32_t tag);
    void WeaponsClick(int32_t tag);
    void chooseOption(OptionId o, int32_t tag);
    // Sets state directly, without a pass (loading a file).
    void setOption(OptionId o, int32_t value);
    void setWeaponType(int32_t type);

    // The mouse released over the paper doll at picture pixel (x, y).
    void Image1MouseUp(MouseButton button, int x, int y);
    // The mouse moved over the paper doll: the hint, the status panels and the attached menu.
    void Image1MouseMove(int x, int y);

    // --- The chart page ---
    // The page is entered: relabel the skill buttons, then compute for the checked one.
    void TabSheet2Enter();
    // A click on RadioButton13..16: the button becomes checked and, if it was not checked
    // already, its handler computes the chart for it. A hidden button takes the click too.
    void clickSkillButton(int button);
    // The skill buttons' handlers: compute the chart for that button from its caption.
    void RadioButton13Click();
    void RadioButton14Click();
    void RadioButton15Click();
    void RadioButton16Click();
    // The mouse moved over ProgressBar1..50: its hint goes to the status bar.
    void ProgressBar1MouseMove(int bar);

    // --- Catalogue: the equipment pass and its table routines ---
    void EquipmentPass();
    // The ring routine for ring 1..3 (any other number: option 0, nothing drawn). It fills the
    // one Ring record whatever the flags say; it draws only when that ring is worn.
    void RingTable(int32_t ring);
    // Any other table routine: the armour, jewellery, shield and weapon tables.
    void runTable(const ItemTable& table);

private:
    // The shared walk of every table: clear, check the flag and the lowest level, take the first
    // row that holds, load its icon, set its figures and draw it by the icon rule.
    void walkTable(const ItemTable& table, int32_t optionValue, bool worn, bool fillWhenOff, Cell cell);
    void fieldChanged(FieldId id);
    void notify(Change c);
    void computeChart(int button);
    void plusButton(Attr a);
    void minusButton(Attr a);
    void baseExit(Attr a);
    void toggle(Worn w);
    void weaponStep();
    void setBonusPointsRed(bool red);
    void setRingPanel(int panel, bool enabled);

    CoreObserver* observer_ = nullptr;
    PictureSource pictures_;
    std::array<std::string, kFieldCount> fields_;

    int32_t characterId_ = 8;
    int32_t weaponType_ = 0;
    int32_t allocatedTotal_ = 0;
    int32_t weaponOption_ = 1;
    int32_t weaponVariantCount_ = 1;
    std::array<int32_t, kOptionCount> options_{};
    std::array<bool, kWornCount> worn_{};
    std::array<sItem, kSlotCount> items_{};
    std::array<int32_t, 3> ringStats_{1, 4, 4};
    std::array<bool, 4> boosters_{};
    bool bonusPointsRed_ = false;
    std::array<bool, 3> ringPanels_{true, true, true};
    PaperDoll doll_;
    HintState hint_;
    HitChartState chart_;
};

} // namespace vsc
