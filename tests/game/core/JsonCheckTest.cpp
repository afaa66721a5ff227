/*
 * Checks how JSON values are read and how a bad one is reported, as a single line with file, field
 * path and reason. A JsonCheck keeps the first problem it meets, so most cases make a new one,
 * while the test of good values shares one to show that it stays ok. The reading tests call the
 * typed checks on parsed objects; the later ones feed raw text to Parse, including broken,
 * oversized and duplicated input, and bound the length of the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/core/JsonCheck.h"

namespace {

using json = JsonCheck::json;

// Each case runs one check on {"v": <value>} at `path` and expects this one line.
TEST(JsonCheck, ABadValueGivesOneLineWithFileFieldAndReason) {
    // Targets the checks write into. They are shared by the cases and not looked at here, since
    // only the refusal and its text matter.
    int i = 0;
    float f = 0.f;
    bool b = false;
    std::string s;
    engine::Color colour;
    const struct {
        const char* value;
        const char* path;
        std::function<bool(JsonCheck&, const json&, const std::string&)> check;
        const char* error;
    } cases[] = {
        {"0", "zones[2]", [&](JsonCheck& c, const json& o, const std::string& p) { return c.Int(o, p, "v", 1, 20, i); },
         "f.json: zones[2].v: must be a whole number from 1 to 20"},
        {"21", "", [&](JsonCheck& c, const json& o, const std::string& p) { return c.Int(o, p, "v", 1, 20, i); },
         "f.json: v: must be a whole number from 1 to 20"},
        // Past the signed range: refused, not wrapped round to -1.
        {"18446744073709551615", "a.b",
         [&](JsonCheck& c, const json& o, const std::string& p) { return c.Int(o, p, "v", -5, 5, i); },
         "f.json: a.b.v: must be a whole number from -5 to 5"},
        {"\"3\"", "a",
         [&](JsonCheck& c, const json& o, const std::string& p) { return c.Int(o, p, "v", 0, JsonCheck::kNoLimit, i); },
         "f.json: a.v: must be a whole number \xE2\x89\xA5 0"},
        {"2.5", "a",
         [&](JsonCheck& c, const json& o, const std::string& p) {
             // The last argument replaces the plain wording in the message. 2.5 lies just above
             // the upper end of 2.
             return c.Float(o, p, "v", 0.25f, 2.f, f, JsonCheck::Required, "a depth in metres");
         },
         "f.json: a.v: must be a depth in metres from 0.25 to 2"},
        {"null", "a", [&](JsonCheck& c, const json& o, const std::string& p) { return c.Bool(o, p, "v", b); },
         "f.json: a.v: must be true or false"},
        {"\"\"", "a", [&](JsonCheck& c, const json& o, const std::string& p) { return c.Text(o, p, "v", s); },
         "f.json: a.v: must be a non-empty text"},
        {"\"#12345g\"", "a",
         [&](JsonCheck& c, const json& o, const std::string& p) { return c.Colour(o, p, "v", colour); },
         "f.json: a.v: must be a colour written \"#rrggbb\" or \"#rrggbbaa\""},
        {"\"west\"", "a",
         [&](JsonCheck& c, const json& o, const std::string& p) {
             // The choices are listed in the message in the order given here.
             return c.OneOf(o, p, "v", {"North", "South"}, i);
         },
         "f.json: a.v: must be one of North, South"},
        {"[]", "a",
         [&](JsonCheck& c, const json& o, const std::string& p) { return c.List(o, p, "v", "must be a list of rods"); },
         "f.json: a.v: must be a list of rods"},
        {"{\"x\": 1, \"y\": 2}", "a",
         [&](JsonCheck& c, const json& o, const std::string& p) {
             // Field y is the one reported, as not among those allowed; the absence of z is not
             // what this check complains about.
             return c.Object(o, p, "v", {"x", "z"});
         },
         "f.json: a.v.y: unknown field; the fields are x, z"},
    };
    for (const auto& k : cases) {
        // A new checker for each case, because an old one would still hold the error before.
        JsonCheck c("f.json");
        EXPECT_FALSE(k.check(c, json::parse(std::string("{\"v\": ") + k.value + "}"), k.path)) << k.error;
        EXPECT_EQ(c.error(), k.error);
        // A missing field is named the same way.
        JsonCheck missing("f.json");
        // An empty object has no "v", so the same check must now fail for that reason instead.
        EXPECT_FALSE(k.check(missing, json::object(), k.path));
        // With an empty path, Join gives plain "v" without a leading dot.
        EXPECT_EQ(missing.error(), "f.json: " + JsonCheck::Join(k.path, "v") + ": missing");
    }
}

TEST(JsonCheck, GoodValuesAreReadAndLeftOutOptionalOnesKeepTheirValue) {
    const json o = json::parse(R"({"lo": 1, "hi": 20, "colour": "#FFa000", "side": "South", "depth": 0.5})");
    JsonCheck c("f.json");
    int lo = 0, hi = 0, side = -1;
    float depth = 0.f, speed = 7.f;
    bool ice = true;
    engine::Color colour;
    // 1 and 20 are the ends of the range, so this shows both ends are allowed.
    EXPECT_TRUE(c.Int(o, "", "lo", 1, 20, lo) && c.Int(o, "", "hi", 1, 20, hi));
    EXPECT_TRUE(c.Colour(o, "", "colour", colour));
    EXPECT_TRUE(c.OneOf(o, "", "side", {"North", "South"}, side));
    EXPECT_TRUE(c.Float(o, "", "depth", 0.f, 1.f, depth));
    // "speed" is not in the object, so it keeps 7 even though 7 is outside 0 to 1: the range
    // applies to values read, not to the default.
    EXPECT_TRUE(c.Float(o, "", "speed", 0.f, 1.f, speed, JsonCheck::Optional));
    EXPECT_TRUE(c.Bool(o, "", "ice", ice, JsonCheck::Optional));
    EXPECT_TRUE(c.ok()) << c.error();
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 20);
    EXPECT_EQ(colour, engine::Color::FromBytes(0xff, 0xa0, 0x00, 0xff));  // opaque without an alpha
    // The result is the position in the list of choices, so South gives 1.
    EXPECT_EQ(side, 1);
    EXPECT_FLOAT_EQ(depth, 0.5f);
    EXPECT_FLOAT_EQ(speed, 7.f);
    EXPECT_TRUE(ice);
}

TEST(JsonCheck, TheFirstProblemIsTheOneReported) {
    JsonCheck c("f.json");
    // Fail returns false, so a caller can record a problem and refuse in one statement. An empty
    // path leaves the field out of the line.
    EXPECT_FALSE(c.Fail("", "must be an object"));
    EXPECT_FALSE(c.Fail("a", "missing"));
    std::string error = "before";
    EXPECT_FALSE(c.Report(error));
    // The second Fail changed nothing: the line is still about the object, not about "a".
    EXPECT_EQ(error, "f.json: must be an object");

    JsonCheck fine("f.json");
    error = "before";
    // With no problem recorded, Report returns true and leaves the caller's text alone.
    EXPECT_TRUE(fine.Report(error));
    EXPECT_EQ(error, "before");
}

TEST(JsonCheck, ASyntaxErrorNamesLineAndColumnAndCanHideWhatWasRead) {
    // The second line has 16 characters: two spaces, "key" in quotes, a colon, a space, an opening
    // quote and six letters and digits. The text ends there, so the error falls on column 17.
    const std::string text = "{\n  \"key\": \"s3cr3t";
    json doc;
    JsonCheck quoted("f.json");
    EXPECT_FALSE(quoted.Parse(text, doc));
    EXPECT_EQ(quoted.error(),
              "f.json: parse error at line 2, column 17: syntax error while parsing value - invalid string: missing "
              "closing quote; last read: '\"s3cr3t'");
    JsonCheck hidden("f.json");
    // This mode drops the "last read" ending, which would otherwise repeat part of a value from
    // the file in the message.
    EXPECT_FALSE(hidden.Parse(text, doc, JsonCheck::HideLastRead));
    EXPECT_EQ(hidden.error(),
              "f.json: parse error at line 2, column 17: syntax error while parsing value - invalid string: missing "
              "closing quote");
}

// Text no data file should hold still gives one short line naming where, never an abort.
TEST(JsonCheck, HostileTextGivesOneShortLine) {
    // 2^20 is 1048576 characters. After the seven characters that open the object and the text,
    // the input runs out at column 1048576 + 7 + 1 = 1048584.
    const std::string megabyte(1 << 20, 'n');
    // Duplicates are tracked per object: "k" may stand in both elements of x, but not twice in
    // x[1][1], even with another object between the two. Control characters in names come out as
    // \x0d or \x1b.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {R"({"v": 1e999})", "f.json: parse error at line 1, column 7: the number '1e999' is too large"},
        {"{\n \"v\": 1" + std::string(400, '0') + "}", "f.json: parse error at line 2, column 7: the number '1000"},
        {R"({"a": 1, "a": 2})", "f.json: a: is given twice in one object; give each field once"},
        {R"({"x": [{"k": 1}, [3, {"k": 1, "j": {}, "k": 2}]]})", "f.json: x[1][1].k: is given twice in one object"},
        {"{\"a\\r\": {\"b\\u0007\": 1, \"b\\u0007\": 2}}", "f.json: a\\x0d.b\\x07: is given twice in one object"},
        {"{\"v\": \"" + megabyte, "f.json: parse error at line 1, column 1048584: syntax error while parsing value"},
        {"{\"\\u001b[31m" + megabyte + "\": 1}", "f.json: \\x1b[31mnnnnnnnnnn"},
    };
    for (const auto& k : cases) {
        JsonCheck c("f.json");
        json doc;
        // Only text that parses gets this far. The last case is valid JSON with a huge field name,
        // so it fails here as an unknown field.
        if (c.Parse(k.text, doc)) c.OnlyFields(doc, "", {"v"});
        const std::string error = c.error();
        // Only the start is compared, since long input is cut short in the message; the size limit
        // below proves the cut.
        EXPECT_EQ(error.rfind(k.error, 0), 0u) << error.substr(0, 300);
        EXPECT_LT(error.size(), 300u);
        // Where char is signed, bytes of UTF-8 text are negative and would count as below 0x20
        // without the first test.
        EXPECT_TRUE(std::none_of(error.begin(), error.end(), [](char ch) { return ch >= 0 && ch < 0x20; }))
            << error.substr(0, 300);
    }
}

TEST(JsonCheck, AFloatIsCheckedAsTheFloatItBecomes) {
    // 7 marks a target nobody has written to; both refusals must leave it so.
    float f = 7.f;
    JsonCheck c("f.json");
    // 1e-320 is above zero as a double but too small for a float, where it becomes 0, below the
    // minimum of 0.001.
    EXPECT_FALSE(c.Float(json::parse(R"({"v": 1e-320})"), "", "v", 0.001f, 1.f, f));
    EXPECT_FALSE(c.Float(json::parse(R"({"v": 1e300})"), "", "v", 0.f, 3.4e38f, f));
    EXPECT_EQ(f, 7.f);
    // With a minimum of 0 the same number is accepted, and 0 is what gets stored.
    EXPECT_TRUE(c.Float(json::parse(R"({"v": 1e-320})"), "", "v", 0.f, 1.f, f));
    EXPECT_EQ(f, 0.f);
}

}  // namespace
