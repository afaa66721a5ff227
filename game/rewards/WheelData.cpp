/*
 * Reads the wheel's set-up from JSON, checks it and keeps the accepted data as one shared set.
 * Load reads the file and hands its text to Parse, which fills a local WheelData through ParseDoc,
 * ParsePrizes and Curve. These helpers stop at the first fault and report it through the JsonCheck
 * they share. Use then replaces what current() returns, so a refused file leaves the previous data
 * in force.
 */
#include "game/rewards/WheelData.h"

#include "game/core/JsonCheck.h"

namespace Velk::Plugins::RewardSpin {

namespace {

using json = JsonCheck::json;

// Key points in time order from 0 to 1; a progress curve also runs from 0 to 1 in value, so the
// wheel neither jumps when it starts nor when it lands on the prize.
bool Curve(JsonCheck& c, const json* list, const std::string& field, bool progress, engine::AnimationCurve& out) {
    if (!list) return false;
    if (!list->is_array() || list->size() < 2) return c.Fail(field, "must be a list of at least two key points");
    // Built locally and moved out at the end, so a refused list leaves the caller's curve as it
    // was.
    engine::AnimationCurve curve;
    // Below the smallest allowed time, so a first key at 0 passes the order check.
    float lastTime = -1.f;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& k = (*list)[i];
        const std::string at = JsonCheck::At(field, i);
        if (!k.is_object()) return c.Fail(at, "must be an object with \"time\" and \"value\"");
        if (!c.OnlyFields(k, at, {"time", "value", "inTangent", "outTangent"})) return false;
        engine::Keyframe key;
        // Values may leave the range 0 to 1 between the ends: a progress key of 1.1 on a 360
        // degree turn swings the wheel 36 degrees past the prize before it comes back.
        if (!c.Float(k, at, "time", 0.f, 1.f, key.time) || !c.Float(k, at, "value", -10.f, 10.f, key.value))
            return false;
        // One tangent is enough to add the key with its tangents; with neither, the curve gets
        // just the time and value.
        const bool tangents = k.contains("inTangent") || k.contains("outTangent");
        if (!c.Float(k, at, "inTangent", -100.f, 100.f, key.inTangent, JsonCheck::Optional) ||
            !c.Float(k, at, "outTangent", -100.f, 100.f, key.outTangent, JsonCheck::Optional))
            return false;
        // Equal times are refused too: 0, 0.5, 0.5 fails at the third key.
        if (key.time <= lastTime) return c.Fail(JsonCheck::Join(at, "time"), "must come after the key point before");
        lastTime = key.time;
        if (tangents)
            curve.AddKey(key);
        else
            curve.AddKey(key.time, key.value);
    }
    // Both ends exist, since the list has at least two entries and each one added a key with a
    // later time.
    const engine::Keyframe& first = curve[0];
    const engine::Keyframe& last = curve[curve.length() - 1];
    // The exact comparison suits 0 and 1, which a float holds exactly; a last key at 0.999 is
    // refused.
    if (first.time != 0.f || last.time != 1.f) return c.Fail(field, "must start at time 0 and end at time 1");
    if (progress && (first.value != 0.f || last.value != 1.f))
        return c.Fail(field, "must start at value 0 and end at value 1 (the turn's progress)");
    if (!progress)
        for (const engine::Keyframe& k : curve.keys())
            if (k.value <= 0.f) return c.Fail(field, "must keep the pitch above 0");
    out = std::move(curve);
    return true;
}

bool ParsePrizes(JsonCheck& c, const json& doc, SpinWheelSetup& setup) {
    const json* list = c.List(doc, "", "rewardsList", "must be a list of at least one prize");
    if (!list) return false;
    // The order in the file becomes the prize index, and with it the place on the wheel. A count
    // of 0 is allowed as the empty slot, and a chance of 0 keeps a prize on the wheel without it
    // being drawn by weight.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& p = (*list)[i];
        const std::string at = JsonCheck::At("rewardsList", i);
        if (!p.is_object()) return c.Fail(at, "must be an object with \"count\" and \"chance\"");
        RewardItem item;
        if (!c.OnlyFields(p, at, {"count", "chance"}) || !c.Int(p, at, "count", 0, 1000000, item.count) ||
            !c.Int(p, at, "chance", 0, 1000000, item.chance))
            return false;
        setup.rewardsList.push_back(item);
    }
    return true;
}

