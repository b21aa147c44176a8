/*
 * Puts the weekly phrase tests on a known footing and gives them short ways to steer it.
 * Construction drops the config singletons and then selects English; destruction drops them again,
 * so phrases installed by one test do not reach the next. UsePhrases writes into the shared config
 * instance, so call it after the world is built and before the controller picks a phrase. SetNow
 * moves the fake clock that decides when a phrase's window ends.
 */
#pragma once
// The world of the weekly phrase tests: the packed assets (phrases, balance tables, levels), fresh
// services, English, the fake clock on Wednesday 2024-05-15 12:00 local time.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/testing/World.h"
#include "foundation/GameRecorders.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SpriteDataConfigs.h"
#include "meta/BalanceConfigs.h"
#include "meta/WeeklyPhrasesController.h"
#include "meta/phrases/WeeklyPhrasesConfig.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"

namespace Vantor::Testing {

class PhrasesWorld : public engine::testing::World {
public:
    PhrasesWorld() {
        Reset();
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
    }
    ~PhrasesWorld() { Reset(); }

    static WeeklyPhrasesController* Phrases() { return WeeklyPhrasesController::Instance(); }

    // Replaces the packed phrases by these English ones ("1" -> uid "p1", ...).
    static void UsePhrases(const std::vector<std::string>& texts, ELanguage language = ELanguage::English) {
        WeeklyPhrases::WeeklyPhrasesConfig::Phrases phrases;
        for (size_t i = 0; i < texts.size(); ++i) {
            WeeklyPhrases::WeeklyPhraseItem item;
            // Ids count from 1, so the position in the list becomes the order of the phrases:
            // {"CAT", "DOG"} gives p1, then p2. An empty list leaves the config with no phrase at
            // all.
            item.Id = std::to_string(i + 1);
            item.UID = "p" + item.Id;
            item.Phrase = texts[i];
            item.RewardId = "weekly_phrase_chest";
            item.Language = language;
            phrases.push_back(item);
        }
        WeeklyPhrases::WeeklyPhrasesConfig::Instance()->SetPhrases(phrases);
    }

    void SetNow(int year, int month, int day, int hour, int minute = 0) {
        GetClock().SetLocalNow(engine::DateTime(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local));
    }

    static std::string Saved(EPlayerPrefsKey key) { return PlayerPrefsManager::GetString(key); }

    static Words::LevelItemPtr Level(int location, int level) {
        auto* manager = ApplicationController::SimpleLevelsManager();
        // Initialize runs on each call, so a test can ask for a level without preparing the
        // manager first.
        manager->Initialize(false, nullptr);
        return manager->GetLevelItem(location, level);
    }

private:
    static void Reset() {
        Words::LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        BalanceConfigs::ResetInstance();
        WeeklyPhrases::WeeklyPhrasesConfig::ResetInstance();
        LocalizationManager::ResetForTests();
    }
};

}  // namespace Vantor::Testing
