#pragma once
#include <memory>
#include <optional>
#include <string>
#include "engine/core/Event.h"
#include "puzzle/LevelItem.h"
#include "services/ICloudSaveWrapper.h"

namespace Vantor::Words {
class LevelsManager;
}

namespace Vantor::CloudSaves {

// Keeps one number off the device: the uid of the level the player has reached in the Simple
// locations, written as {"level_uid": n} through the platform wrapper.
class CloudSaveManager {
public:
    struct SaveData {
        int LevelUID = 1;
    };

    static CloudSaveManager& Instance();
    explicit CloudSaveManager(std::unique_ptr<ICloudSaveWrapper> wrapper);

    void Initialize();
    void LoadGame();
    // 0 while no record is loaded.
    int GetSavedLevelUID() const;
    // True once the cloud has answered: with a record, or that it holds none. A failed load or a
    // record that cannot be read is no answer, so nothing may be reconciled against it.
    bool HasAnswer() const { return _answered; }
    // Raised at each answer.
    static inline engine::Event<> onAnswer;
    // The manager's first playable level, else its last level; nothing without either.
    void SaveGame(const Words::LevelsManager& levelsManager);
    void SaveGame(const Words::LevelItem& levelItem);
    void ClearGame();

    // Replaces the wrapper of the process-wide manager (tests, other platforms).
    static void SetWrapper(std::unique_ptr<ICloudSaveWrapper> wrapper);

private:
    // The held record starts afresh with each engine run.
    static void ResetRecord();
    void OnLoadGame(bool success, const std::string& gameData);
    void Write(const SaveData& data);
    void WriteNow(const std::string& record);

    std::unique_ptr<ICloudSaveWrapper> _cloudSaveWrapper;
    std::optional<SaveData> _saveData;
    bool _answered = false;
};

}  // namespace Vantor::CloudSaves