bool ParseDoc(JsonCheck& c, const json& doc, WheelData& w) {
    // Unknown names are refused, so a misspelt field is reported instead of being passed over.
    if (!c.OnlyFields(doc, "",
                      {"rewardsList", "useChances", "speed", "spinDurationMin", "spinDurationMax", "delayCheck",
                       "formatTitle", "useRandom", "animationCurve", "animationCurves", "animationCurveSound"}))
        return false;
    SpinWheelSetup& s = w.setup;
    // The upper limit for spinDurationMax is 61 because that bound is exclusive: 60 and 61 give a
    // factor of 60, a turn of 300 seconds.
    if (!ParsePrizes(c, doc, s) || !c.Bool(doc, "", "useChances", s.useChances) ||
        !c.Int(doc, "", "speed", 0, 100, s.speed) || !c.Int(doc, "", "spinDurationMin", 1, 60, s.spinDurationMin) ||
        !c.Int(doc, "", "spinDurationMax", 1, 61, s.spinDurationMax) ||
        !c.Float(doc, "", "delayCheck", 0.05f, 60.f, w.delayCheck, JsonCheck::Required, "a number of seconds"))
        return false;
    if (s.spinDurationMax < s.spinDurationMin)
        return c.Fail("spinDurationMax",
                      "must be at least spinDurationMin (" + std::to_string(s.spinDurationMin) + ")");
    // With a total of 0 the weighted draw matches nothing and would stop at prize 0 on each spin.
    // This check needs the prizes and useChances, so it follows their parsing.
    if (s.useChances && s.GetTotalChanceSum() == 0)
        return c.Fail("rewardsList", "needs a chance above 0 somewhere while useChances is on");

    const json* titles = c.List(doc, "", "formatTitle", "must be a list of two texts");
    if (!titles) return false;
    // The panel picks entry 0 or entry 1, so both must be there.
    if (titles->size() < 2) return c.Fail("formatTitle", "must be a list of two texts (prize 0, the others)");
    for (std::size_t i = 0; i < titles->size(); ++i) {
        const json& t = (*titles)[i];
        if (!t.is_string() || t.get<std::string>().empty())
            return c.Fail(JsonCheck::At("formatTitle", i), "must be a non-empty text");
        w.formatTitle.push_back(t.get<std::string>());
    }

    if (!c.Bool(doc, "", "useRandom", w.useRandom) ||
        !Curve(c, c.Field(doc, "", "animationCurve"), "animationCurve", true, w.animationCurve) ||
        !Curve(c, c.Field(doc, "", "animationCurveSound"), "animationCurveSound", false, w.animationCurveSound))
        return false;
    // The list may be left out, but curves that are given must pass as progress curves, even while
    // useRandom is off.
    if (const json* more = c.Field(doc, "", "animationCurves", JsonCheck::Optional)) {
        if (!more->is_array()) return c.Fail("animationCurves", "must be a list of curves");
        for (std::size_t i = 0; i < more->size(); ++i) {
            engine::AnimationCurve curve;
            if (!Curve(c, &(*more)[i], JsonCheck::At("animationCurves", i), true, curve)) return false;
            w.animationCurves.push_back(std::move(curve));
        }
    }
    // Without this, a random pick would have no curve to choose and the spin would use
    // animationCurve.
    if (w.useRandom && w.animationCurves.empty())
        return c.Fail("animationCurves", "needs at least one curve while useRandom is on");
    return true;
}

}  // namespace

WheelData& WheelData::storage() {
    // Created on first use and kept until the program ends. Use and Clear overwrite it in place,
    // so a reference from current() stays valid but shows the new contents.
    static WheelData w;
    return w;
}

const WheelData& WheelData::current() {
    return storage();
}

void WheelData::Use(const WheelData& data) {
    storage() = data;
    loaded_ = true;
}

void WheelData::Clear() {
    // Puts the default values back, so current() still returns a usable reference after a clear.
    storage() = WheelData{};
    loaded_ = false;
}

bool WheelData::Parse(const std::string& text, const std::string& source, WheelData& out, std::string& error) {
    JsonCheck c(source);
    json doc;
    WheelData w;
    if (c.Parse(text, doc)) {
        if (!doc.is_object())
            c.Fail("(top)", "must be an object with \"rewardsList\", \"speed\" and the curves");
        else
            ParseDoc(c, doc, w);
    }
    // ParseDoc's result is not looked at above, because the report decides: after a recorded
    // fault, out keeps its old contents.
    if (!c.Report(error)) return false;
    out = std::move(w);
    return true;
}

bool WheelData::Load(const std::string& path, std::string& error) {
    std::string text;
    WheelData parsed;
    // Reading comes first and parsing is skipped if it fails; error then holds the reason from the
    // step that failed.
    if (!JsonCheck::ReadFile(path, text, error) || !Parse(text, path, parsed, error)) return false;
    Use(parsed);
    return true;
}

}  // namespace Velk::Plugins::RewardSpin
