/*
 * Keeps the installation's version history in the player prefs, and turns location states and log
 * files into forms that can be sent out. UpdateBuildVersion loads the saved history into the
 * static fields and extends it, so BuildVersion and BuildVersions are empty until it has run. The
 * location and log functions work on their own and do not need that call.
 */
#include "shell/AppDataManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "devtools/DebugLogger.h"
#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/ELocationType.h"
#include "puzzle/LevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/CustomBuildPipelineSettings.h"
#include "sdk/share/ShareService.h"

namespace Vantor {

void AppDataManager::ResetStatics() {
    _buildVersion.clear();
    _buildVersions.clear();
    _isWeakDevice = false;
}

std::string AppDataManager::CurrentBuildVersion() {
    if (const CustomBuildPipelineSettings* settings = CustomBuildPipelineSettings::Instance())
        return settings->BuildVersion();
    return engine::Application::Version();
}

bool AppDataManager::UpdateBuildVersion() {
    EngineStatics::Register(&ResetStatics);
    // Written once and then kept, so later starts do not move the install time.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::install_time))
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::install_time, engine::Clock::UtcNow());

    _buildVersion = PlayerPrefsManager::GetString(EPlayerPrefsKey::buildVersion);
    _buildVersions.clear();
    // A list that is there but cannot be read was written by an earlier session: the player is
    // returning, and the list is written anew.
    bool unreadable = false;
    if (PlayerPrefsManager::HasKey(EPlayerPrefsKey::build_versions)) {
        try {
            _buildVersions = nlohmann::json::parse(PlayerPrefsManager::GetString(EPlayerPrefsKey::build_versions))
                                 .get<std::vector<std::string>>();
        } catch (const std::exception& e) {
            GameLog::LogError("AppDataManager -> UpdateBuildVersion -> build_versions: {0}", e.what());
            _buildVersions.clear();
            unreadable = true;
        }
    }
    // Taken before the running version is added below, since the list is never empty after that. A
    // fresh install has neither value and answers true; its next start finds the list and answers
    // false.
    const bool firstSession = _buildVersion.empty() && _buildVersions.empty() && !unreadable;

    const std::string current = CurrentBuildVersion();
    // With "1.1" running and a list of "1.0", the list becomes "1.0", "1.1". Going back to "1.0"
    // adds nothing, so the order is that of first appearance. After an unreadable list the running
    // version is stored as the sole entry.
    if (unreadable || (current != _buildVersion &&
                       std::find(_buildVersions.begin(), _buildVersions.end(), current) == _buildVersions.end())) {
        _buildVersions.push_back(current);
        PlayerPrefsManager::SetString(EPlayerPrefsKey::build_versions, nlohmann::json(_buildVersions).dump());
    }
    return firstSession;
}

std::map<int, Words::LocationStateModel> AppDataManager::GetLocationsStates() {
    std::map<int, Words::LocationStateModel> states;
    const Words::LevelsManager* manager = ApplicationController::GetLevelManager(Words::ELocationType::Simple);
    if (!manager) return states;
    int position = 0;
    // Keys are positions in the manager's list counted from 0, not ids of the locations.
    for (const auto& location : manager->GetLocations()) states[position++] = location->GetSerializedState();
    return states;
}

std::string AppDataManager::LocationsStatesJson(const std::optional<std::set<int>>& positions) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // No set given means every location, while an empty set selects none and gives "{}". A
    // position without a location is left out silently.
    for (const auto& [position, state] : GetLocationsStates())
        if (!positions || positions->count(position))
            json[std::to_string(position)] = nlohmann::ordered_json::parse(state.ToJson());
    return json.dump();
}

namespace {
void ShareLogFile(const std::string& title, const std::filesystem::path& file) {
    const auto sheet = sdk::share::ShareService::Get();
    if (!sheet) return;
    const sdk::share::ShareResult result = sheet->Share({title, "Logs", file.string(), "text/plain"});
    // Only a Failed status is logged; other outcomes pass without a message.
    if (result.status == sdk::share::ShareStatus::Failed)
        GameLog::LogError("AppDataManager -> ShareLogs -> {0}", result.error);
}
}  // namespace

void AppDataManager::ShareLogsCurrent() {
    const std::string& path = DebugLogger::CurrentLogFilePath();
    if (path.empty()) return;
    ShareLogFile(path, path);
}

void AppDataManager::ShareLogsAll() {
    const std::filesystem::path folder = engine::Application::PersistentDataPath() / "Logs";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        if (error) GameLog::LogError("AppDataManager -> ShareLogsAll -> {0}", error.message());
        return;
    }
    // Subfolders are not searched, and the extension must be exactly ".log". A folder that cannot
    // be opened gives an empty loop and leaves the reason in `error`, which is checked afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".log") ShareLogFile("ShareLogsAll", entry.path());
    if (error) GameLog::LogError("AppDataManager -> ShareLogsAll -> {0}", error.message());
}

}  // namespace Vantor
