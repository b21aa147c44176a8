#pragma once
// A scripted advertising service: interstitials are ready when `ready` says so, and a shown one
// waits for the test to answer it.
#include <gtest/gtest.h>
#include <vector>

#include "services/IAdsService.h"

namespace Vantor::Words::PopupsTesting {

class FakeAdsService : public IAdsService {
public:
    struct State {
        bool ready = true;
        int interstitials = 0;
        std::vector<ShownCallback> pending;
        // Ends the oldest advertisement still showing.
        void Answer(EAdsShownResult result) {
            if (pending.empty()) {
                ADD_FAILURE() << "no advertisement is showing";
                return;
            }
            ShownCallback callback = pending.front();
            pending.erase(pending.begin());
            callback(result);
        }
    };

    explicit FakeAdsService(State& state) : _state(state) {}

    bool IsReadyInterstitial(EAdsPlacement) override { return _state.ready; }
    void ShowInterstitial(EAdsPlacement, ShownCallback callback) override {
        ++_state.interstitials;
        _state.pending.push_back(std::move(callback));
    }
    bool IsReadyRewarded(EAdsPlacement) override { return false; }
    void ShowRewarded(EAdsPlacement, ShownCallback callback) override { callback(EAdsShownResult::Failed); }
    bool ShowBanner(EAdsPlacement) override { return false; }
    void HideBanner() override {}

private:
    State& _state;
};

}  // namespace Vantor::Words::PopupsTesting
