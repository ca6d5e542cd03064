// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shown start-up sheet for every input, on one session's calculator kept from input to input,
// with the pictures held in memory; the session's history and reference start afresh each time.
//
// Putting a kept sheet back shares its paper doll's picture, so the first pass after it would
// copy the 231 x 315 picture into a new one. Under AddressSanitizer a picture that size is a
// fresh mapping each time, and its page faults cost more than everything else an input does. So
// the calculator keeps its own picture: the start-up sheet goes back with the picture the
// calculator already holds, and one pass draws the start-up picture into it again, in place.
// That pass is the one the window shows at start-up, and a second run of it gives the same sheet
// (nothing at level 1 follows the totals of the pass before), which the first input checks.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/session.h"
#include "support/picture_copy.h"

namespace vsc::fuzz {

class StartUpSheets {
public:
    // `run`: how the session runs its handlers (by default what they throw goes on to the caller).
    explicit StartUpSheets(Session::Runner run = {}) : session_(test::picturesInMemory(), std::move(run)) {
        StatCalc& calc = session_.calc();
        calc.FormShow();
        shown_ = calc.snapshot();
    }

    // The calculator, holding the sheet as the window shows it at start-up.
    StatCalc& next() {
        StatCalc& calc = session_.calc();
        session_.startWith([&] {
            SheetState start = shown_;
            start.doll = calc.snapshot().doll;
            calc.restore(start);
            start = {};
            calc.Recalculate();
        });
        session_.clearReference();
        if (!checked_) {
            checked_ = true;
            if (!(calc.state() == shown_)) {
                std::fputs("the start-up sheet drawn again is not the start-up sheet\n", stderr);
                std::abort();
            }
        }
        return calc;
    }

    // The session that holds the calculator, as next() left it.
    Session& session() { return session_; }
    const SheetState& shown() const { return shown_; }

private:
    Session session_;
    SheetState shown_;
    bool checked_ = false;
};

} // namespace vsc::fuzz
