#include "game/core/JsonCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

std::string ListOf(std::initializer_list<const char*> names) {
    std::string list;
    for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
    return list;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string WholeNumberFrom(long lo, long hi) {
    return hi >= JsonCheck::kNoLimit
               ? "must be a whole number \xE2\x89\xA5 " + std::to_string(lo)
               : "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

}  // namespace

bool JsonCheck::ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

std::string JsonCheck::Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string JsonCheck::At(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string JsonCheck::Number(double value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

bool JsonCheck::Parse(const std::string& text, json& doc, Quote quote) {
    try {
        doc = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        // The library's text starts with its own tag; the rest names the line and column.
        std::string what = e.what();
        if (const auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        if (const auto lastRead = what.find("; last read"); quote == HideLastRead && lastRead != std::string::npos)
            what.resize(lastRead);
        return Fail("", what);
    }
}

bool JsonCheck::Report(std::string& error) const {
    if (ok()) return true;
    error = this->error();
    return false;
}

bool JsonCheck::Fail(const std::string& path, const std::string& reason) {
    if (problem_.empty()) problem_ = path.empty() ? reason : path + ": " + reason;
    return false;
}

bool JsonCheck::OnlyFields(const json& obj, const std::string& path, std::initializer_list<const char*> known) {
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
            return Fail(Join(path, it.key()), "unknown field; the fields are " + ListOf(known));
    return true;
}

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
    if (!v->is_number_integer()) return Fail(Join(path, key), WholeNumberFrom(lo, hi));
    // An unsigned value past the signed range is simply too large; clamp it before comparing.
    const long long n =
        v->is_number_unsigned()
            ? static_cast<long long>(std::min<unsigned long long>(v->get<unsigned long long>(), 1ull << 62))
            : v->get<long long>();
    if (n < lo || n > hi) return Fail(Join(path, key), WholeNumberFrom(lo, hi));
    out = static_cast<int>(n);
    return true;
}

bool JsonCheck::Float(const json& obj, const std::string& path, const char* key, float lo, float hi, float& out,
                      Need need, const char* what) {
    const json* v = Field(obj, path, key, need);
    if (!v) return need == Optional;
    const std::string reason = std::string("must be ") + what + " from " + Number(lo) + " to " + Number(hi);
    if (!v->is_number()) return Fail(Join(path, key), reason);
    const double d = v->get<double>();
    if (!(d >= lo && d <= hi)) return Fail(Join(path, key), reason);
    out = static_cast<float>(d);
    return true;
}

bool JsonCheck::Bool(const json& obj, const std::string& path, const char* key, bool& out, Need need) {
    const json* v = Field(obj, path, key, need);
    if (!v) return need == Optional;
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
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail(Join(path, key), reason);
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < s.size(); i += 2) {
        const int high = Hex(s[i]), low = Hex(s[i + 1]);
        if (high < 0 || low < 0) return Fail(Join(path, key), reason);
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
            index = static_cast<int>(it - names.begin());
            return true;
        }
    }
    return Fail(Join(path, key), "must be one of " + ListOf(names));
}
