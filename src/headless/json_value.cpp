/*
 * Builds JSON values as a tree and turns the tree into text. Texts and member names are escaped
 * and quoted as they enter the tree, so writing copies them unchanged. dump starts write at column
 * 0; write first asks inlineText for the whole value on one line and, when a container may not
 * stay there, breaks it and calls itself for each child with that child's own indent and column.
 */
#include "headless/json_value.h"

#include <cstdio>

namespace vsc::sheet {

namespace {
// Compared with byte counts, so a character above 0x7F counts as two. The comma after a value is
// not counted, so a line may reach 101.
constexpr size_t kLineWidth = 100;
constexpr size_t kIndentStep = 2;
// A record of a few plain values (an item, a bar, a drawing) stays on its line however long.
constexpr size_t kShortRecord = 9;
} // namespace

std::string quoteLatin1(std::string_view latin1) {
    std::string out = "\"";
    for (const char ch : latin1) {
        // Where char is signed, 0xE9 would be negative without the cast and pass the test for
        // control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else { // one Latin-1 character, two bytes of UTF-8
                // 0xE9 gives 0xC3 and 0xA9: its top two bits go into the first byte, its low six
                // into the second.
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    out += '"';
    return out;
}

Json Json::text(std::string_view latin1) {
    Json j(Kind::String);
    j.string_ = quoteLatin1(latin1);
    return j;
}

Json& Json::add(std::string_view key, Json value) {
    // The key is not looked up first, so adding one twice writes two members.
    members_.emplace_back(quoteLatin1(key), std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    elements_.push_back(std::move(value));
    return *this;
}

bool Json::isShortRecord() const {
    // Nine plain values pass, ten do not. An empty container passes too and is never broken over
    // lines.
    const size_t count = kind_ == Kind::Object ? members_.size() : elements_.size();
    if (count > kShortRecord)
        return false;
    for (const auto& m : members_)
        if (m.second.isContainer())
            return false;
    for (const Json& e : elements_)
        if (e.isContainer())
            return false;
    return true;
}

std::string Json::inlineText() const {
    switch (kind_) {
    case Kind::Null: return "null";
    case Kind::Bool: return bool_ ? "true" : "false";
    case Kind::Number: return std::to_string(number_);
    case Kind::String: return string_;
    case Kind::Object: {
        std::string out = "{";
        for (size_t i = 0; i < members_.size(); ++i)
            out += (i ? ", " : "") + members_[i].first + ": " + members_[i].second.inlineText();
        return out + "}";
    }
    case Kind::Array: {
        std::string out = "[";
        for (size_t i = 0; i < elements_.size(); ++i)
            out += (i ? ", " : "") + elements_[i].inlineText();
        return out + "]";
    }
    }
    return "null";
}

// A container goes on one line when it fits beside its indent; otherwise one member a line.
void Json::write(std::string& out, size_t indent, size_t column) const {
    const std::string flat = inlineText();
    if (!isContainer() || column + flat.size() <= kLineWidth || isShortRecord()) {
        out += flat;
        return;
    }
    const std::string inner(indent + kIndentStep, ' ');
    const bool object = kind_ == Kind::Object;
    out += object ? "{\n" : "[\n";
    const size_t count = object ? members_.size() : elements_.size();
    for (size_t i = 0; i < count; ++i) {
        out += inner;
        if (object) {
            out += members_[i].first + ": ";
            // The key and its colon take room on the line: at an indent of 2, a quoted key of 6
            // characters puts the value at column 10.
            members_[i].second.write(out, inner.size(), inner.size() + members_[i].first.size() + 2);
        } else {
            elements_[i].write(out, inner.size(), inner.size());
        }
        out += i + 1 < count ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

std::string Json::dump() const {
    std::string out;
    write(out, 0, 0);
    out += '\n';
    return out;
}

} // namespace vsc::sheet
