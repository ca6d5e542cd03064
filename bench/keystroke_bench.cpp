// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in Edit30 (the level) of the real window, through the whole handler chain: the
// line edit's change, the calculator's pass, and every widget the window repaints from it. The
// level steps between 60 and 600 (Backspace, then "0"), so every keystroke changes the sheet.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

#include "mid_game_sheets.h"
#include "ui/main_window.h"

namespace vsc::bench {
namespace {

struct ShownWindow {
    TForm1 form;
    QLineEdit* edit = nullptr;

    explicit ShownWindow(const MidGameSheet& sheet) {
        sheet.build(form.calc());
        form.show();
        QApplication::setActiveWindow(&form); // so that the focus moves as the user's would
        if (!QTest::qWaitForWindowActive(&form))
            throw std::runtime_error("the window was not shown");
        edit = form.findChild<QLineEdit*>("Edit30");
        if (!edit)
            throw std::runtime_error("no Edit30");
        edit->setFocus();
        edit->end(false);
        QApplication::processEvents();
    }
    void keystroke(bool shorten) { QTest::keyClick(edit, shorten ? Qt::Key_Backspace : Qt::Key_0); }
};

// The handler chain alone: from the key press to the last widget told of the new figures.
void Edit30Keystroke(benchmark::State& state, const MidGameSheet& sheet) {
    ShownWindow w(sheet);
    bool shorten = true;
    for (auto _ : state) {
        w.keystroke(shorten);
        shorten = !shorten;
    }
    state.SetLabel(w.edit->text().toStdString());
}

// The same, and then the repaint it asked for (offscreen).
void Edit30KeystrokePainted(benchmark::State& state, const MidGameSheet& sheet) {
    ShownWindow w(sheet);
    bool shorten = true;
    for (auto _ : state) {
        w.keystroke(shorten);
        QApplication::processEvents();
        shorten = !shorten;
    }
}

// A keystroke that is a step of its own: the focus leaves the field after it and comes back, and
// the window records the step as the field is left. The most undo recording can add to a
// keystroke; without undo the same focus changes happen and nothing is recorded.
void Edit30KeystrokeOwnStep(benchmark::State& state, const MidGameSheet& sheet) {
    ShownWindow w(sheet);
    bool shorten = true;
    for (auto _ : state) {
        w.keystroke(shorten);
        w.edit->clearFocus();
        w.edit->setFocus();
        shorten = !shorten;
    }
}

} // namespace

BENCHMARK_CAPTURE(Edit30KeystrokeOwnStep, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Edit30KeystrokeOwnStep, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Edit30Keystroke, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Edit30Keystroke, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Edit30KeystrokePainted, Philar600, kSheets[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Edit30KeystrokePainted, KitaraSword600, kSheets[1])->Unit(benchmark::kMicrosecond);

} // namespace vsc::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
