#pragma once
// A mediation adapter for the ads manager's tests: readiness and acceptance by switch, one held
// result callback per kind (answered by the test), and the adapter's notifications on demand.
#include <map>
#include <string>
#include <vector>

#include "services/ads/BaseAdsAdapter.h"

namespace Vantor::Testing {

class ScriptedAdsAdapter : public Ads::BaseAdsAdapter {
public:
    struct State {
        bool ready = true;
        bool accept = true;
        int initialized = 0;
        int bannerShows = 0;
        int bannerHides = 0;
        std::map<EAdsType, ShownCallback> pending;
        ScriptedAdsAdapter* adapter = nullptr;

        // Answers the held show of a kind, as the adapter does on a later frame.
        void Answer(EAdsType type, EAdsShownResult result) {
            auto callback = std::move(pending[type]);
            pending.erase(type);
            if (callback) callback(result);
        }
    };

    explicit ScriptedAdsAdapter(State& state) : _state(state) { state.adapter = this; }
    ~ScriptedAdsAdapter() override { _state.adapter = nullptr; }

    void Initialize() override { ++_state.initialized; }
    bool CanInterstitial(EAdsPlacement) override { return _state.ready; }
    bool ShowInterstitial(EAdsPlacement, ShownCallback callback) override { return Show(EAdsType::INTERSTITIAL, callback); }
    bool CanReward(EAdsPlacement) override { return _state.ready; }
    bool ShowReward(EAdsPlacement, ShownCallback callback) override { return Show(EAdsType::REWARDED_VIDEO, callback); }
    bool CanBanner(EAdsPlacement) override { return _state.ready; }
    bool ShowBanner(EAdsPlacement, ShownCallback callback) override {
        ++_state.bannerShows;
        return Show(EAdsType::BANNER, callback);
    }
    void HideBanner() override {
        ++_state.bannerHides;
        if (_state.pending.count(EAdsType::BANNER)) _state.Answer(EAdsType::BANNER, EAdsShownResult::Skipped);
    }

private:
    // A refused show still answers Failed, as the real adapter queues it.
    bool Show(EAdsType type, const ShownCallback& callback) {
        _state.pending[type] = callback;
        if (!_state.accept) {
            _state.Answer(type, EAdsShownResult::Failed);
            return false;
        }
        return true;
    }

    State& _state;
};

}  // namespace Vantor::Testing
