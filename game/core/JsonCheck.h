// JsonCheck: checked reading of an authored JSON file, keeping the first problem as one line that
// names the file, the field and the reason ("<file>: locations[2].requiredLevel: <reason>").
#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Math.h"

class JsonCheck {
public:
    using json = nlohmann::json;

    // Whether a field may be left out; a left-out optional field keeps the value it had.
    enum Need { Required, Optional };
    // Whether a parse error may quote what the parser last read (not when the file holds a secret).
    enum Quote { QuoteLastRead, HideLastRead };

    // An upper bound for Int meaning "no limit": its reason then reads "≥ lo".
    static constexpr long kNoLimit = 1L << 30;

    // `source` is what every error line starts with: the file's path or name.
    explicit JsonCheck(std::string source) : source_(std::move(source)) {}

    // Reads the whole file; one that cannot be read gives "<path>: cannot be read (<why>)".
    static bool ReadFile(const std::string& path, std::string& text, std::string& error);

    // "a.b" from "a" and "b", just "b" at the top; "a[2]" for an element of a list.
    static std::string Join(const std::string& path, const std::string& key);
    static std::string At(const std::string& path, std::size_t index);
    // A number as the error lines write it ("0.5", "1000").
    static std::string Number(double value);
    // Text from a file as an error line may repeat it: control bytes escaped as \xNN, at most
    // `limit` bytes and "..." after a cut.
    static std::string Excerpt(const std::string& text, std::size_t limit = 40);
    // Excerpt in double quotes.
    static std::string Quoted(const std::string& text);

    // Parses `text` into `doc`; a syntax error, a number too large for a double or a key given
    // twice in one object becomes the problem, with its line and column or its path.
    bool Parse(const std::string& text, json& doc, Quote quote = QuoteLastRead);

    bool ok() const { return problem_.empty(); }
    // "<source>: <path>: <reason>" for the first problem (no path at the top); empty while none.
    std::string error() const { return ok() ? std::string() : source_ + ": " + problem_; }
    // Copies the problem into `error` when there is one; true when there is none.
    bool Report(std::string& error) const;

    // Keeps the first problem only, so the line names its cause and not what followed from it.
    // Always false, for `return c.Fail(...)`.
    bool Fail(const std::string& path, const std::string& reason);

    // Only the known fields: a misspelt optional one would otherwise pass unnoticed.
    bool OnlyFields(const json& obj, const std::string& path, std::initializer_list<const char*> known);

    // obj[key], or nullptr (a problem "missing" when required).
    const json* Field(const json& obj, const std::string& path, const char* key, Need need = Required);
    // obj[key] as an object of the known fields only; `reason` when it is something else.
    const json* Object(const json& obj, const std::string& path, const char* key,
                       std::initializer_list<const char*> known, const char* reason = "must be an object");
    // obj[key] as a list of at least one element; `reason` when it is anything else.
    const json* List(const json& obj, const std::string& path, const char* key, const char* reason);

    // A whole number from lo to hi.
    bool Int(const json& obj, const std::string& path, const char* key, long lo, long hi, int& out);
    // A number from lo to hi; `what` names it in the reason ("must be <what> from lo to hi").
    bool Float(const json& obj, const std::string& path, const char* key, float lo, float hi, float& out,
               Need need = Required, const char* what = "a number");
    bool Bool(const json& obj, const std::string& path, const char* key, bool& out, Need need = Required);
    // A non-empty text.
    bool Text(const json& obj, const std::string& path, const char* key, std::string& out);
    // "#rrggbb" or "#rrggbbaa"; opaque when the alpha is left out.
    bool Colour(const json& obj, const std::string& path, const char* key, engine::Color& out);
    // One of `names`, as its index.
    bool OneOf(const json& obj, const std::string& path, const char* key, std::initializer_list<const char*> names,
               int& index);

private:
    std::string source_;
    std::string problem_;
};
