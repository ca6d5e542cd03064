// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Character Stats" page: the character box (ComboBox1), the sheet's fields (Edit1..), the
// "+" and "-" buttons, the reset picture (Image2), the three ring panels and their buttons, the
// boosters, the paper doll (Image1), the status bar (StatusBar1) and, once there is a reference,
// the panel that shows it. It builds them at their places, names them for a screen reader and sets
// their Tab order, wires them to the calculator's handlers, and shows what the calculator holds.
#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/item.h"
#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "engine/wiring.h"
#include "rules/sheet_fields.h"
#include "ui/user_step.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace vsc::ui {

class PaperDollView;
class ReferencePanel;
class ResetPicture;
class StatusPanels;

class CharacterPage : public QObject {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Hooks {
        UserStep step;
        // The player typed into a field (the character box or an edit): part of its typing step.
        std::function<void(FieldId id, const QString& text)> type;
        // The player left a field that acts on leaving (Return, or the focus going elsewhere).
        std::function<void(const FieldExit& exit)> leave;
        // The pop-up menu of that name, which the paper doll opens on a right click.
        std::function<QMenu*(std::string_view name)> menu;
        // The hint has just rewritten the status panels; the doll's tooltip is shown after this.
        std::function<void()> hintShown;
    };

    // The controls go on `page` at once.
    CharacterPage(QWidget& page, StatCalc& calc, const Comparison& comparison, Hooks hooks);

    // The control that holds a field: the character box for Character, else its edit.
    QWidget* fieldControl(FieldId id) const;
    // Every control the player types into: the edits, the character box and its typing part.
    std::vector<QWidget*> typingControls() const;
    // Button1..8, in their number order.
    const std::array<QPushButton*, 8>& pointButtons() const { return pointButtons_; }
    const std::array<QWidget*, 3>& ringPanels() const { return ringPanels_; }
    PaperDollView* paperDoll() const { return Image1; }
    ResetPicture* resetPicture() const { return Image2; }
    StatusPanels& status() const { return *StatusBar1; }
    // The panel that shows the reference, built when it is first wanted.
    ReferencePanel& referencePanel();

    // Repainting what the calculator holds. The calculator's write shows in the widget without
    // coming back as the user's change.
    void showField(FieldId id);
    void showBonusPointsColour();
    void showRingPanels();
    void showRingChoices();
    void showBoosters();
    void showHint();
    // The paper doll's tooltip: the hint, and the reference's item where it differs.
    void showDollTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLayout();
    void connectLayout();
    void leaveField(QObject* edit);

    QWidget& page_;
    StatCalc& calc_;
    const Comparison& comparison_;
    Hooks hooks_;
    QComboBox* ComboBox1 = nullptr;
    std::array<QLineEdit*, kFieldCount> edits_{}; // by FieldId; none for Character
    std::array<QPushButton*, 8> pointButtons_{};
    std::array<QWidget*, 3> ringPanels_{};
    std::array<QRadioButton*, 12> ringButtons_{};
    std::array<QCheckBox*, 4> boosters_{};
    ResetPicture* Image2 = nullptr;
    PaperDollView* Image1 = nullptr;
    StatusPanels* StatusBar1 = nullptr;
    ReferencePanel* referencePanel_ = nullptr;
    std::optional<Worn> dollPosition_; // the position under the pointer at its last move
};

} // namespace vsc::ui
