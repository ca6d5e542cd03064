#pragma once
// A JSON value whose objects keep their keys in the order they were added, written out with
// every container on one line when it fits and one member per line when it does not.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vsc::sheet {

class Json {
public:
    Json() = default; // null
    Json(bool b) : kind_(Kind::Bool), bool_(b) {}
    Json(int32_t n) : kind_(Kind::Number), number_(n) {}
    // A text held by the core: 8-bit characters, read as Latin-1.
    static Json text(std::string_view latin1);
    static Json object() { return Json(Kind::Object); }
    static Json array() { return Json(Kind::Array); }

    // Adds a member (objects) or an element (arrays); returns *this for chaining.
    Json& add(std::string_view key, Json value);
    Json& push(Json value);

    // The document as UTF-8 text, ending with a line feed.
    std::string dump() const;

private:
    enum class Kind { Null, Bool, Number, String, Object, Array };
    explicit Json(Kind k) : kind_(k) {}

    bool isContainer() const { return kind_ == Kind::Object || kind_ == Kind::Array; }
    bool isShortRecord() const;
    std::string inlineText() const;
    // indent: the nesting depth in blanks; column: where the value starts on its line.
    void write(std::string& out, size_t indent, size_t column) const;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    int32_t number_ = 0;
    std::string string_;                                // UTF-8, already escaped and quoted
    std::vector<std::pair<std::string, Json>> members_; // keys quoted
    std::vector<Json> elements_;
};

// A JSON string literal (quotes included) of a Latin-1 text.
std::string quoteLatin1(std::string_view latin1);

} // namespace vsc::sheet
