// Velk::Utils::PlayerPrefsEx: typed reads and writes over the key-value store for ints, floats,
// texts, booleans and date-times. A read of a missing key first writes the caller's default,
// and every write saves the whole store to disk at once, so each write (and each first read of
// a key) costs a disk write: use it for a handful of values at a time. Main thread only.
//
// Booleans are stored as the int 1 or 0 and read true only when the int is 1. Date-times
// (Velk::Utils::DateTime) are stored as text in DateTime::ToString's form, to the second.
#pragma once

#include <string>

#include "game/core/DateTime.h"

namespace Velk::Utils {

class PlayerPrefsEx {
public:
    PlayerPrefsEx() = default;

    static int GetInt(const std::string& _name, int _defaultValue = 0);
    static void SetInt(const std::string& _name, int _value);
    static float GetFloat(const std::string& _name, float _defaultValue = 0.0f);
    static void SetFloat(const std::string& _name, float _value);
    static std::string GetString(const std::string& _name, const std::string& _defaultValue = "");
    static void SetString(const std::string& _name, const std::string& _value);
    static bool GetBool(const std::string& _name, bool _defaultValue = false);
    static void SetBool(const std::string& _name, bool _value);
    // A stored text that is not a date-time gives back `_defaultValue` and one log line.
    static DateTime GetDateTime(const std::string& _name, const DateTime& _defaultValue);
    static void SetDateTime(const std::string& _name, const DateTime& _value);
};

}  // namespace Velk::Utils
