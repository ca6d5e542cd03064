// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/sheet_json_text.h"

#include <charconv>
#include <string_view>
#include <type_traits>

#include "storage/build_code.h"

namespace vsc::sheet {

namespace {

// Writes JSON values as the JSON library writes them compactly: texts in UTF-8 with only the quote,
// the backslash and the control characters escaped (the short forms where JSON has them, else
// \u00xx in small letters), whole numbers in decimal.
class Writer {
public:
    // Keeps a reference, so the string must outlive the writer. Output is only appended here; the
    // two document functions clear the string before they start.
    explicit Writer(std::string& out) : out_(out) {}

    // A text the core holds (Latin-1).
    void text(std::string_view latin1) {
        // The quotes are written here, so callers pass the bare text. An empty text comes out as a
        // pair of quotes.
        out_.push_back('"');
        for (const char ch : latin1) {
            // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
            // range tests below.
            const auto c = static_cast<unsigned char>(ch);
            // Latin-1 codes from 0x80 to 0xFF are the Unicode code points of the same number,
            // which take two bytes in UTF-8: the top two bits go into the first, the low six into
            // the second. So 0xE9 becomes 0xC3 0xA9.
            if (c >= 0x80) {
                out_.push_back(static_cast<char>(0xC0 | (c >> 6)));
                out_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else if (c >= 0x20 && c != '"' && c != '\\') {
                out_.push_back(ch);
            } else {
                escape(c);
            }
        }
        out_.push_back('"');
    }
    // A text in UTF-8 already (the build code, all ASCII).
    void utf8(std::string_view text) {
        out_.push_back('"');
        for (const char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            // Bytes from 0x80 up pass unchanged here; sent through text() they would be encoded a
            // second time.
            if (c >= 0x20 && c != '"' && c != '\\')
                out_.push_back(ch);
            else
                escape(c);
        }
        out_.push_back('"');
    }
    // The type of the argument picks the form at compile time. bool is an integral type too, so it
    // is tested first; a floating-point value does not compile.
    template <typename T> void value(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            out_.append(v ? "true" : "false");
        } else {
            static_assert(std::is_integral_v<T>);
            // The longest 64-bit number takes 20 characters, sign included, so the conversion
            // cannot run out of room and its error code is not looked at. to_chars adds no
            // terminating zero, hence the append up to `end`.
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
            out_.append(digits, end);
        }
    }
    void null() { out_.append("null"); }
    // A key of an object, after a comma unless it is the object's first.
    void key(std::string_view name, bool first = false) {
        // The writer does not track nesting, so the caller has to say which key opens an object. A
        // wrong flag gives a missing or a stray comma.
        if (!first)
            out_.push_back(',');
        text(name);
        out_.push_back(':');
    }
    // For brackets, braces and the commas between array elements. Nothing checks that they
    // balance; each caller closes what it opens.
    void put(char c) { out_.push_back(c); }

private:
    // Takes just the bytes that text() and utf8() hold back: the quote, the backslash and codes
    // below 0x20.
    void escape(unsigned char c) {
        switch (c) {
        case '"': out_.append("\\\""); return;
        case '\\': out_.append("\\\\"); return;
        case '\b': out_.append("\\b"); return;
        case '\f': out_.append("\\f"); return;
        case '\n': out_.append("\\n"); return;
        case '\r': out_.append("\\r"); return;
        case '\t': out_.append("\\t"); return;
        default: break;
        }
        const char* hex = "0123456789abcdef";
        out_.append("\\u00");
        out_.push_back(hex[c >> 4]);
        out_.push_back(hex[c & 0xF]);
    }
    std::string& out_;
};

// `each` must write exactly one JSON value for the element it is given; the commas and brackets
// are added here. An empty range gives [].
template <typename Range, typename Each> void array(Writer& w, const Range& range, Each each) {
    w.put('[');
    bool first = true;
    for (const auto& element : range) {
        if (!first)
            w.put(',');
        first = false;
        each(element);
    }
    w.put(']');
}

void texts(Writer& w, const auto& range) {
    array(w, range, [&](const auto& t) { w.text(t); });
}

// Keys come in the order of fieldTable(), while index(f.id) finds each value, so the table need
// not be in the order of the array.
void fields(Writer& w, const std::array<std::string, kFieldCount>& fields) {
    w.put('{');
    bool first = true;
    for (const FieldInfo& f : fieldTable()) {
        w.key(f.name, first);
        first = false;
        w.text(fields[index(f.id)]);
    }
    w.put('}');
}

void item(Writer& w, const sItem& item) {
    w.put('{');
    w.key("Name", true);
    w.text(item.Name);
    // Every figure is written, zeros included, so each item has the same keys.
    for (const FigureInfo& f : kFigures) {
        w.key(f.name);
        w.value(item.*f.member);
    }
    w.put('}');
}

void hint(Writer& w, const HintState& hint) {
    w.put('{');
    w.key("showHint", true);
    w.value(hint.showHint);
    w.key("text");
    w.text(hint.text);
    w.key("handCursor");
    w.value(hint.handCursor);
    w.key("menu");
    // An empty menu text is written as null, not as an empty string.
    if (hint.menu.empty())
        w.null();
    else
        w.text(hint.menu);
    w.key("panels");
    texts(w, hint.panels);
    w.put('}');
}

void chart(Writer& w, const HitChartState& chart) {
    w.put('{');
    w.key("captions", true);
    texts(w, chart.captions);
    w.key("visible");
    // The bool parameter settles the type value() sees, so the elements come out as true or false.
    array(w, chart.visible, [&](bool v) { w.value(v); });
    w.key("checked");
    w.value(chart.checked);
    w.key("damage");
    w.value(chart.damage);
    w.key("bars");
    array(w, chart.bars, [&](const ChartBar& bar) {
        w.put('{');
        w.key("monster", true);
        w.text(bar.monster);
        w.key("max");
        w.value(bar.maximum);
        w.key("position");
        w.value(bar.position);
        w.key("hint");
        w.text(bar.hint);
        w.put('}');
    });
    w.key("status");
    w.text(chart.status);
    w.put('}');
}

void comparisonOf(Writer& w, const StatCalc& calc, const Comparison& comparison) {
    // Without differences the whole section is null. The reference is dereferenced only once there
    // is a result.
    const std::optional<Differences> delta = comparison.against(calc);
    if (!delta) {
        w.null();
        return;
    }
    w.put('{');
    w.key("reference", true);
    fields(w, comparison.reference()->fields);
    w.key("delta");
    w.put('{');
    // The differences run parallel to kComparedFields: entry i belongs to field i.
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        w.key(fieldInfo(kComparedFields[i]).name, i == 0);
        w.value((*delta)[i]);
    }
    w.put('}');
    w.put('}');
}

} // namespace

