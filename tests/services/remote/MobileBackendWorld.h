/*
 * Puts fake mobile backend, analytics and attribution SDKs behind the global service holders for
 * the life of a test, and takes them out again afterwards. A test first initializes the code it
 * checks, then calls MakeBackendReady and later AnswerFetch; both end with a Step, which lets
 * waiting continuations run. The world shares ownership of the fakes with the services, so a test
 * can script and inspect the very objects the code under test talks to.
 */
#pragma once
// A test world whose mobile backend and analytics SDKs are scripted fakes.
#include <memory>
#include <string>

#include "devtools/DevUI.h"
#include "engine/testing/World.h"
#include "foundation/GameRecorders.h"
#include "sdk/analytics/AnalyticsSdkService.h"
#include "sdk/analytics/FakeAnalyticsSdk.h"
#include "sdk/analytics/FakeAttributionSdk.h"
#include "sdk/mobile/FakeMobileBackend.h"
#include "sdk/mobile/MobileBackendService.h"
#include "services/FirebaseController.h"
#include "services/RemoteConfig.h"

namespace Vantor::Testing {

class MobileBackendWorld : public engine::testing::World {
public:
    // The base world and all the fakes below are built before this body runs, so Sdk() already
    // returns live pointers here. The store is reset so that values from an earlier test cannot
    // show through.
    MobileBackendWorld() {
        sdk::mobile::MobileBackendService::Set(backend);
        for (auto provider : {sdk::analytics::Provider::AppMetrica, sdk::analytics::Provider::Facebook,
                              sdk::analytics::Provider::Appodeal})
            sdk::analytics::AnalyticsSdkService::Set(provider, Sdk(provider));
        sdk::analytics::AnalyticsSdkService::SetAttribution(attribution);
        RemoteConfigs::RemoteConfig::ResetInstance();
        DevUI::SetActive(false);
    }
    // Runs before the members and the base world are destroyed. Developer mode is switched off
    // again because a test may have turned it on.
    ~MobileBackendWorld() {
        DevUI::SetActive(false);
        sdk::mobile::MobileBackendService::Set(nullptr);
        sdk::analytics::AnalyticsSdkService::Reset();
    }

    // Starts the backend's check, answers it and lets the readiness arrive.
    void MakeBackendReady(sdk::mobile::DependencyStatus status = sdk::mobile::DependencyStatus::Available) {
        Firebase::FirebaseController::Instance()->Initialize();
        backend->FinishChecks(status);
        Step();
    }

    // Ends the running fetch with `values` on the service and lets its continuation run.
    void AnswerFetch(sdk::mobile::IRemoteConfigService::NamedTexts values,
                     sdk::mobile::TaskState state = sdk::mobile::TaskState::Completed,
                     sdk::mobile::LastFetchStatus status = sdk::mobile::LastFetchStatus::Success) {
        // Values and status go in before FinishFetch ends the task, because the continuation that
        // runs in Step may read them. The failure reason is not set here; a test that needs one
        // sets it before this call.
        backend->remoteConfig.serverValues = std::move(values);
        backend->remoteConfig.info.lastFetchStatus = status;
        backend->remoteConfig.FinishFetch(state);
        Step();
    }

    // The null return is reached only for a provider without a fake, which the switch does not
    // list.
    std::shared_ptr<sdk::analytics::FakeAnalyticsSdk> Sdk(sdk::analytics::Provider provider) {
        switch (provider) {
            case sdk::analytics::Provider::AppMetrica: return appMetrica;
            case sdk::analytics::Provider::Facebook: return facebook;
            case sdk::analytics::Provider::Appodeal: return appodeal;
        }
        return nullptr;
    }

    std::shared_ptr<sdk::mobile::FakeMobileBackend> backend = std::make_shared<sdk::mobile::FakeMobileBackend>();
    std::shared_ptr<sdk::analytics::FakeAnalyticsSdk> appMetrica = std::make_shared<sdk::analytics::FakeAnalyticsSdk>();
    std::shared_ptr<sdk::analytics::FakeAnalyticsSdk> facebook = std::make_shared<sdk::analytics::FakeAnalyticsSdk>();
    std::shared_ptr<sdk::analytics::FakeAnalyticsSdk> appodeal = std::make_shared<sdk::analytics::FakeAnalyticsSdk>();
    std::shared_ptr<sdk::analytics::FakeAttributionSdk> attribution =
        std::make_shared<sdk::analytics::FakeAttributionSdk>();
    // A reference bound while the world is built; tests count and look up the sent events through
    // it.
    AnalyticsRecorder& analytics = Recorder<AnalyticsRecorder>();
};

}  // namespace Vantor::Testing
