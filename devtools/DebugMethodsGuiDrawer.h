#pragma once
// The controls of the developer panel's sections: each drawer reads a subsystem's state and calls
// its operations (or the developer actions) when a control is tapped. The drawers run in every
// pass of the panel; `withBox` draws them inside a frame of their own.
//   using D = DebugMethodsGuiDrawer;
//   D::DrawCoinsAndScore(gui, /*withBox=*/true);
//   if (D::PrintBoolToggle(gui, showLevels, "Levels")) D::DrawLevels(gui, false, /*forceUpdate=*/false);
#include <optional>
#include <string>
#include <vector>

#include "foundation/ELanguage.h"
#include "puzzle/ELocationType.h"

namespace Vantor {

class DevGui;
class DevLogConsole;
class DevUI;

class DebugMethodsGuiDrawer {
public:
    // The width of most buttons, in units of the 400-wide GUI space.
    static constexpr float _buttonWidth = 100;
    // The same in canvas units of the panel.
    static float ButtonWidth();

    // A toggle labelled `text`; a tap inverts `value`. The (new) value.
    static bool PrintBoolToggle(DevGui& gui, bool& value, const std::string& text);

    static void DrawDebugLogSettings(DevGui& gui, bool withBox);
    static void DrawConsole(DevGui& gui, DevLogConsole& console);
    static void DrawAppControl(DevGui& gui, bool withBox);
    static void DrawLanguage(DevGui& gui, DevUI& ui, bool withBox);

    static void DrawGameHelper(DevGui& gui, bool withBox);
    static void DrawCoinsAndScore(DevGui& gui, bool withBox);
    static void DrawBoosters(DevGui& gui, bool withBox);
    static void DrawBalance(DevGui& gui, bool withBox);

    static void DrawLocationControl(DevGui& gui, bool withBox);
    static void DrawLocations(DevGui& gui, bool withBox, bool forceUpdate);
    static void DrawLevels(DevGui& gui, bool withBox, bool forceUpdate);

    static void DrawAchievements(DevGui& gui, bool withBox);
    static void DrawLuckyWheel(DevGui& gui, bool withBox, bool forEditor);
    static void DrawDaily7(DevGui& gui, bool withBox);
    static void DrawWeeklyPhrases(DevGui& gui, bool withBox);
    static void DrawPlayFab(DevGui& gui, bool withBox);

    static void DrawAds(DevGui& gui, bool withBox);
    static void DrawAnalytics(DevGui& gui, bool withBox);
    static void DrawCloudStorage(DevGui& gui, bool withBox);
    static void DrawDynamicLinks(DevGui& gui, bool withBox);

    static void DrawAnimHelper(DevGui& gui, bool withBox);

    static void DrawNotifications(DevGui& gui, bool withBox);
    static void DrawVibration(DevGui& gui, bool withBox);
    static void DrawDebugProperties(DevGui& gui, bool withBox);
    static void DrawDebugLogs(DevGui& gui, bool withBox);

    // The words of a level ordered by length, then alphabetically, joined with ", ".
    static std::string SortedWords(const std::vector<std::u32string>& words);
    // The link queries of the dynamic-link buttons, by button text, in order ("Clear Data" only where
    // the build holds the clear-data word in the clear).
    static std::vector<std::pair<std::string, std::string>> DynamicLinkQueries();

    // Forgets the cached grid texts (the engine's stop).
    static void ResetCaches();

private:
    static void RebuildLocations(bool force);

    static inline std::vector<std::string> _locations;
    static inline ELanguage _locationsLanguage = ELanguage::None;
    static inline Words::ELocationType _currentLocationType = Words::ELocationType::None;
    static inline int _currentLocationId = -1;
    static inline std::vector<std::string> _levels;
    static inline Words::ELocationType _currentLevelsLocationType = Words::ELocationType::None;
    static inline int _currentLevelsLocationId = -1;
    static inline int _currentLevelId = -1;
    static inline std::optional<std::string> _attributionId;  // shown once asked for
    static inline std::vector<std::string> _balances;
    static inline ELanguage _balanceLanguage = ELanguage::None;
    static inline int _currentBalanceId = -1;
};

}  // namespace Vantor
