/*
 * Wraps the engine's key-value store in typed getters and setters. A getter looks for the key
 * first, has the matching setter store the default if it is missing, then reads the store.
 * Booleans are written through the int setter, and date-times travel as strings.
 */
#include "game/core/PlayerPrefsEx.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace Velk::Utils {

using engine::Prefs;

int PlayerPrefsEx::GetInt(const std::string& _name, int _defaultValue) {
    // The first default sticks once stored: after GetInt("x", 5) on a missing key, a later
    // GetInt("x", 9) still gives 5.
    if (!Prefs::HasKey(_name)) SetInt(_name, _defaultValue);
    return Prefs::GetInt(_name, _defaultValue);
}

void PlayerPrefsEx::SetInt(const std::string& _name, int _value) {
    Prefs::SetInt(_name, _value);
    Prefs::Save();
}

float PlayerPrefsEx::GetFloat(const std::string& _name, float _defaultValue) {
    if (!Prefs::HasKey(_name)) SetFloat(_name, _defaultValue);
    return Prefs::GetFloat(_name, _defaultValue);
}

void PlayerPrefsEx::SetFloat(const std::string& _name, float _value) {
    Prefs::SetFloat(_name, _value);
    Prefs::Save();
}

std::string PlayerPrefsEx::GetString(const std::string& _name, const std::string& _defaultValue) {
    if (!Prefs::HasKey(_name)) SetString(_name, _defaultValue);
    return Prefs::GetString(_name, _defaultValue);
}

void PlayerPrefsEx::SetString(const std::string& _name, const std::string& _value) {
    Prefs::SetString(_name, _value);
    Prefs::Save();
}

bool PlayerPrefsEx::GetBool(const std::string& _name, bool _defaultValue) {
    if (!Prefs::HasKey(_name)) SetBool(_name, _defaultValue);
    return Prefs::GetInt(_name, _defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsEx::SetBool(const std::string& _name, bool _value) {
    SetInt(_name, _value ? 1 : 0);
}

DateTime PlayerPrefsEx::GetDateTime(const std::string& _name, const DateTime& _defaultValue) {
    // The default goes through text as well, so a first read gives it back without its fraction of
    // a second.
    const std::string text = GetString(_name, _defaultValue.ToString());
    if (const auto parsed = DateTime::Parse(text)) return *parsed;
    engine::Debug::LogError("PlayerPrefsEx: \"" + _name + "\" holds \"" + text +
                            "\", not a date-time like 2026-12-23 09:17:34; using " + _defaultValue.ToString());
    // The unreadable text stays in the store, so later reads log again until SetDateTime replaces
    // it.
    return _defaultValue;
}

void PlayerPrefsEx::SetDateTime(const std::string& _name, const DateTime& _value) {
    SetString(_name, _value.ToString());
}

}  // namespace Velk::Utils
