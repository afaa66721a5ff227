/*
 * Turns JSON text into a document, then reads typed fields from it, recording the first failure as
 * a path and a reason. Parse goes over the text twice: a pass through DuplicateKeys finds repeated
 * keys and syntax errors, and a second pass builds the document. The field readers all look their
 * key up through Field, which reports a missing one, and write their output only after the last
 * check, so a failure leaves the caller's value alone. As later failures do not replace the first,
 * a caller may read many fields and ask for the result once at the end.
 */
#include "game/core/JsonCheck.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace {

std::string ListOf(std::initializer_list<const char*> names) {
    std::string list;
    for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
    return list;
}

// Gives -1 for anything but a hex digit; Colour tests for that before combining two digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads nothing into a document: it only finds a key given twice in one object (the parser would
// keep the last one silently) and keeps the parser's first error.
class DuplicateKeys : public nlohmann::json_sax<JsonCheck::json> {
public:
    std::string duplicate;  // the path of the second one
    // The parser's position counts the bytes read so far, so it is the 1-based place of the last
    // byte read.
    std::size_t errorAt = 0;
    std::string errorToken;
    // Stays 0 unless parse_error ran; Parse uses it to recognise an out-of-range number.
    int errorId = 0;
    std::string errorWhat;

    // The scalar callbacks differ in nothing but their type: each counts as a list element where
    // it applies. Returning true keeps the parser going; false ends the pass.
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    // Keys arrive only inside an object, so there is a frame to look at. A repeated key stops the
    // pass at once, with duplicate set and no parser error recorded.
    bool key(string_t& k) override {
        Frame& f = frames_.back();
        if (!f.keys.insert(k).second) {
            duplicate = JsonCheck::Join(path(), JsonCheck::Excerpt(k));
            return false;
        }
        f.key = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) override {
        // The exception belongs to the parser, so its number and text are copied for use after the
        // pass.
        errorAt = position;
        errorToken = lastToken;
        errorId = e.id;
        errorWhat = e.what();
        return false;
    }

private:
    // One object or list still open. An object uses keys and key, a list uses count.
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;
        std::size_t count = 0;
    };
    // Outermost first; empty before the top-level value opens and after it closes.
    std::vector<Frame> frames_;

    bool value() {
        // Counts an element as it starts, so inside the first element count is already 1; path()
        // takes the 1 off again.
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().count;
        return true;
    }
    bool open(bool object) {
        // Must come before the push: the new object or list is an element of its parent, not of
        // itself.
        value();
        frames_.push_back({object, {}, {}, 0});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
    // Where the innermost object sits, as the error lines write it.
    std::string path() const {
        // Leaves out the last frame, because a place is described by its parents. In
        // {"a":[{"b":1,"b":2}]} the root frame gives "a" and the list frame, with count 1, gives
        // "a[0]"; key() then joins "b" to make "a[0].b".
        std::string p;
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i)
            p = frames_[i].object ? JsonCheck::Join(p, JsonCheck::Excerpt(frames_[i].key))
                                  : JsonCheck::At(p, frames_[i].count - 1);
        return p;
    }
};

