/*
 * Runs the loading screen from one coroutine that owns the menu load and moves the bar. Awake
 * records the images' own colours and begins the services, then Start launches the routine, which
 * walks the list from Waiters and sends each new value through SetProgress. Setup has to come
 * before Awake, because the colour list is built from the images given there and SetProgress reads
 * both lists by the same index. The menu scene may activate only after the full bar has been set
 * and a frame has passed.
 */
#include "shell/LoadingController.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "foundation/GameConstants.h"
#include "foundation/GameLog.h"
#include "services/CloudSaveManager.h"
#include "services/FirebaseController.h"
#include "services/PlayFabController.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"

namespace Vantor {

namespace {
// Divides before multiplying to keep the intermediate product small where long has 32 bits:
// 1048576 pages of 4096 bytes give 1024 * 4096 / 1024 = 4096 MB. sysconf returns -1 for a value it
// cannot tell, and that ends as 0 here.
long SystemMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? pages / 1024 * pageSize / 1024 : 0;
}

// The weights add up to 1, so white stays white and black stays black, while pure red becomes a
// 0.299 grey. Alpha is kept, so a translucent image does not turn solid.
engine::Color Grey(engine::Color c) {
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {luma, luma, luma, c.a};
}
}  // namespace

void LoadingController::Setup(std::vector<engine::Image*> grayImages, engine::Text* progressText,
                              engine::Slider* progressSlider) {
    _grayImages.assign(grayImages.begin(), grayImages.end());
    _progressText = progressText;
    _progressSlider = progressSlider;
}

void LoadingController::CheckQuality() {
    const bool weak = AppDataManager::IsWeakDevice();
    engine::Application::SetTargetFrameRate(weak ? 30 : 60);
    GameLog::Log("LoadingController -> CheckQuality -> SystemInfo.systemMemorySize = {0}", SystemMemoryMegabytes());
    const std::string qualityName = weak ? "Low" : "Simple";
    GameLog::Log("LoadingController -> CheckQuality -> qualityName = {0}", qualityName);
    // The quality level is the name's index in this list. A name that is not found leaves the
    // current level as it was.
    const auto& names = engine::Application::QualityNames();
    const auto it = std::find(names.begin(), names.end(), qualityName);
    if (it != names.end()) engine::Application::SetQualityLevel(static_cast<int>(it - names.begin()));
}

void LoadingController::Awake() {
    CheckQuality();
    engine::Application::SetSleepTimeout(-1);
    _colors.clear();
    // A missing image still gets an entry, so that _colors[i] belongs to _grayImages[i]
    // throughout.
    for (auto& image : _grayImages) _colors.push_back(image ? image->GetColor() : engine::Color::White());
    // The switcher counts on-demand loads from the start.
    ScenesController::Instance();
    ApplicationController::InitializeFirebase();
    ApplicationController::InitializeDebug();
    CloudSaves::CloudSaveManager::Instance().Initialize();
    // Has to follow the colour capture above: it paints the images grey, and a capture made
    // afterwards would store that grey as their own colour.
    SetProgress(0);
}

void LoadingController::Start() { StartCoroutine(LoadingRoutine()); }

void LoadingController::SetProgress(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    _effectAmount = 1 - p;
    // Each blend starts from the stored colour and not from the one on screen, so repeated calls
    // do not pile up and the bar may also move backwards.
    for (std::size_t i = 0; i < _grayImages.size(); ++i)
        if (_grayImages[i]) _grayImages[i]->SetColor(engine::Color::Lerp(_colors[i], Grey(_colors[i]), _effectAmount));
    // Adding 0.5 and flooring rounds halves up: 0.125 gives 12.5 and shows 13%, where the format
    // alone would round to the even 12.
    if (_progressText) _progressText->SetText(fmt::format("{:.0f}%", std::floor(p * 100 + 0.5f)));
    if (_progressSlider) _progressSlider->SetValue(p);
}

// Without a load this stays false, and the waits that use it end by their time limits.
bool LoadingController::MenuHeldOrDone() const {
    return _menuLoad && (_menuLoad->IsDone() || _menuLoad->Progress() > 0.9f);
}

// Percents rise from entry to entry and end at 1, which the routine relies on when it uses one
// entry's value as the start of the next. Some of the functions capture this, so the list must not
// outlive the controller.
std::vector<LoadingController::WaiterModel> LoadingController::Waiters() const {
    return {
        {0.4f, 1.2f, [this] { return _menuLoad && _menuLoad->Progress() > 0.9f; }},
        {0.6f, 1.0f, [] { return Firebase::FirebaseController::Initialized(); }},
        {0.7f, 1.0f, [] { return PlayFab::PlayFabController::IsAvailable() || PlayFab::PlayFabController::IsDisabled(); }},
        {0.8f, 0.2f, [this] { return MenuHeldOrDone(); }},
        {1.0f, 0.2f, [this] { return MenuHeldOrDone(); }},
    };
}

engine::Routine LoadingController::LoadingRoutine() {
    _menuLoad = engine::SceneManager::LoadSceneAsync(GameConstants::Scene_Menu, engine::LoadSceneMode::Single);
    if (_menuLoad) _menuLoad->SetAllowSceneActivation(false);
    float progress = 0;
    float base = 0;
    SetProgress(0);
    for (const WaiterModel& wait : Waiters()) {
        float elapsed = 0;
        // The condition is tested before the first frame is given up, so a wait that is already
        // met costs no time.
        while (!wait.Waiter() && elapsed < wait.Time) {
            co_await engine::NextFrame();
            elapsed += engine::Time::DeltaTime();
            if (progress < wait.Percents) {
                // The bar shows the value of the frame before.
                SetProgress(progress);
                // Moves evenly from the last wait's end to this one's: with base 0.4, a target of
                // 0.6 and a limit of 1 s, half a second gives 0.4 + 0.5 * 0.2 = 0.5.
                progress = base + elapsed / wait.Time * (wait.Percents - base);
            }
        }
        base = wait.Percents;
    }
    // Waits that ended early leave the bar behind, and this fills the rest at one whole bar per
    // second: from 0.8 it takes 0.2 s.
    while (progress < 1) {
        co_await engine::NextFrame();
        progress += engine::Time::DeltaTime();
        SetProgress(progress);
    }
    // Needed even when the loop above did not run, since the waits leave the bar one frame behind.
    SetProgress(1);
    co_await engine::NextFrame();
    if (!_menuLoad) co_return;
    _menuLoad->SetAllowSceneActivation(true);
    while (!_menuLoad->IsDone()) co_await engine::NextFrame();
    SetProgress(1);
}

}  // namespace Vantor
