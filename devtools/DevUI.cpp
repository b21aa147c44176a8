/*
 * Runs the developer overlay as one persistent object whose static flags hold its mode: _isActive
 * for developer mode, _isVisible for the open panel. Initialize creates the object, Awake
 * registers it and settles the starting mode, and SetActive and SetIsVisible change the flags from
 * then on. LateUpdate runs a GUI pass: closed, it refreshes the small button; open, it redraws the
 * header, the group grid and the chosen group through DevGui. Both setters bring the screen in
 * line through ApplyVisibility, the one place that switches canvas, panel and button.
 */
#include "devtools/DevUI.h"

#include <algorithm>

#include "devtools/DebugMethods.h"
#include "devtools/DebugMethodsGuiDrawer.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevGui.h"
#include "devtools/DevLogConsole.h"
#include "devtools/DevUIPrefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/BuildSettings.h"
#include "foundation/EngineStatics.h"
#include "foundation/LocalizationManager.h"
#include "foundation/VibrationManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/CustomBuildPipelineSettings.h"

namespace Vantor {

const ::Vantor::EnumNames<DevUI::EDevGroup>& EnumTable(DevUI::EDevGroup) {
    using G = DevUI::EDevGroup;
    static constexpr ::Vantor::EnumNames<G>::Entry entries[] = {
        {G::APP, "APP"}, {G::GAME, "GAME"}, {G::LOCATION, "LOCATION"}, {G::FEATURES, "FEATURES"},
        {G::SDKs, "SDKs"}, {G::UI, "UI"},   {G::DEV, "DEV"},
    };
    static const ::Vantor::EnumNames<G> table{entries};
    return table;
}

// Built on the first call and kept. The enum's values run from 0 to 6 without a gap, so a name's
// position is also its group's value, which DrawGroupGrid relies on.
const std::vector<std::string>& DevUI::DevGroupsNames() {
    static const std::vector<std::string> names = DevGui::NamesOf(EnumTable(EDevGroup{}));
    return names;
}

DevUI::DevUI() : _console(std::make_unique<DevLogConsole>()) {}

// Defined here, where DevGui and DevLogConsole are complete types: the header only declares them,
// and unique_ptr needs the full type to delete.
DevUI::~DevUI() = default;

// Null when Initialize refuses to make the overlay, as during shutdown, so callers must check.
DevUI* DevUI::Instance() {
    if (!_instance) Initialize();
    return _instance;
}

// The hook is set ahead of the guard, so data clearing is wired even when no overlay can be made.
void DevUI::Initialize() {
    ApplicationController::ClearDataPathHook = [] { DebugMethods::ClearDataPath(); };
    if (_instance || _isShuttingDown || engine::Application::IsQuitting() || !engine::Engine::IsRunning() ||
        engine::Engine::IsStopping())
        return;
    EngineStatics::Register(&ResetStatics);
    EngineStatics::Register(&DebugMethodsGuiDrawer::ResetCaches);
    // _initialized outlives the overlay object: if the overlay is made again in the same run, the
    // stored switches are not loaded over those changed since.
    if (!_initialized) {
        _initialized = true;
        // An ordinary build never reads the stored switches back: every run starts from the defaults.
        if (BuildSettings::IsDeveloperBuild()) DebugProperties::Load();
    }
    engine::GameObject::Create("_DevUI")->AddComponent<DevUI>();
}

void DevUI::Awake() {
    if (_instance && _instance != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // Must come before SetActive below, which asks Instance() for the overlay when active and
    // would start making another one.
    _instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    if (!_parts.blockerCanvas) DevUIPrefab::BuildParts(*this);
    // Only a developer build starts in developer mode, by its build setting or the marker file.
    if (BuildSettings::IsDeveloperBuild()) {
        const CustomBuildPipelineSettings* settings = CustomBuildPipelineSettings::Instance();
        const bool byBuild = settings && settings->DevUI();
        DebugProperties::SetIsEnableByDefault(byBuild || DebugProperties::CheckEnableByDefaultFile());
        // _isActive may already be true, when a SetActive(true) call is what made this overlay;
        // that request must survive here.
        SetActive(_isActive || byBuild || DebugProperties::IsEnableByDefault());
    } else {
        SetActive(_isActive);
    }
    _currentLocale = LocalizationManager::CurrentLanguage();
    // The console listens from here on whether or not the overlay is active, so the panel can show
    // messages logged before it was opened.
    _console->SetEnabled(true);
}

void DevUI::SetParts(const Parts& parts) {
    _parts = parts;
    _openButton = parts.openButton;
    _gui = std::make_unique<DevGui>(parts.content);
    // The click only raises a flag; DrawOpenButton acts on it in the next GUI pass, not in the
    // middle of event handling.
    if (parts.openButton) parts.openButton->onClick.Add(GetGameObject(), [this] { _openClicked = true; });
}

void DevUI::OnEnable() { ApplyVisibility(); }

void DevUI::OnDisable() { ApplyVisibility(); }

void DevUI::OnApplicationQuit() {
    // Raised before the object goes, so that once it is gone Instance() gives null instead of a
    // new overlay.
    _isShuttingDown = true;
    engine::Object::Destroy(GetGameObject());
}

void DevUI::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void DevUI::ResetStatics() {
    _instance = nullptr;
    _isShuttingDown = false;
    _isActive = false;
    _isVisible = false;
    _initialized = false;
}

// The flag is stored first because making the overlay runs Awake, which reads it. Switching off
// uses _instance directly, so an overlay is never made just to be disabled.
void DevUI::SetActive(bool active) {
    _isActive = active;
    if (!active) _isVisible = false;
    DevUI* ui = active ? Instance() : _instance;
    if (!ui) return;
    if (ui->Enabled() != active) ui->SetEnabled(active);
    // Needed when the enabled state already matched: then no OnEnable or OnDisable follows to
    // refresh the parts.
    ui->ApplyVisibility();
}

void DevUI::SetIsVisible(bool visible) {
    _isVisible = visible;
    if (_instance) _instance->ApplyVisibility();
}

void DevUI::SetCurrentGroup(EDevGroup group) {
    _currentGroup = group;
    _currentGroupId = static_cast<int>(group);
    ScrollContentTo(0);  // a new group starts at its top
}

void DevUI::ScrollTo(engine::GameObject* control) {
    if (!_parts.content || !control) return;
    // Positions below the content's top are negative: y -300 gives top 300, and the content moves
    // up by that less one row, so the row above stays in view. Near the top the result would be
    // negative and is held at 0.
    const float top = -control->GetRectTransform()->AnchoredPosition().y;
    ScrollContentTo(std::max(0.0f, top - DevGui::RowHeight));
}

void DevUI::ScrollContentTo(float offset) {
    // Leftover scroll inertia would otherwise carry the content away from the new offset.
    if (_parts.scroll) _parts.scroll->StopMovement();
    if (_parts.content) _parts.content->SetAnchoredPosition({0, offset});
}

// When not shown, everything is off; shown and visible, the blocker and panel are on; shown but
// not visible, only the button is. This runs in each active GUI pass, so panel and button are
// switched only when their state differs.
void DevUI::ApplyVisibility() {
    const bool shown = _isActive && Enabled() && GetGameObject()->ActiveInHierarchy();
    if (_parts.blockerCanvas) _parts.blockerCanvas->SetEnabled(shown && _isVisible);
    if (_parts.panel && _parts.panel->ActiveSelf() != (shown && _isVisible)) _parts.panel->SetActive(shown && _isVisible);
    if (_openButton && _openButton->GetGameObject()->ActiveSelf() != (shown && !_isVisible))
        _openButton->GetGameObject()->SetActive(shown && !_isVisible);
}

std::string DevUI::BuildText() {
    // Version 1.4.2 with code 57 reads 1.4.2-57.
    if (const CustomBuildPipelineSettings* settings = CustomBuildPipelineSettings::Instance())
        return settings->BuildVersion() + "-" + std::to_string(settings->VersionCode());
    return engine::Application::Version();
}

std::string DevUI::OpenButtonLevelText() const {
    return _parts.openLevelText ? _parts.openLevelText->GetText() : std::string();
}

std::string DevUI::OpenButtonBuildText() const {
    return _parts.openBuildText ? _parts.openBuildText->GetText() : std::string();
}

void DevUI::LateUpdate() { OnGUI(); }

void DevUI::OnGUI() {
    if (!_isActive) return;
    ApplyVisibility();
    if (!_isVisible) {
        DrawOpenButton();
        return;
    }
    DrawPanel();
}

void DevUI::DrawOpenButton() {
    const bool clicked = _openClicked;
    _openClicked = false;
    std::string level;
    // With no controller, manager or current level the text stays empty and the label is blanked.
    if (ApplicationController::Instance()) {
        Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
        if (manager && manager->CurrentLevel) level = Words::LevelItemExtensions::LevelIndexString(*manager->CurrentLevel);
    }
    if (_parts.openLevelText && _parts.openLevelText->GetText() != level) _parts.openLevelText->SetText(level);
    const std::string build = BuildText();
    if (_parts.openBuildText && _parts.openBuildText->GetText() != build) _parts.openBuildText->SetText(build);
    // Without a click this repeats the false that led here; with one, the panel appears now and is
    // drawn from the next pass on.
    SetIsVisible(clicked);
}

void DevUI::DrawPanel() {
    if (!_gui || !_parts.content) return;
    _gui->BeginPass(_parts.content->GetRect().width);
    DrawHeader();
    DrawGroupGrid();
    DrawGroup();
    _gui->EndPass();
}

void DevUI::DrawHeader() {
    DevGui& gui = *_gui;
    gui.BeginBox();
    gui.BeginHorizontal();
    const bool close = gui.Button("Close");
    const bool disable = gui.Button("Disable");
    gui.EndHorizontal();
    SetIsVisible(!close);
    // The marker opens nothing in an ordinary build, so it is offered only in a developer build.
    if (BuildSettings::IsDeveloperBuild())
        DebugProperties::SetIsEnableByDefault(gui.Toggle(DebugProperties::IsEnableByDefault(), "Enable by default"));
    gui.EndBox();
    // Left until the box is closed, so the Begin and End calls stay paired; the rest of this pass
    // is still drawn.
    if (disable) SetActive(false);  // for this run; the marker file keeps what the toggle says
}

void DevUI::DrawGroupGrid() {
    // The picked index is the group's value, so 4 becomes SDKs. A change takes effect at once, as
    // DrawGroup comes next in the pass.
    const int picked = _gui->SelectionGrid(_currentGroupId, DevGroupsNames(), 3);
    if (picked != _currentGroupId) SetCurrentGroup(static_cast<EDevGroup>(picked));
}

// Tells whether this one toggle changed without losing the pass-wide flag, which is cleared, read
// after the toggle, then joined with its old value. After an earlier change and with this toggle
// untouched, before is true and toggled false, so the flag ends true again.
bool DevUI::SectionToggle(const char* title, bool& show) {
    const bool before = _gui->Changed();
    _gui->SetChanged(false);
    const bool value = _gui->Toggle(show, title);
    const bool toggled = _gui->Changed();
    _gui->SetChanged(before || toggled);
    show = value;
    return toggled;
}

void DevUI::DrawGroup() {
    using D = DebugMethodsGuiDrawer;
    DevGui& gui = *_gui;
    // A section: its show toggle, then (while shown) its controls in a frame.
    auto section = [&](const char* title, bool& show, auto draw) {
        // Controls are drawn only while show is true, so draw receives a true toggled only in the
        // pass that opens the section; the location and level choosers pass it on.
        const bool toggled = SectionToggle(title, show);
        if (!show) return;
        gui.BeginBox();
        draw(toggled);
        gui.EndBox();
    };
    auto titled = [&](const char* title, auto draw) {
        gui.Label(title, DevGui::LabelStyle::Title);
        gui.BeginBox();
        draw();
        gui.EndBox();
    };
    switch (_currentGroup) {
    case EDevGroup::APP:
        section("Debug Log:", _isShowDebugLog, [&](bool) { D::DrawDebugLogSettings(gui, false); });
        section("Show Console", _isShowConsole, [&](bool) { D::DrawConsole(gui, *_console); });
        section("App Control:", _isShowAppControl, [&](bool) { D::DrawAppControl(gui, false); });
        section("App language:", _isShowLanguage, [&](bool) { D::DrawLanguage(gui, *this, false); });
        break;
    case EDevGroup::GAME:
        section("Game Helper:", _isShowGameHelper, [&](bool) { D::DrawGameHelper(gui, false); });
        titled("Coins and Score:", [&] { D::DrawCoinsAndScore(gui, false); });
        section("Game Boosters:", _isShowBoosters, [&](bool) { D::DrawBoosters(gui, false); });
        section("Balance:", _isShowBalance, [&](bool) { D::DrawBalance(gui, false); });
        break;
    case EDevGroup::LOCATION:
        titled("Location control:", [&] { D::DrawLocationControl(gui, false); });
        section("Location choose:", _isShowLocationChoose, [&](bool toggled) { D::DrawLocations(gui, false, toggled); });
        section("Levels choose:", _isShowLevelsChoose, [&](bool toggled) { D::DrawLevels(gui, false, toggled); });
        break;
    case EDevGroup::FEATURES:
        section("Achievements:", _isShowAchievements, [&](bool) { D::DrawAchievements(gui, false); });
        section("Lucky Wheel settings:", _isShowLuckyWheel, [&](bool) { D::DrawLuckyWheel(gui, false, false); });
        section("Daily 7 settings:", _isShowDaily7, [&](bool) { D::DrawDaily7(gui, false); });
        section("Weekly Phrases settings:", _isShowWeeklyPhrases, [&](bool) { D::DrawWeeklyPhrases(gui, false); });
        section("PlayFab Helper:", _isShowPlayFab, [&](bool) { D::DrawPlayFab(gui, false); });
        break;
    case EDevGroup::SDKs:
        section("Ads settings:", _isShowAds, [&](bool) { D::DrawAds(gui, false); });
        section("Analytics settings:", _isShowAnalytics, [&](bool) { D::DrawAnalytics(gui, false); });
        section("Cloud Storage settings:", _isShowCloudStorage, [&](bool) { D::DrawCloudStorage(gui, false); });
        section("Dynamic Links:", _isShowDynamicLinks, [&](bool) { D::DrawDynamicLinks(gui, false); });
        break;
    case EDevGroup::UI:
        section("Anim Helper:", _isShowAnimHelper, [&](bool) { D::DrawAnimHelper(gui, false); });
        break;
    case EDevGroup::DEV:
        section("Notifications settings:", _isShowNotifications, [&](bool) { D::DrawNotifications(gui, false); });
        // Without vibration support the section is left out, its toggle included.
        if (VibrationManager::IsAvailable())
            section("Vibration settings:", _isShowVibration, [&](bool) { D::DrawVibration(gui, false); });
        section("Debug properties:", _isShowDebugProperties, [&](bool) { D::DrawDebugProperties(gui, false); });
        section("Debug logs:", _isShowDebugLogs, [&](bool) { D::DrawDebugLogs(gui, false); });
        break;
    }
}

}  // namespace Vantor
