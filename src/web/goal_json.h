// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A goal for the page's pickers: what a goal may name (every term with its words, the skills with
// whether this character's chart has them, the chart's monsters), and a goal text read into its
// objectives and constraints by the one parser every view uses.
#include <string_view>

#include "engine/sheet_state.h"
#include "headless/sheet_json.h"

namespace vsc::web {

// {"terms": [{"term": "HP", "words": "HP", "skill": null}, ..., {"term": "kills GW", "words":
// "monsters one-hit with GW", "skill": "GW"}], "skills": [{"name", "onChart"}], "monsters":
// [{"name", "hitPoints"}]}: the figures first, then each skill's damage and kills.
sheet::Json goalTermsJson(const SheetState& sheet);

// {"goal": <as the parser writes it>, "objectives": [{"kind": "max" | "min" | "minLevel",
// "term": <term> or null}], "constraints": [{"kind": "atLeast" | "atMost" | "kill" | "keep",
// "term", "bound", "monster", "skill"}]} (what a kind has no use for is null), or
// {"goalError": <the parser's message>}. `text` is UTF-8, as --optimize takes it.
sheet::Json goalPartsJson(std::string_view text);

} // namespace vsc::web
