#pragma once
// The hidden developer overlay, on the persistent object "_DevUI". Inactive it draws nothing;
// active it shows a small button at the left edge (current level and build version) that opens a
// dark scrollable panel whose seven groups of sections drive nearly every subsystem. Its active
// flag is the game-wide developer mode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/ELanguage.h"
#include "foundation/EnumNames.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Vantor {

class DevGui;
class DevLogConsole;

class DevUI : public engine::Behaviour {
public:
    enum class EDevGroup : uint8_t { APP = 0, GAME = 1, LOCATION = 2, FEATURES = 3, SDKs = 4, UI = 5, DEV = 6 };

    // The logical GUI space the overlay's measures are given in, and the open panel within it.
    static constexpr float NativeWidth = 400;
    static constexpr float NativeHeight = 600;
    static constexpr float PanelWidth = 350;
    static constexpr float PanelHeight = 600;
    static constexpr int BlockerSortingOrder = 10000;
    static constexpr int PanelSortingOrder = 10001;

    // The overlay; made first (Initialize) when there is none, unless the application quits.
    static DevUI* Instance();
    // Makes "_DevUI" with the overlay once; a second call does nothing. Also reads the developer
    // switches back and wires the data-folder clearing into the application.
    static void Initialize();

    // Developer mode. Setting it enables or disables the overlay (making it first when it is
    // switched on); switching it off also closes the panel. Reading never makes the overlay.
    static bool IsActive() { return _isActive; }
    static void SetActive(bool active);
    // The panel is open (false: only the small button shows); the blocker canvas follows it.
    static bool IsVisible() { return _isVisible; }
    static void SetIsVisible(bool visible);

    EDevGroup CurrentGroup() const { return _currentGroup; }
    void SetCurrentGroup(EDevGroup group);
    ELanguage CurrentLocale() const { return _currentLocale; }
    void SetCurrentLocale(ELanguage language) { _currentLocale = language; }

    // The immediate-mode GUI of the open panel (tests find its controls by text) and the log
    // console of the last messages.
    DevGui* Gui() const { return _gui.get(); }
    DevLogConsole& Console() { return *_console; }
    // Scrolls the panel so that a control of it shows near the top.
    void ScrollTo(engine::GameObject* control);
    // The small button of the closed state and its two labels.
    engine::Button* OpenButton() const { return _openButton; }
    std::string OpenButtonLevelText() const;
    std::string OpenButtonBuildText() const;
    // The build text: build version "-" version code of the build settings, else the application's version.
    static std::string BuildText();

    // Wiring of the prefab.
    struct Parts {
        engine::Canvas* blockerCanvas = nullptr;
        engine::GameObject* panel = nullptr;
        engine::ScrollRect* scroll = nullptr;
        engine::RectTransform* content = nullptr;
        engine::Button* openButton = nullptr;
        engine::Text* openLevelText = nullptr;
        engine::Text* openBuildText = nullptr;
    };
    void SetParts(const Parts& parts);

    // The group names in value order, as the group grid shows them.
    static const std::vector<std::string>& DevGroupsNames();

    DevUI();
    ~DevUI() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // One pass of the immediate-mode GUI.
    void OnGUI();
    void DrawOpenButton();
    void DrawPanel();
    void DrawHeader();
    void DrawGroupGrid();
    void DrawGroup();
    // A section's frame: a title label and its show toggle; whether its controls show.
    bool SectionToggle(const char* title, bool& show);
    void ApplyVisibility();
    // The content's offset from its top, the scroll's motion stopped.
    void ScrollContentTo(float offset);
    static void ResetStatics();

    static inline DevUI* _instance = nullptr;
    static inline bool _isShuttingDown = false;
    static inline bool _isActive = false;
    static inline bool _isVisible = false;
    static inline bool _initialized = false;

    EDevGroup _currentGroup = EDevGroup::APP;
    int _currentGroupId = 0;
    ELanguage _currentLocale = ELanguage::None;
    Parts _parts;
    engine::Ref<engine::Button> _openButton;
    std::unique_ptr<DevGui> _gui;
    std::unique_ptr<DevLogConsole> _console;
    bool _openClicked = false;

    // Show flags of the sections.
    bool _isShowDebugLog = true;
    bool _isShowAppControl = true;
    bool _isShowLanguage = true;
    bool _isShowGameHelper = true;
    bool _isShowCoinsAndScoreHelper = true;
    bool _isShowLocationHelper = true;
    bool _isShowConsole = false;
    bool _isShowBoosters = false;
    bool _isShowBalance = false;
    bool _isShowLocationChoose = false;
    bool _isShowLevelsChoose = false;
    bool _isShowAchievements = false;
    bool _isShowLuckyWheel = false;
    bool _isShowDaily7 = false;
    bool _isShowWeeklyPhrases = false;
    bool _isShowPlayFab = false;
    bool _isShowAds = false;
    bool _isShowAnalytics = false;
    bool _isShowCloudStorage = false;
    bool _isShowDynamicLinks = false;
    bool _isShowAnimHelper = false;
    bool _isShowNotifications = false;
    bool _isShowVibration = false;
    bool _isShowDebugProperties = false;
    bool _isShowDebugLogs = false;
};

VANTOR_ENUM_NAMES(DevUI::EDevGroup)

}  // namespace Vantor
