#include "game/core/CheckedSum.h"

#include <cstdint>

#include "engine/core/Debug.h"

int CheckedSum(int total, long long add, const std::string& what) {
    // Past the range a plain sum wraps round, and the next start would read the negative money
    // as damage and set it to 0.
    const long long sum = static_cast<long long>(total) + add;
    if (sum > INT32_MAX || sum < INT32_MIN) {
        const int kept = sum > INT32_MAX ? INT32_MAX : INT32_MIN;
        engine::Debug::LogError(what + ": " + std::to_string(total) + (add < 0 ? " - " : " + ") +
                                std::to_string(add < 0 ? -add : add) + " is past what can be stored; kept at " +
                                std::to_string(kept));
        return kept;
    }
    return static_cast<int>(sum);
}