void writeSheetJson(std::string& into, const StatCalc& calc, const std::vector<std::string>& errors,
                    const Comparison& comparison, SheetParts parts) {
    // Clearing comes before anything is read, so `into` must not be one of the strings in
    // `errors`. The order of the sections below is part of the output and has to stay that of the
    // tree-built document.
    into.clear();
    Writer w(into);
    w.put('{');
    w.key("fields", true);
    fields(w, calc.state().fields);
    w.key("ringStats");
    w.put('[');
    // Rings, booster boxes and ring panels are numbered from 1 in the core but land in arrays
    // counted from 0: ring 1 is element 0.
    for (int ring = 1; ring <= 3; ++ring) {
        if (ring > 1)
            w.put(',');
        w.value(calc.ringStat(ring));
    }
    w.put(']');
    w.key("boosters");
    w.put('[');
    for (int box = 1; box <= 4; ++box) {
        if (box > 1)
            w.put(',');
        w.value(calc.booster(box));
    }
    w.put(']');
    w.key("bonusPointsRed");
    w.value(calc.bonusPointsRed());
    w.key("ringPanelsEnabled");
    w.put('[');
    for (int panel = 1; panel <= 3; ++panel) {
        if (panel > 1)
            w.put(',');
        w.value(calc.ringPanelEnabled(panel));
    }
    w.put(']');
    w.key("characterId");
    w.value(calc.characterId());
    w.key("weaponType");
    w.value(calc.weaponType());
    w.key("allocatedTotal");
    w.value(calc.allocatedTotal());
    w.key("weaponOption");
    w.value(calc.weaponOption());
    w.key("weaponVariantCount");
    w.value(calc.weaponVariantCount());
    w.key("worn");
    w.put('{');
    // The name at position p must belong to Worn(p). The options and items below pair their names
    // with enum values in the same way, so reordering one side alone would put values under the
    // wrong keys.
    for (size_t p = 0; p < kWornCount; ++p) {
        w.key(kWornNames[p], p == 0);
        w.value(calc.worn(Worn(p)));
    }
    w.put('}');
    w.key("options");
    w.put('{');
    for (size_t o = 0; o < kOptionCount; ++o) {
        w.key(kOptionNames[o], o == 0);
        w.value(calc.option(OptionId(o)));
    }
    w.put('}');
    w.key("items");
    w.put('{');
    for (size_t s = 0; s < kSlotCount; ++s) {
        w.key(kSlotNames[s], s == 0);
        item(w, calc.item(SlotId(s)));
    }
    w.put('}');
    // key() writes its comma in front, so leaving out this section or the chart leaves no stray
    // comma behind.
    if (parts.paperDoll) {
        w.key("paperDoll");
        array(w, calc.paperDoll().drawings(), [&](const DollDrawing& d) {
            w.put('{');
            w.key("file", true);
            w.text(d.file);
            w.key("x");
            w.value(d.x);
            w.key("y");
            w.value(d.y);
            w.put('}');
        });
    }
    w.key("hint");
    hint(w, calc.hint());
    w.key("weaponMenu");
    // The weapon menu comes from the hint state but is a key of the document itself, beside "hint"
    // and not inside it.
    array(w, calc.hint().weaponMenu, [&](const MenuItem& m) {
        w.put('{');
        w.key("tag", true);
        w.value(m.tag);
        w.key("caption");
        w.text(m.caption);
        w.put('}');
    });
    if (parts.chart) {
        w.key("chart");
        chart(w, calc.chart());
    }
    w.key("errors");
    texts(w, errors);
    w.key("code");
    // The code is worked out anew from the build for each document; no result becomes null.
    const std::optional<std::string> code = encodeBuildCode(calc.build());
    if (code)
        w.utf8(*code);
    else
        w.null();
    w.key("comparison");
    comparisonOf(w, calc, comparison);
    w.put('}');
}

