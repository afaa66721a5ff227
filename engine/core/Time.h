// Game time: the frame's scaled and unscaled delta, the global time scale, the fixed physics
// step and the frame count. Set by the Application's frame loop; read by everyone.
#pragma once

namespace engine {

class Time {
public:
    // Frame time × timeScale; inside FixedUpdate and physics callbacks it is fixedDeltaTime.
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) {
        timeScale_ = s < 0.f ? 0.f : s;
        ++timeScaleSets_;
    }
    // How many times the scale has been set: whoever holds the game still can tell that someone
    // else set a scale meanwhile, even the one it already had (a pause under a pause).
    static unsigned long timeScaleSets() { return timeScaleSets_; }
    // Scaled seconds since start (what routine waits and delayed calls count).
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void setFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    static long frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixed_; }
    // Frame times are floats: a run of them adds up a little short or long of the round number
    // a wait asks for. Waits treat anything this close as reached, so a 1 s wait at 50 frames a
    // second ends on the 50th frame, not the 51st.
    static constexpr double kTolerance = 1e-5;

    // Frame loop only.
    static void BeginFrame(float realDelta);
    static void SetInFixedStep(bool v) { inFixed_ = v; }
    static void Reset();

private:
    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline float timeScale_ = 1.f;
    static inline unsigned long timeScaleSets_ = 0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline long frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace engine
