// A component that writes every callback it gets into one shared journal ("A.Awake", "A.Start"),
// so lifecycle tests can compare whole sequences; optional actions let a test act from a hook.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace coretest {

struct Journal {
    static inline std::vector<std::string> lines;
    // Per-frame hooks are noisy; tests switch them on when they are what is being checked.
    static inline bool frames = true;
    static inline bool fixedAndLate = false;
    static void Write(std::string line) { lines.push_back(std::move(line)); }
    static void Clear() {
        lines.clear();
        frames = true;
        fixedAndLate = false;
    }
};

class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

    void Awake() override {
        log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { log("OnEnable"); }
    void Start() override {
        log("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override {
        if (Journal::fixedAndLate) log("FixedUpdate");
    }
    void Update() override {
        if (Journal::frames) log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (Journal::fixedAndLate) log("LateUpdate");
    }
    void OnDisable() override { log("OnDisable"); }
    void OnApplicationPause(bool paused) override { log(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { log("Quit"); }
    void OnDestroy() override {
        log("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

    const std::string& label() const { return label_; }
    void log(const std::string& what) const { Journal::Write(label_ + "." + what); }

private:
    std::string label_;
};

// A fresh engine and an empty journal for every test.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        Journal::Clear();
    }
    void TearDown() override { engine::Application::ResetForTests(); }

    // One frame of 1/60 s, marked in the journal so sequences show where frames begin.
    static void Frame(float dt = 1.f / 60.f) {
        Journal::Write("frame");
        engine::Application::Frame(dt);
    }
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(dt);
    }
    static Recorder* Make(const std::string& label, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(label, parent)->AddComponent<Recorder>(label);
    }
};

}  // namespace coretest
