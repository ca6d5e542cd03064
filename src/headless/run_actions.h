// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running a command line's events on a session: the file first, then each action in order, as the
// window runs its events.
#include <exception>
#include <functional>
#include <string>

#include "engine/session.h"
#include "headless/command_line.h"

namespace vsc::sheet {

// Each message the window would show in a message box; the run goes on with the next event.
using ShowMessage = std::function<void(const std::string& message)>;

// Runs one event; what it throws is shown, and the run goes on.
template <typename Event> void runEvent(const ShowMessage& show, Event&& event) {
    try {
        event();
    } catch (const std::exception& e) {
        show(e.what());
    } catch (...) {
        show("");
    }
}

// A session's way of running its handlers: each as runEvent runs it.
inline Session::Runner showingMessages(ShowMessage show) {
    return [show = std::move(show)](const std::function<void()>& handler) { runEvent(show, handler); };
}

// Opens the invocation's file, as the start of the history, and runs its actions on the session's
// shown sheet. Writes only what an action itself writes (--save).
void runActions(const Invocation& invocation, Session& session);

} // namespace vsc::sheet
