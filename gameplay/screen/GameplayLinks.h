#pragma once
// The calls that the gameplay screen, its top bar and its help buttons make into the hub, the
// wheel, the scene's windows and the shell. Reset() points every link at the live game; a test
// replaces the links it watches after calling it.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "gameplay/effects/EEffect.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/LevelItem.h"
#include "services/EAdsPlacement.h"

namespace Vantor::Words {

class UIHintButton;

struct GameplayLinks {
    using Action = std::function<void()>;
    using Answer = std::function<void(bool yes)>;

    // Level-play hub.
    static inline std::function<void(const LevelItemPtr&)> initializeLevel;
    static inline std::function<void(Action)> animateLettersTable;
    static inline std::function<void(const LevelItemPtr&)> checkGameModeOnGameField;
    static inline std::function<int()> mistakesCount;
    static inline std::function<bool(const std::u32string&)> isWordCompleted;
    static inline std::function<void(UIHintButton*, EInventoryItem, bool checkComplete)> onGetHintClick;
    static inline std::function<void(EInventoryItem)> activateLetterSelect;
    static inline std::function<void()> deactivateLetterSelect;

    // Letter wheel.
    static inline std::function<void(float delay, Action done)> shuffleLetters;

    // Windows of the gameplay scene.
    static inline std::function<void(const LevelItemPtr&, bool isComplete, Action onContinue)> showFinishScreen;
    static inline std::function<void(const std::string& description)> showFailedPopup;
    static inline std::function<bool()> rateUsCheckShow;
    static inline Action showRateUs;
    static inline std::function<void(const std::vector<engine::Camera*>&)> showSharing;
    static inline std::function<bool()> dictionaryHasWords;
    static inline Action showDictionary;
    static inline std::function<void(EEffect, Action done)> playEffect;

    // Windows and services of the rest of the game.
    static inline Action showShop;
    static inline Action showSettings;
    static inline Action showLuckyWheel;
    static inline std::function<void(bool withFade)> loadMap;
    static inline Action initializeAds;
    static inline std::function<bool()> notificationsAllowed;
    static inline Action allowNotifications;
    static inline std::function<void(Answer)> showNotificationRequest;
    static inline std::function<void(Answer)> showShopNoAdsMessage;
    static inline std::function<void(Action)> showFirstShuffle;
    static inline std::function<void(const LevelItemPtr&)> checkActivateLetterCell;
    static inline std::function<bool(EAdsPlacement)> isReadyRewardedAd;
    static inline std::function<void(EAdsPlacement, std::function<void(bool shown)>)> showRewardedVideo;

    static void Reset();
};

}  // namespace Vantor::Words
