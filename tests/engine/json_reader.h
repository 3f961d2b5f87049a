// A strict JSON reader for the export tests (RFC 8259: no NaN, no Infinity, no trailing
// commas, nothing after the value). Throws std::runtime_error naming the offset of a fault.
#pragma once

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorlan::testing {

// Parses JSON text into a tree of Json values by recursive descent. JsonReader::parse builds a
// private reader over the text. value() looks at the next character and hands off to object(),
// array(), string(), a literal or number(), and these call value() again for nested items. Every
// step moves one shared offset, at_, through the text, and any fault throws with that offset. A
// Json holds one variant, with arrays and objects behind shared_ptr so a value can contain others
// of its own type; copying a Json shares those containers.
struct Json {
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        value;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    // std::get throws std::bad_variant_access when the value holds another kind; the same goes for
    // text(), array() and object().
    double number() const { return std::get<double>(value); }
    const std::string& text() const { return std::get<std::string>(value); }
    const Array& array() const { return *std::get<std::shared_ptr<Array>>(value); }
    const Object& object() const { return *std::get<std::shared_ptr<Object>>(value); }
    // Throws if this value is not an object, and throws runtime_error when the name is absent.
    const Json& operator[](const std::string& name) const {
        const auto at = object().find(name);
        if (at == object().end()) throw std::runtime_error("no member " + name);
        return at->second;
    }
    // vector::at throws std::out_of_range for an index past the end.
    const Json& operator[](std::size_t i) const { return array().at(i); }
};

class JsonReader {
public:
    // After one value, only blanks may remain. For "1 2", number() stops at offset 1, blanks()
    // moves to 2, and the read fails with "text after the value at offset 2".
    static Json parse(std::string_view text) {
        JsonReader reader(text);
        Json value = reader.value();
        reader.blanks();
        if (reader.at_ != text.size()) reader.fail("text after the value");
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(at_));
    }
    // Only space, newline, carriage return and tab count as blanks.
    void blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // Skips blanks first, then consumes c only if it is next.
    bool take(char c) {
        blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("expected ") + c);
    }
    // Does not skip blanks; value() has already done so. substr clamps at the end of the text, so
    // a short tail simply fails to match.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    // Anything that is not a brace, bracket, quote or literal goes to number(), which reports
    // "expected a value" when no digit follows.
    Json value() {
        blanks();
        if (at_ >= text_.size()) fail("unexpected end");
        const char c = text_[at_];
        if (c == '{') return object();
        if (c == '[') return array();
        if (c == '"') return Json{string()};
        if (word("true")) return Json{true};
        if (word("false")) return Json{false};
        if (word("null")) return Json{nullptr};
        return Json{number()};
    }

    Json object() {
        expect('{');
        auto members = std::make_shared<Json::Object>();
        if (!take('}')) {
            // After a comma a name must follow, so "{\"a\":1,}" fails in string(). A repeated name
            // overwrites the earlier value.
            do {
                blanks();
                const std::string name = string();
                expect(':');
                (*members)[name] = value();
            } while (take(','));
            expect('}');
        }
        return Json{members};
    }

    Json array() {
        expect('[');
        auto items = std::make_shared<Json::Array>();
        // A trailing comma sends ']' to value(), which fails in number().
        if (!take(']')) {
            do {
                items->push_back(value());
            } while (take(','));
            expect(']');
        }
        return Json{items};
    }

    // The caller must stand on the opening quote. Raw bytes below 0x20 are rejected.
    std::string string() {
        if (at_ >= text_.size() || text_[at_] != '"') fail("expected a string");
        ++at_;
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
            if (c == '\\') {
                if (at_ >= text_.size()) fail("unexpected end");
                const char e = text_[at_++];
                switch (e) {
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'u':
                    // Four characters must remain after the u.
                    if (at_ + 4 > text_.size()) fail("a short \\u escape");
                    c = static_cast<char>(
                        std::strtol(std::string(text_.substr(at_, 4)).c_str(), nullptr, 16));
                    at_ += 4;
                    break;
                case '"':
                case '\\':
                case '/':
                    c = e;
                    break;
                default:
                    fail("an unknown escape");
                }
            }
            out += c;
        }
        // The loop ended at the end of the text, not at a closing quote.
        if (at_ >= text_.size()) fail("an unterminated string");
        ++at_;
        return out;
    }

    // Reads an optional minus, digits, an optional fraction and an optional exponent, then
    // converts the span with strtod. For "-1.5e+3", at_ moves 0, 1, 2, 4, 5, 6, 7, giving -1500.
    double number() {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                ++at_;
            return at_ > from;
        };
        if (!digits()) fail("expected a value");
        // The comma operator steps past '.' before requiring digits, so "1." fails.
        if (at_ < text_.size() && text_[at_] == '.' && (++at_, !digits())) fail("a bad fraction");
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) fail("a bad exponent");
        }
        return std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
    }

    // text_ is a view; parse keeps the caller's text alive for the whole read.
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace vorlan::testing