void writeProgressionJson(std::string& into, const std::vector<LevelFigures>& levels) {
    into.clear();
    Writer w(into);
    w.put('{');
    w.key("levels", true);
    array(w, levels, [&](const LevelFigures& l) {
        w.put('{');
        w.key("Level", true);
        w.value(l.level);
        // "Level" has already opened the object, so each of these keys takes a comma. figures[i]
        // belongs to kComparedFields[i].
        for (size_t i = 0; i < kComparedFields.size(); ++i) {
            w.key(fieldInfo(kComparedFields[i]).name);
            w.value(l.figures[i]);
        }
        w.key("settled");
        w.value(l.settled);
        w.key("items");
        w.put('{');
        for (size_t p = 0; p < kProgressionPositionNames.size(); ++p) {
            w.key(kProgressionPositionNames[p], p == 0);
            w.text(l.items[p]);
        }
        w.put('}');
        w.put('}');
    });
    w.key("gear");
    w.put('{');
    // Read as one list of runs per position, in the order of kProgressionPositionNames. A position
    // without runs gives [].
    const auto runs = gearRuns(levels);
    for (size_t p = 0; p < runs.size(); ++p) {
        w.key(kProgressionPositionNames[p], p == 0);
        array(w, runs[p], [&](const GearRun& r) {
            w.put('{');
            w.key("from", true);
            w.value(r.from);
            w.key("to");
            w.value(r.to);
            w.key("item");
            w.text(r.item);
            w.put('}');
        });
    }
    w.put('}');
    w.put('}');
}

} // namespace vsc::sheet
