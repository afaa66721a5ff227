// A fresh engine with UI and pointer, settings of our own, the advert manager's static events
// recorded in order, and a scripted advert service that records what it is asked and lets the
// test raise its callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Modules.h"
#include "engine/ui/UI.h"
#include "game/core/Settings.h"
#include "game/services/IAdsSdk.h"
#include "game/services/VelkAdsManager.h"

// Answers nothing by itself: the test raises the callbacks.
class ScriptedAdsSdk : public IAdsSdk {
public:
    std::vector<std::string> calls;
    std::string key;
    bool interstitialReady = false;
    bool rewardedReady = false;

    void SetSdkKey(const std::string& k) override { key = k; }
    void InitializeSdk() override { calls.push_back("init"); }
    bool IsInitialized() const override { return true; }
    void LoadInterstitial(const std::string& unit) override { calls.push_back("load interstitial " + unit); }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit) override { calls.push_back("show interstitial " + unit); }
    void LoadRewardedAd(const std::string& unit) override { calls.push_back("load rewarded " + unit); }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& unit) override { calls.push_back("show rewarded " + unit); }
    void CreateBanner(const std::string& unit, BannerPosition p) override {
        calls.push_back("create banner " + unit + " at " + std::to_string(static_cast<int>(p)));
    }
    void ShowBanner(const std::string& unit) override { calls.push_back("show banner " + unit); }
    void DestroyBanner(const std::string& unit) override { calls.push_back("destroy banner " + unit); }

    // The calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class AdsTest : public ::testing::Test {
protected:
    static constexpr const char* kKey =
        "k3y-of-the-advert-service_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";

    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Install();
        engine::UI::Install();
        Settings s;
        s.ads.sdkKey = kKey;
        s.ads.interstitialId = "inter-1";
        s.ads.rewardedId = "reward-1";
        s.ads.bannerId = "banner-1";
        s.ads.isUsedMediationSDK = true;
        s.houseAds.loadSeconds = 1.f;
        s.houseAds.interstitialSeconds = 3.f;
        s.houseAds.rewardedSeconds = 5.f;
        // Unpaced: an interstitial is ready as soon as it is loaded (the pacing has its own tests).
        s.houseAds.firstInterstitialAfterSeconds = 0.f;
        s.houseAds.interstitialIntervalSeconds = 0.f;
        Settings::Use(s);
        for (auto* e : Events()) e->Clear();
        VelkAdsManager::IncentivizedComplited.Add([this] { raised.push_back("IncentivizedComplited"); });
        VelkAdsManager::IncentivizedIncomplited.Add([this] { raised.push_back("IncentivizedIncomplited"); });
        VelkAdsManager::InterstitialCompleted.Add([this] { raised.push_back("InterstitialCompleted"); });
        logId = engine::Debug::AddListener([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::Debug::RemoveListener(logId);
        for (auto* e : Events()) e->Clear();
        engine::ResetEngineForTests();
        Settings::Clear();
    }
    static std::vector<engine::Event<>*> Events() {
        return {&VelkAdsManager::IncentivizedComplited, &VelkAdsManager::IncentivizedIncomplited,
                &VelkAdsManager::InterstitialCompleted};
    }

    // A manager on a root object, with the scripted service (or, when `scripted` is false, the
    // house service it makes itself) and the fake advert's canvas; one frame runs its Start.
    VelkAdsManager* Manager(bool scripted = true, const std::string& name = "Ads") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        if (scripted) sdk = go->AddComponent<ScriptedAdsSdk>();
        VelkAdsManager::BuildFakeAdCanvas(go);
        auto* m = go->AddComponent<VelkAdsManager>();
        go->SetActive(true);
        return m;
    }

    static void Run(double seconds, float dt = 1.f / 50.f) {
        const long frames = static_cast<long>(seconds / dt + 0.5);
        for (long i = 0; i < frames; ++i) engine::Application::Frame(dt);
    }

    std::vector<std::string> Raised() { return std::exchange(raised, {}); }

    ScriptedAdsSdk* sdk = nullptr;
    std::vector<std::string> raised;
    std::vector<std::string> log;
    int logId = 0;
};
