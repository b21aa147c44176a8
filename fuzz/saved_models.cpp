// A saved JSON model as the game reads it back at start: "<model>\n<saved text>", the model one
// of words_state, location, current_level, inventory, daily_tasks, achievements, placements,
// receipts, cloud_save. What reads without error writes and reads back the same.
#include <fstream>

#include "FuzzWorld.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/AchievementsController.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LevelWordsStateController.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationStateModel.h"
#include "puzzle/SimpleLevelsManager.h"
#include "sdk/store/ReceiptsFile.h"
#include "services/CloudSaveManager.h"
#include "store/subscriptions/SubscriptionScreensManager.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Loads the text onto the first packed level and checks each word's state against the word itself,
// then checks that the state survives being saved and read again.
void WordsState(const std::string& text) {
    SimpleLevelsManager levels;
    levels.Initialize(true, {});
    const LevelItemPtr level = levels.GetFirstGameLevelItem();
    pellow_fuzz::Check(level != nullptr, "the packed levels are missing");
    LevelWordsStateController state(level);
    state.DeserializeState(text);
    for (const WordStatePtr& word : state.GetWordStates()) {
        const std::u32string& current = word->CurrentState();
        // The lengths are compared first because the loop below uses one index for both strings.
        pellow_fuzz::Check(current.size() == word->Word().size(), "a word state of the wrong length is kept");
        // Each position is either hidden or shows the word's own letter. For CAT, a state of C,
        // hidden, T passes, while C, hidden, S fails.
        for (size_t i = 0; i < current.size(); ++i)
            pellow_fuzz::Check(current[i] == WordState::WordsStatesHider || current[i] == word->Word()[i],
                               "a word state shows a letter the word does not have there");
    }
    // The comparison starts from the state's own output, not from the input, which may be spelled
    // differently or hold parts that were dropped on reading.
    const std::string saved = state.SerializeState();
    LevelWordsStateController again(level);
    again.DeserializeState(saved);
    pellow_fuzz::Check(again.SerializeState() == saved, "a words state reads back otherwise");
}

// Tries the text twice: directly through the model, then as the saved state that a level manager
// finds when it starts.
void Location(const std::string& text) {
    try {
        const std::string json = LocationStateModel::FromJson(text).ToJson();
        pellow_fuzz::Check(LocationStateModel::FromJson(json).ToJson() == json,
                           "a location state reads back otherwise");
    } catch (const std::exception&) {
    }
    // Stored even when the model refused it, because the manager has to cope with a damaged save
    // too. It must be in place before Initialize.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::locations, "1", text, true, true);
    SimpleLevelsManager levels;
    levels.Initialize(false, {});
    levels.GetFirstAvailableLevelItem();
    levels.GetLastGameLevelItem();
}

// Both saved values are written before the manager is initialized, so that it can pick them up. A
// text that leaves no current level is accepted and nothing more is checked.
void CurrentLevel(const std::string& text) {
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_id, 1, true, false);
    PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level, text, true, true);
    SimpleLevelsManager levels;
    levels.Initialize(false, {});
    if (const LevelItemPtr level = levels.CurrentLevel) {
        const std::string json = level->ToJson().dump();
        pellow_fuzz::Check(LevelItem::FromJson(nlohmann::json::parse(json))->ToJson().dump() == json,
                           "a current level reads back otherwise");
    }
}

// A null model means the text was refused. Otherwise the model's own JSON has to parse again and
// give identical JSON.
void Inventory(const std::string& text) {
    const auto model = InventoryController::ParseStringValue(text);
    if (!model) return;
    const std::string json = model->ToJson();
    const auto again = InventoryController::ParseStringValue(json);
    pellow_fuzz::Check(again && again->ToJson() == json, "an inventory reads back otherwise");
}

// Serves both task lists, which differ only in the key the text is saved under. The key is written
// first, then the controller starts and its readers run over whatever it loaded.
void Tasks(EPlayerPrefsKey key, const std::string& text) {
    PlayerPrefsManager::SetString(key, text, false, true);
    AchievementsController::Initialize();
    AchievementsController::GetDailyTasks();
    AchievementsController::GetAchievementTasks();
    AchievementsController::CountRewards();
}

void Placements(const std::string& text) {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::subscriptions_places_saves, text, false, true);
    if (auto* manager = Screens::Subscriptions::SubscriptionScreensManager::Instance()) {
        // The first Initialize meets the input, SavePlaces writes back what was kept, and the
        // second Initialize reads that output.
        manager->Initialize();
        manager->SavePlaces();
        manager->Initialize();
    }
}

// Puts the text on disk as the receipts file, loads it, adds one receipt, and then opens the same
// folder with a second object, which can know only what was written.
void Receipts(const engine::testing::World& world, const std::string& text) {
    sdk::store::ReceiptsFile file(world.DataPath());
    // An output stream does not create missing folders, so without this the text would not be
    // written.
    std::filesystem::create_directories(file.Path().parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Load. Binary mode keeps the bytes unchanged.
    std::ofstream(file.Path(), std::ios::binary) << text;
    file.Load();
    const sdk::store::StoreReceipt added = file.Add(sdk::store::StoreReceipt{});
    sdk::store::ReceiptsFile again(world.DataPath());
    again.Load();
    pellow_fuzz::Check(again.Receipts().size() == file.Receipts().size(), "receipts read back otherwise");
    // Looked up by the id in the receipt that Add returned, not in the blank one passed to it.
    pellow_fuzz::Check(again.Find(added.transactionId) != nullptr, "a new receipt is not kept");
}

// A cloud store in memory with one record, which a save replaces. Each call answers through its
// callback before it returns, and every answer is a success. Authenticate and LoadGame need a
// callback, while SaveGame may be given an empty one.
class RecordWrapper : public CloudSaves::ICloudSaveWrapper {
public:
    explicit RecordWrapper(std::string record) : _record(std::move(record)) {}
    void Authenticate(AuthCallback callback) override { callback(true); }
    void LoadGame(LoadCallback callback) override { callback(true, _record); }
    void SaveGame(const std::string& gameData, SaveCallback callback) override {
        _record = gameData;
        if (callback) callback(true, {});
    }

private:
    std::string _record;
};

// The wrapper answers at once, so the record has already been handed over when LoadGame returns
// and no frames need to be stepped here.
void CloudSave(const std::string& text) {
    CloudSaves::CloudSaveManager manager(std::make_unique<RecordWrapper>(text));
    manager.Initialize();
    manager.LoadGame();
    manager.GetSavedLevelUID();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Controllers reached through statics could carry one input's model into the next, so each
    // input gets a new world.
    engine::testing::World& world = pellow_fuzz::Fresh();
    const std::string input = pellow_fuzz::Text(data, size);
    const size_t newline = input.find('\n');
    // Without a newline there is no model name to choose by, so the input is passed over.
    if (newline == std::string::npos) return 0;
    const std::string model = input.substr(0, newline);
    const std::string text = input.substr(newline + 1);
    // The name must match exactly, and an unknown one runs nothing. The text keeps any further
    // newlines.
    if (model == "words_state")
        WordsState(text);
    else if (model == "location")
        Location(text);
    else if (model == "current_level")
        CurrentLevel(text);
    else if (model == "inventory")
        Inventory(text);
    else if (model == "daily_tasks")
        Tasks(EPlayerPrefsKey::daily_tasks, text);
    else if (model == "achievements")
        Tasks(EPlayerPrefsKey::achievements_tasks, text);
    else if (model == "placements")
        Placements(text);
    else if (model == "receipts")
        Receipts(world, text);
    else if (model == "cloud_save")
        CloudSave(text);
    return 0;
}
