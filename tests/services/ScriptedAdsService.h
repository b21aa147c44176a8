#pragma once
// An advertising service for tests: readiness by switch, and every show answered with the
// scripted result, at once or when the test releases it.
#include <memory>
#include <vector>

#include "services/AdsManager.h"

namespace Vantor::Testing {

class ScriptedAdsService : public IAdsService {
public:
    bool interstitialReady = true;
    bool rewardedReady = true;
    EAdsShownResult result = EAdsShownResult::Shown;
    bool holdResult = false;  // keep the callback until Release()
    bool bannerAccepted = true;
    std::vector<EAdsPlacement> shown;
    int bannerShows = 0;
    int bannerHides = 0;

    bool IsReadyInterstitial(EAdsPlacement) override { return interstitialReady; }
    void ShowInterstitial(EAdsPlacement placement, ShownCallback callback) override { Answer(placement, std::move(callback)); }
    bool IsReadyRewarded(EAdsPlacement) override { return rewardedReady; }
    void ShowRewarded(EAdsPlacement placement, ShownCallback callback) override { Answer(placement, std::move(callback)); }
    bool ShowBanner(EAdsPlacement) override {
        ++bannerShows;
        return bannerAccepted;
    }
    void HideBanner() override { ++bannerHides; }

    void Release() {
        auto callback = std::move(_held);
        _held = nullptr;
        if (callback) callback(result);
    }

    // Connects a new scripted service to the ads manager.
    static ScriptedAdsService& Install() {
        auto service = std::make_unique<ScriptedAdsService>();
        ScriptedAdsService& ref = *service;
        AdsManager::SetService(std::move(service));
        return ref;
    }

private:
    void Answer(EAdsPlacement placement, ShownCallback callback) {
        shown.push_back(placement);
        if (holdResult) {
            _held = std::move(callback);
            return;
        }
        callback(result);
    }
    ShownCallback _held;
};

}  // namespace Vantor::Testing
