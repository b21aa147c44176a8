#include "services/CloudSaveManager.h"
#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "devtools/DebugProperties.h"
#include "foundation/EngineStatics.h"
#include "puzzle/LevelsManager.h"
#include "services/LocalCloudSaveWrapper.h"

namespace Vantor::CloudSaves {

namespace {
CloudSaveManager& Manager() {
    static CloudSaveManager manager(std::make_unique<LocalCloudSaveWrapper>());
    return manager;
}
}  // namespace

CloudSaveManager& CloudSaveManager::Instance() {
    EngineStatics::Register(&ResetRecord);
    return Manager();
}

void CloudSaveManager::ResetRecord() {
    Manager()._saveData.reset();
    Manager()._answered = false;
    onAnswer.Clear();
}

CloudSaveManager::CloudSaveManager(std::unique_ptr<ICloudSaveWrapper> wrapper) : _cloudSaveWrapper(std::move(wrapper)) {}

void CloudSaveManager::SetWrapper(std::unique_ptr<ICloudSaveWrapper> wrapper) {
    Instance()._cloudSaveWrapper = std::move(wrapper);
    Instance()._saveData.reset();
    Instance()._answered = false;
}

void CloudSaveManager::Initialize() {
    _cloudSaveWrapper->Initialize([](bool result) {
        engine::Debug::Log(fmt::format("CloudSaveManager -> OnAuthenticated -> result = {}", result));
    });
}

void CloudSaveManager::LoadGame() {
    if (DebugProperties::DisableCloudStorage.Value()) return;
    _cloudSaveWrapper->LoadGame([this](bool success, const std::string& data) { OnLoadGame(success, data); });
}

namespace {
// The level uid as a number, or as a text that holds one ("12").
int ReadLevelUid(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int uid = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
        if (error == std::errc() && end == text.data() + text.size()) return uid;
    }
    throw std::runtime_error("level_uid is not a number");
}
}  // namespace

void CloudSaveManager::OnLoadGame(bool success, const std::string& gameData) {
    if (!success) {
        engine::Debug::LogWarning(fmt::format("CloudSaveManager -> OnLoadGame -> gameData = {}", gameData));
        return;
    }
    engine::Debug::Log(fmt::format("CloudSaveManager -> OnLoadGame -> gameData = {}", gameData));
    if (gameData.empty()) {
        // The cloud holds no record yet.
        _saveData.reset();
    } else {
        try {
            const nlohmann::json json = nlohmann::json::parse(gameData);
            if (!json.is_object()) throw std::runtime_error("the record is not a JSON object");
            SaveData data;
            if (json.contains("level_uid")) data.LevelUID = ReadLevelUid(json.at("level_uid"));
            _saveData = data;
        } catch (const std::exception& e) {
            engine::Debug::LogError(
                fmt::format("CloudSaveManager -> OnLoadGame -> DeserializeObject -> exception.Message = {}", e.what()));
            return;
        }
    }
    _answered = true;
    onAnswer.Invoke();
}

int CloudSaveManager::GetSavedLevelUID() const { return _saveData ? _saveData->LevelUID : 0; }

void CloudSaveManager::SaveGame(const Words::LevelsManager& levelsManager) {
    auto level = levelsManager.GetFirstAvailableLevelItem();
    if (!level) level = levelsManager.GetLastGameLevelItem();
    if (level) SaveGame(*level);
}

void CloudSaveManager::SaveGame(const Words::LevelItem& levelItem) {
    if (DebugProperties::DisableCloudStorage.Value()) return;
    Write(SaveData{levelItem.LevelUID});
}

void CloudSaveManager::ClearGame() {
    _saveData.reset();
    // A record going back is written at once, before the clearing it follows is committed: a
    // kill in between leaves the device ahead, and the next start writes it to the cloud again.
    WriteNow(nlohmann::json({{"level_uid", SaveData{}.LevelUID}}).dump());
}

void CloudSaveManager::Write(const SaveData& data) {
    // Written once the saved data it follows is committed: a kill never leaves the cloud ahead of
    // the device, where the next start would open levels that were never paid.
    const std::string record = nlohmann::json({{"level_uid", data.LevelUID}}).dump();
    engine::PlayerPrefs::AfterCommit([record] { Manager().WriteNow(record); });
}

void CloudSaveManager::WriteNow(const std::string& record) {
    _cloudSaveWrapper->SaveGame(record, [](bool success, const std::string& message) {
        const std::string line = fmt::format("CloudSaveManager -> OnSaveData -> success = {} message = {}", success, message);
        if (success)
            engine::Debug::Log(line);
        else
            engine::Debug::LogWarning(line);
    });
}

}  // namespace Vantor::CloudSaves
