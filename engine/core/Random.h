// The process's one seeded random generator (`--seed`). Float ranges include both ends, int
// ranges exclude the upper end, `value` is in [0, 1]. The sequence is the same on every machine.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t seed() { return seed_; }

    static float value();                      // [0, 1], both ends possible
    static float Range(float min, float max);  // [min, max]
    static int Range(int min, int max);        // [min, max), min when max <= min
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();

    static std::uint32_t NextU32();

private:
    static inline std::uint64_t seed_ = 1;
    static inline std::uint64_t state_[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                             0x2545F4914F6CDD1Dull};
};

}  // namespace engine
