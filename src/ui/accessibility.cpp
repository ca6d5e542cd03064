// Names a screen reader speaks for each control, and the order Tab moves through them.
#include <QProgressBar>
#include <QWidget>
#include <array>

#include "ui/main_window.h"

namespace vsc {

namespace {

struct Spoken {
    const char* control;
    const char* name;
};

constexpr Spoken kSpoken[] = {
    {"ComboBox1", "Character"},
    {"Edit30", "Level"},
    {"Edit31", "Bonus points left"},
    {"Edit17", "Power pellets"},
    {"Edit1", "Strength points"},
    {"Edit2", "Spirit points"},
    {"Edit3", "Dex points"},
    {"Edit4", "Power points"},
    {"Button1", "Add Strength point"},
    {"Button2", "Remove Strength point"},
    {"Button3", "Add Spirit point"},
    {"Button4", "Remove Spirit point"},
    {"Button5", "Add Dex point"},
    {"Button6", "Remove Dex point"},
    {"Button7", "Add Power point"},
    {"Button8", "Remove Power point"},
    {"Edit5", "Base Strength"},
    {"Edit6", "Base Spirit"},
    {"Edit7", "Base Dex"},
    {"Edit8", "Base Power"},
    {"Edit9", "Necklace Strength"},
    {"Edit10", "Necklace Spirit"},
    {"Edit11", "Necklace Dex"},
    {"Edit12", "Necklace Power"},
    {"Edit25", "Total Strength"},
    {"Edit26", "Total Spirit"},
    {"Edit27", "Total Dex"},
    {"Edit28", "Total Power"},
    {"Edit32", "Attack"},
    {"Edit33", "Defence"},
    {"Edit13", "HP"},
    {"Edit14", "MP"},
    {"Edit15", "Weight"},
    {"Edit16", "Magic Attack"},
    {"Image2", "Reset points"},
    {"Image1", "Paper doll"},
};

constexpr const char* kAttributes[] = {"Strength", "Spirit", "Dex", "Power"};

// Top to bottom, left to right, as the page is laid out.
constexpr const char* kCharacterPageTabs[] = {
    "ComboBox1",     "Edit30",       "Edit31",       "Edit17",       "Image2",        "Edit1",
    "Edit2",         "Edit3",        "Edit4",        "Button1",      "Button2",       "Button3",
    "Button4",       "Button5",      "Button6",      "Button7",      "Button8",       "Edit5",
    "Edit6",         "Edit7",        "Edit8",        "Edit9",        "Edit10",        "Edit11",
    "Edit12",        "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",  "RadioButton5",
    "RadioButton6",  "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11",
    "RadioButton12", "CheckBox1",    "CheckBox2",    "CheckBox3",    "CheckBox4",     "Edit25",
    "Edit26",        "Edit27",       "Edit28",       "Edit32",       "Edit33",        "Edit13",
    "Edit14",        "Edit15",       "Edit16",
};
constexpr const char* kChartPageTabs[] = {"RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"};

} // namespace

void TForm1::nameControls() {
    for (const Spoken& s : kSpoken)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(s.control)))
            w->setAccessibleName(QString::fromLatin1(s.name));
    for (int n = 1; n <= 12; ++n) {
        auto* w = findChild<QWidget*>(QStringLiteral("RadioButton%1").arg(n));
        w->setAccessibleName(
            QStringLiteral("Ring %1 %2").arg((n - 1) / 4 + 1).arg(QLatin1String(kAttributes[(n - 1) % 4])));
    }
    // A monster's bar is read out by the monster's name; the skill buttons and the status
    // panels are read by their own texts.
    for (QProgressBar* bar : bars_) {
        const std::string_view monster =
            calc_->chart().bars[static_cast<size_t>(bar->property("barNumber").toInt() - 1)].monster;
        bar->setAccessibleName(QString::fromLatin1(monster.data(), static_cast<qsizetype>(monster.size())));
    }
}

void TForm1::orderTabs() {
    const auto chain = [this](const auto& names) {
        QWidget* previous = nullptr;
        for (const char* name : names) {
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
            if (previous && w)
                setTabOrder(previous, w);
            if (w)
                previous = w;
        }
    };
    chain(kCharacterPageTabs);
    chain(kChartPageTabs);
}

} // namespace vsc