std::string LineAndColumn(const std::string& text, std::size_t at) {
    at = std::min(at, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string WholeNumberFrom(long lo, long hi) {
    return hi >= JsonCheck::kNoLimit
               ? "must be a whole number \xE2\x89\xA5 " + std::to_string(lo)
               : "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

}  // namespace

bool JsonCheck::ReadFile(const std::string& path, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as they are, so reported positions match the file on platforms
    // that translate line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file gives an empty text and true; Parse then reports it as a syntax error.
    text = s.str();
    return true;
}

std::string JsonCheck::Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string JsonCheck::At(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Six significant digits hide the tail of a float bound: 0.1f widened to double still prints as
// "0.1".
std::string JsonCheck::Number(double value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

std::string JsonCheck::Excerpt(const std::string& text, std::size_t limit) {
    // The limit counts source bytes, before escaping. If the first byte left out continues a UTF-8
    // letter, the cut moves back to that letter's start: a two-byte letter at offsets 39 and 40
    // with limit 40 leaves 39 bytes.
    std::size_t end = std::min(text.size(), limit);
    // Never cut a letter of several bytes in two.
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out;
    for (std::size_t i = 0; i < end; ++i) {
        // Where char is signed, bytes from 0x80 up would compare as negative and be escaped as
        // control bytes; the cast keeps UTF-8 letters whole.
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += static_cast<char>(u);
        }
    }
    return end < text.size() ? out + "..." : out;
}

std::string JsonCheck::Quoted(const std::string& text) {
    return "\"" + Excerpt(text) + "\"";
}

bool JsonCheck::Parse(const std::string& text, json& doc, Quote quote) {
    DuplicateKeys check;
    bool ok = false;
    try {
        ok = json::sax_parse(text, &check);
    } catch (const json::exception& e) {
        return Fail("", std::string("cannot be read: ") + e.what());
    }
    // Tested before ok, because a repeated key also makes the pass return false but leaves no
    // parser message to show.
    if (!check.duplicate.empty()) return Fail(check.duplicate, "is given twice in one object; give each field once");
    if (!ok) {
        // The parser's own text starts with its tag and quotes all it last read, however long.
        std::string what = check.errorWhat;
        if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        // errorAt is the number's last byte, so its first is errorAt + 1 minus its length: "1e999"
        // ending at byte 12 starts at 8. The min keeps the unsigned subtraction from wrapping.
        if (check.errorId == 406)  // a number past a double's range
            return Fail("",
                        "parse error at " +
                            LineAndColumn(text, check.errorAt + 1 - std::min(check.errorAt, check.errorToken.size())) +
                            ": the number " +
                            (quote == QuoteLastRead ? "'" + Excerpt(check.errorToken) + "' " : std::string()) +
                            "is too large");
        // Everything from here on is cut in both modes, and only QuoteLastRead puts a shortened
        // quotation back, so HideLastRead keeps file content out of this message.
        if (const auto lastRead = what.find("; last read"); lastRead != std::string::npos) {
            what.resize(lastRead);
            if (quote == QuoteLastRead) what += "; last read: '" + Excerpt(check.errorToken) + "'";
        }
        return Fail("", what);
    }
    try {
        // doc is assigned only once the whole text has parsed, so a failure leaves it as it was.
        doc = json::parse(text);
        return true;
    } catch (const json::exception& e) {
        return Fail("", std::string("cannot be read: ") + e.what());
    }
}

bool JsonCheck::Report(std::string& error) const {
    if (ok()) return true;
    // The parameter hides the method of the same name, hence this->. Without a problem the
    // caller's string is not touched.
    error = this->error();
    return false;
}

bool JsonCheck::Fail(const std::string& path, const std::string& reason) {
    // An empty problem_ means no problem, so a reason given without a path must not be empty.
    // Nothing clears it: a checker that has failed stays failed.
    if (problem_.empty()) problem_ = path.empty() ? reason : path + ": " + reason;
    return false;
}

// obj must be an object, since it.key() throws for other kinds of value; Object makes sure of that
// before calling.
bool JsonCheck::OnlyFields(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            return Fail(Join(path, Excerpt(it.key())), "unknown field; the fields are " + ListOf(known));
    return true;
}

// The result points into obj and lasts only as long as that value stays in place. A field holding
// null counts as present, so it fails the reader's type check instead of being "missing".
const JsonCheck::json* JsonCheck::Field(const json& obj, const std::string& path, const char* key, Need need) {
    const auto it = obj.find(key);
    if (it != obj.end()) return &*it;
    if (need == Required) Fail(Join(path, key), "missing");
    return nullptr;
}

const JsonCheck::json* JsonCheck::Object(const json& obj, const std::string& path, const char* key,
                                         std::initializer_list<const char*> known, const char* reason) {
    const json* v = Field(obj, path, key);
    if (!v) return nullptr;
    if (!v->is_object()) {
        Fail(Join(path, key), reason);
        return nullptr;
    }
    // nullptr always comes with a recorded problem here, because the field is looked up as
    // required.
    return OnlyFields(*v, Join(path, key), known) ? v : nullptr;
}

const JsonCheck::json* JsonCheck::List(const json& obj, const std::string& path, const char* key, const char* reason) {
    const json* v = Field(obj, path, key);
    if (!v) return nullptr;
    if (!v->is_array() || v->empty()) {
        Fail(Join(path, key), reason);
        return nullptr;
    }
    return v;
}

bool JsonCheck::Int(const json& obj, const std::string& path, const char* key, long lo, long hi, int& out) {
    const json* v = Field(obj, path, key);
    if (!v) return false;
    // Goes by how the number is written: 3 passes, 3.0 is stored as a floating-point value and is
    // refused.
    if (!v->is_number_integer()) return Fail(Join(path, key), WholeNumberFrom(lo, hi));
    // An unsigned value past the signed range is simply too large; clamp it before comparing.
    const long long n =
        v->is_number_unsigned()
            ? static_cast<long long>(std::min<unsigned long long>(v->get<unsigned long long>(), 1ull << 62))
            : v->get<long long>();
    if (n < lo || n > hi) return Fail(Join(path, key), WholeNumberFrom(lo, hi));
    // The cast keeps the value only if lo and hi themselves fit in an int.
    out = static_cast<int>(n);
    return true;
}

bool JsonCheck::Float(const json& obj, const std::string& path, const char* key, float lo, float hi, float& out,
                      Need need, const char* what) {
    const json* v = Field(obj, path, key, need);
    // A left-out optional field is a success with out unchanged; one that is present must still
    // pass the checks below.
    if (!v) return need == Optional;
    const std::string reason = std::string("must be ") + what + " from " + Number(lo) + " to " + Number(hi);
    if (!v->is_number()) return Fail(Join(path, key), reason);
    // Compared as the float it becomes: 1e-320 is above 0 as a double but 0 as a float.
    const double d = v->get<double>();
    // Converting a double beyond float's range is undefined, so 1e39 becomes NAN instead. The
    // negated comparison below then refuses it, as every comparison with NAN is false.
    const float f = std::fabs(d) <= FLT_MAX ? static_cast<float>(d) : NAN;
    if (!(f >= lo && f <= hi)) return Fail(Join(path, key), reason);
    out = f;
    return true;
}

bool JsonCheck::Bool(const json& obj, const std::string& path, const char* key, bool& out, Need need) {
    const json* v = Field(obj, path, key, need);
    if (!v) return need == Optional;
    // 0 and 1 are numbers in JSON and are not taken as false and true.
    if (!v->is_boolean()) return Fail(Join(path, key), "must be true or false");
    out = v->get<bool>();
    return true;
}

bool JsonCheck::Text(const json& obj, const std::string& path, const char* key, std::string& out) {
    const json* v = Field(obj, path, key);
    if (!v) return false;
    if (!v->is_string() || v->get<std::string>().empty()) return Fail(Join(path, key), "must be a non-empty text");
    out = v->get<std::string>();
    return true;
}

bool JsonCheck::Colour(const json& obj, const std::string& path, const char* key, engine::Color& out) {
    const json* v = Field(obj, path, key);
    if (!v) return false;
    const char* reason = "must be a colour written \"#rrggbb\" or \"#rrggbbaa\"";
    if (!v->is_string()) return Fail(Join(path, key), reason);
    const std::string s = v->get<std::string>();
    // Length 7 or 9 leaves an even count of digits after '#', so s[i + 1] in the loop stays inside
    // the text.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail(Join(path, key), reason);
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < s.size(); i += 2) {
        const int high = Hex(s[i]), low = Hex(s[i + 1]);
        if (high < 0 || low < 0) return Fail(Join(path, key), reason);
        // i runs 1, 3, 5 and perhaps 7, giving slots 0 to 3. "#ff8000" fills 255, 128 and 0, and
        // the fourth slot keeps its 255.
        bytes[(i - 1) / 2] = high * 16 + low;
    }
    out = engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

bool JsonCheck::OneOf(const json& obj, const std::string& path, const char* key,
                      std::initializer_list<const char*> names, int& index) {
    const json* v = Field(obj, path, key);
    if (!v) return false;
    if (v->is_string()) {
        const auto it = std::find_if(names.begin(), names.end(),
                                     [&](const char* n) { return v->get_ref<const std::string&>() == n; });
        if (it != names.end()) {
            // The index follows the order of names, so that order must match what the caller makes
            // of it. Matching is exact, including case; a value that is no string falls through to
            // the same reason as an unknown name.
            index = static_cast<int>(it - names.begin());
            return true;
        }
    }
    return Fail(Join(path, key), "must be one of " + ListOf(names));
}
