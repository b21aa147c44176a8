// The game is killed with SIGKILL while it plays its story (crash_safety_player): right after each
// of its saved-data commits, and at random moments. After each kill the game starts again on the
// same data folder, and what was saved is checked: coins, level states, found words, task counts,
// chests, inventory and store receipts never go backwards, reset or double, and the coins are
// always the start coins plus what the saved records add up to.
//
// PELLOW_CRASH_KILLS (a number) asks for more kills than CI runs: every commit is then tested in
// each shard's share, and the random runs kill that many times.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ---------------------------------------------------------------------------------------------
// The game's data the checks need: level words and gold, reward rows, coin packs, remote values.

json ReadJson(const fs::path& path)
{
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

fs::path Resources() { return fs::path(PELLOW_ASSETS_DIR) / "Resources"; }

struct LevelData {
    std::vector<std::string> words;
    int gold = 0;
};

// Level index -> words and gold of the first location, by language code.
const std::map<int, LevelData>& Levels(const std::string& code)
{
    static std::map<std::string, std::map<int, LevelData>> cache;
    auto& levels = cache[code];
    if (levels.empty()) {
        const json file = ReadJson(Resources() / "Locations" / (code == "ru" ? "Russian" : "English") / "DEFAULT" / "1.json");
        for (const json& level : file.at("levels"))
            levels[level.at("level_index").get<int>()] = {level.at("words").get<std::vector<std::string>>(),
                                                          level.at("gold").get<int>()};
    }
    return levels;
}

int RewardCoins(const std::string& rewardUid)
{
    static const json rewards = ReadJson(Resources() / "Configs" / "BalanceConfigs.json").at("Rewards");
    for (const json& row : rewards)
        if (row.value("uid", std::string()) == rewardUid)
            return row.value("COINS", 0);
    return -1000000;  // an unknown row can match no balance
}

int PackCoins(const std::string& productId)
{
    static const json items = ReadJson(Resources() / "Configs" / "ShopDataConfigs.json").at("shopItems");
    for (const json& item : items)
        if (item.value("itemId", std::string()) == productId)
            for (const json& reward : item.at("rewards"))
                if (reward.value("item", std::string()) == "COINS")
                    return reward.value("count", 0);
    return 0;
}

const json& RemoteDefaults()
{
    static const json values = ReadJson(Resources() / "Configs" / "RemoteConfig.json");
    return values;
}

int RemoteInt(const std::string& key) { return std::stoi(RemoteDefaults().at(key).get<std::string>()); }

// ---------------------------------------------------------------------------------------------
// What a data folder holds.

struct Saved {
    std::string code;  // language of the per-language entries: "en" or "ru"
    int coins = 0;
    bool firstCoins = false;
    std::set<int> completedLevels;  // in the first location of the current language
    std::string savedLevel;         // the level whose words state is saved
    std::set<std::string> savedWords;
    std::set<std::string> extraWords;
    std::map<std::string, int> taskCounts;
    std::set<std::string> claimedTasks;
    int claimedTaskCoins = 0;
    std::map<std::string, std::string> receipts;  // transaction -> "approved" / "finished"
    std::map<std::string, std::string> receiptProducts;
    std::set<std::string> granted;
    bool hintsDefaulted = false;
    int letterNext = 0;
    int letterNextUses = 0;
    int levelsCompletedNumber = 0;
    int dailyChests = 0;  // seven-day chests taken
    std::string problem;  // a saved value that could not be read

    // Coins the saved words and completed levels of this language account for.
    int WordsAndGold() const
    {
        const int perWord = RemoteInt("coins_for_solve_word");
        int sum = 0;
        for (const int index : completedLevels) {
            const auto& level = Levels(code).at(index);
            sum += level.gold + perWord * static_cast<int>(level.words.size());
        }
        if (!savedLevel.empty() && !completedLevels.count(std::stoi(savedLevel.substr(savedLevel.find('_') + 1))))
            sum += perWord * static_cast<int>(savedWords.size());
        return sum;
    }
    // The seven-day chests taken, one row per day (daily_chest_1 ... daily_chest_7).
    int DailyChestCoins() const
    {
        int sum = 0;
        for (int day = 1; day <= dailyChests; ++day)
            sum += RewardCoins("daily_chest_" + std::to_string(day) + "_a");
        return sum;
    }
    int PurchaseCoins() const
    {
        int sum = 0;
        for (const auto& transaction : granted)
            if (const auto product = receiptProducts.find(transaction); product != receiptProducts.end())
                sum += PackCoins(product->second);
        return sum;
    }
};

template <class T>
std::optional<T> Get(const engine::PrefsMap& values, const std::string& key)
{
    const auto it = values.find(key);
    if (it == values.end())
        return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second))
        return *value;
    return std::nullopt;
}

json ParseText(const engine::PrefsMap& values, const std::string& key, Saved& saved)
{
    const auto text = Get<std::string>(values, key);
    if (!text || text->empty())
        return json();
    json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded())
        saved.problem += " " + key + " does not parse;";
    return parsed;
}

Saved Read(const fs::path& folder)
{
    Saved saved;
    const engine::PrefsMap values = engine::SqlitePrefsStore(folder / "prefs.db").Load();
    saved.code = Get<int>(values, "_locale").value_or(2) == 1 ? "ru" : "en";
    saved.coins = Get<int>(values, "_coins").value_or(0);
    saved.firstCoins = Get<int>(values, "_give_first_coins").value_or(0) == 1;
    if (const json location = ParseText(values, saved.code + "_locations1", saved); location.is_object()) {
        const json states = location.value("LevelStates", json::object());
        for (const auto& [index, state] : states.items())
            if (state.get<int>() == 3)
                saved.completedLevels.insert(std::stoi(index));
    }
    saved.savedLevel = Get<std::string>(values, saved.code + "_last_saved_level").value_or("");
    if (const json state = ParseText(values, saved.code + "_last_saved_level_state", saved); state.is_array())
        for (const json& word : state)
            if (word.value("CurrentState", std::string("*")).find('*') == std::string::npos) {
                const std::string text = word.value("Word", std::string());
                if (saved.savedLevel.rfind("1_", 0) == 0) {
                    const auto& level = Levels(saved.code).at(std::stoi(saved.savedLevel.substr(2)));
                    if (std::find(level.words.begin(), level.words.end(), text) != level.words.end())
                        saved.savedWords.insert(text);
                }
            }
    if (const json extra = ParseText(values, saved.code + "_extra_words_find", saved); extra.is_array())
        for (const json& word : extra)
            saved.extraWords.insert(word.get<std::string>());
    if (const json daily = ParseText(values, "_daily_tasks", saved); daily.is_object())
        for (const json& task : daily.value("tasks", json::array())) {
            const std::string uid = task.value("achievement_uid", std::string());
            saved.taskCounts[uid] = task.value("count", 0);
            if (task.value("collect", false)) {
                saved.claimedTasks.insert(uid);
                saved.claimedTaskCoins += RewardCoins(task.value("reward_uid", std::string()));
            }
        }
    if (const json granted = ParseText(values, "store_granted_transactions", saved); granted.is_array())
        for (const json& id : granted)
            saved.granted.insert(id.get<std::string>());
    if (const json inventory = ParseText(values, "_inventory_items", saved); inventory.is_object())
        saved.letterNext = inventory.value("items", json::object()).value("LETTER_NEXT", json::object()).value("count", 0);
    saved.hintsDefaulted = Get<int>(values, "_set_default_inventory_itemLETTER_NEXT").value_or(0) == 1;
    saved.letterNextUses = Get<int>(values, "_hint_use_numberLETTER_NEXT").value_or(0);
    saved.levelsCompletedNumber = Get<int>(values, "_levels_completed_number").value_or(0);
    saved.dailyChests = Get<int>(values, "_daily7_open_chests").value_or(0);
    const json receipts = ReadJson(folder / "store" / "receipts.json");
    if (receipts.is_object())
        for (const json& receipt : receipts.value("receipts", json::array())) {
            const std::string id = receipt.value("transactionId", std::string());
            saved.receipts[id] = receipt.value("state", std::string());
            saved.receiptProducts[id] = receipt.value("productId", std::string());
        }
    return saved;
}

std::string Describe(const Saved& s)
{
    std::ostringstream out;
    out << "language " << s.code << ", coins " << s.coins << (s.firstCoins ? " (start coins given)" : "") << ", levels";
    for (int level : s.completedLevels)
        out << " " << level;
    out << ", saved level '" << s.savedLevel << "' words";
    for (const auto& w : s.savedWords)
        out << " " << w;
    out << ", tasks claimed " << s.claimedTasks.size() << " (" << s.claimedTaskCoins << " coins), granted "
        << s.granted.size() << ", receipts " << s.receipts.size() << ", LETTER_NEXT " << s.letterNext << " used "
        << s.letterNextUses << ", completed count " << s.levelsCompletedNumber << ", daily chests " << s.dailyChests;
    return out.str();
}

// The English part of the story (its three levels and the chests of the daily tasks it claimed)
// is remembered after the language change only by the coins and the completed count: its words
// and gold are known, its task chests are one of the sums the drawn tasks allow.
constexpr int EnglishLevels = 3;

int EnglishWordsAndGold()
{
    Saved english;
    english.code = "en";
    for (int level = 1; level <= EnglishLevels; ++level)
        english.completedLevels.insert(level);
    return english.WordsAndGold();
}

bool IsTaskChestSum(int coins)
{
    static const std::set<int> sums = [] {
        std::set<int> all = {0};
        const std::vector<int> chests = {RewardCoins("task_chest_1_a"), RewardCoins("task_chest_2_a"),
                                         RewardCoins("task_chest_3_a")};
        for (int a : chests) {
            all.insert(a);
            for (int b : chests)
                all.insert(a + b);
        }
        return all;
    }();
    return sums.count(coins) > 0;
}

// Every check a saved state must pass on its own.
std::vector<std::string> Check(const Saved& s)
{
    std::vector<std::string> faults;
    if (!s.problem.empty())
        faults.push_back("unreadable saved values:" + s.problem);
    int expected = (s.firstCoins ? RemoteInt("start_coins_count") : 0) + s.WordsAndGold() + s.claimedTaskCoins +
                   s.PurchaseCoins() + s.DailyChestCoins();
    int completed = static_cast<int>(s.completedLevels.size());
    if (s.code == "ru") {
        expected += EnglishWordsAndGold();
        completed += EnglishLevels;
        if (!IsTaskChestSum(s.coins - expected))
            faults.push_back("coins " + std::to_string(s.coins) + " are not the " + std::to_string(expected) +
                             " the saved records add up to, with the English part's task chests");
    } else if (s.coins != expected) {
        faults.push_back("coins " + std::to_string(s.coins) + " are not the " + std::to_string(expected) +
                         " the saved records add up to");
    }
    if (s.coins < 0)
        faults.push_back("coins below 0");
    if (s.levelsCompletedNumber != completed)
        faults.push_back("completed count " + std::to_string(s.levelsCompletedNumber) + " for " +
                         std::to_string(completed) + " completed levels");
    if (s.hintsDefaulted && s.letterNext + s.letterNextUses != 3)
        faults.push_back("LETTER_NEXT " + std::to_string(s.letterNext) + " with " + std::to_string(s.letterNextUses) +
                         " used is not the 3 given");
    if (!s.hintsDefaulted && s.letterNextUses > 0)
        faults.push_back("a hint used before any was given");
    for (const auto& transaction : s.granted)
        if (!s.receipts.count(transaction))
            faults.push_back("granted transaction " + transaction + " has no receipt");
    for (const auto& [transaction, state] : s.receipts)
        if (state == "finished" && !s.granted.count(transaction))
            faults.push_back("receipt " + transaction + " closed without its goods");
    return faults;
}

// What `later` must keep of `earlier` (the same data folder, later in time).
std::vector<std::string> CheckKept(const Saved& earlier, const Saved& later)
{
    std::vector<std::string> faults;
    const bool sameLanguage = earlier.code == later.code;
    if (later.coins < earlier.coins)
        faults.push_back("coins went back from " + std::to_string(earlier.coins) + " to " + std::to_string(later.coins));
    if (later.levelsCompletedNumber < earlier.levelsCompletedNumber)
        faults.push_back("the completed count went back");
    if (later.dailyChests < earlier.dailyChests)
        faults.push_back("the seven-day chests taken went back");
    if (earlier.firstCoins && !later.firstCoins)
        faults.push_back("the start coins marker was lost");
    if (sameLanguage) {
        for (int level : earlier.completedLevels)
            if (!later.completedLevels.count(level))
                faults.push_back("level " + std::to_string(level) + " is no longer completed");
        if (earlier.savedLevel == later.savedLevel)
            for (const auto& word : earlier.savedWords)
                if (!later.savedWords.count(word))
                    faults.push_back("found word " + word + " was lost");
        for (const auto& word : earlier.extraWords)
            if (!later.extraWords.count(word) && later.extraWords.size() >= earlier.extraWords.size())
                faults.push_back("extra word " + word + " was lost");
        for (const auto& [task, count] : earlier.taskCounts)
            if (later.taskCounts.count(task) && later.taskCounts.at(task) < count)
                faults.push_back("task " + task + " count went back");
        for (const auto& task : earlier.claimedTasks)
            if (later.taskCounts.count(task) && !later.claimedTasks.count(task))
                faults.push_back("claimed task " + task + " became unclaimed");
    }
    for (const auto& [transaction, state] : earlier.receipts) {
        const auto it = later.receipts.find(transaction);
        if (it == later.receipts.end())
            faults.push_back("receipt " + transaction + " disappeared");
        else if (state == "finished" && it->second != "finished")
            faults.push_back("receipt " + transaction + " reopened");
    }
    for (const auto& transaction : earlier.granted)
        if (!later.granted.count(transaction))
            faults.push_back("granted transaction " + transaction + " forgotten");
    return faults;
}

// ---------------------------------------------------------------------------------------------
// Running the player.

struct PlayerRun {
    bool killed = false;  // ended by SIGKILL
    int exitCode = -1;
    int commits = 0;
    int steps = 0;
    std::string output;
};

fs::path PlayerBinary() { return fs::path(PELLOW_BINARY_DIR) / "tests" / "crash_safety_player"; }

// A fresh data folder whose remote configuration switches the daily tasks on from the first level.
void PrepareFolder(const fs::path& folder)
{
    fs::remove_all(folder);
    fs::create_directories(folder);
    json remote = RemoteDefaults();
    remote["achievements_min_level"] = "1_1";
    std::ofstream(folder / "remote_config.json") << remote.dump();
}

// Runs the player on `folder`; with `killAfterMs` the test kills it with SIGKILL at that moment.
PlayerRun RunPlayer(const fs::path& folder, std::vector<std::string> arguments, int clockMinutes,
              std::optional<int> killAfterMs = std::nullopt)
{
    const fs::path report = folder.parent_path() / (folder.filename().string() + ".report");
    const fs::path log = folder.parent_path() / (folder.filename().string() + ".log");
    fs::remove(report);
    std::vector<std::string> all = {PlayerBinary().string(), "--data", folder.string(), "--report", report.string(),
                                    "--clock-minutes", std::to_string(clockMinutes)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (killAfterMs) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(*killAfterMs);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= until) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } else {
        waitpid(child, &status, 0);
    }
    PlayerRun run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(report);
    for (std::string name; in >> name;)
        in >> (name == "commits" ? run.commits : run.steps);
    std::ifstream text(log);
    run.output.assign(std::istreambuf_iterator<char>(text), {});
    if (run.output.size() > 4000)
        run.output = "..." + run.output.substr(run.output.size() - 4000);
    return run;
}

fs::path WorkFolder(const std::string& name)
{
    return fs::temp_directory_path() / ("pellow-crash-" + std::to_string(getpid()) + "-" + name);
}

// The story played through once without a kill: how many commits it makes, and what it ends with.
struct Reference {
    int commits = 0;
    Saved end;
};

const Reference& TheReference()
{
    static const Reference reference = [] {
        Reference r;
        const fs::path folder = WorkFolder("reference");
        PrepareFolder(folder);
        const PlayerRun run = RunPlayer(folder, {}, 0);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        r.commits = run.commits;
        r.end = Read(folder);
        fs::remove_all(folder);
        return r;
    }();
    return reference;
}

int KillsWanted(int ciDefault)
{
    const char* wanted = std::getenv("PELLOW_CRASH_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : ciDefault;
}

// The story's end must be what it is without any kill.
std::vector<std::string> CheckSameEnd(const Saved& end, const Saved& reference)
{
    std::vector<std::string> faults;
    // The coins may differ by the daily tasks drawn; the checks of each state keep them exact.
    if (end.code != reference.code || end.completedLevels != reference.completedLevels ||
        end.granted.size() != reference.granted.size() ||
        end.levelsCompletedNumber != reference.levelsCompletedNumber || end.letterNext != reference.letterNext)
        faults.push_back("the story ended with " + Describe(end) + " where without kills it ends with " +
                         Describe(reference));
    return faults;
}

void Report(const std::vector<std::string>& faults, const std::string& when, const Saved& state, const PlayerRun& run)
{
    for (const auto& fault : faults)
        ADD_FAILURE() << when << ": " << fault << "\n  saved: " << Describe(state) << "\n  player output:\n"
                      << run.output;
}

// Kills right after commit k for the commits of this shard (k = shard + 1, shard + 1 + shards, ...).
void KillAfterEveryCommit(int shard, int shards)
{
    const Reference& reference = TheReference();
    ASSERT_GT(reference.commits, 0);
    ASSERT_TRUE(Check(reference.end).empty()) << Describe(reference.end);
    ASSERT_EQ(reference.end.code, "ru") << "the story reaches its language change";
    ASSERT_FALSE(reference.end.granted.empty()) << "the story buys its coin pack";
    ASSERT_EQ(reference.end.levelsCompletedNumber, EnglishLevels + 1) << "the story wins its levels";
    const int perShard = (reference.commits + shards - 1) / shards;
    const int wanted = KillsWanted(perShard);
    // A later, slower build may make more commits: every commit of the reference still counts.
    const int step = std::max(1, perShard / std::max(1, std::min(wanted, perShard)));
    const fs::path folder = WorkFolder("commit-" + std::to_string(shard));
    int kills = 0;
    for (int k = shard + 1; k <= reference.commits; k += shards * step) {
        SCOPED_TRACE("killed after commit " + std::to_string(k) + " of " + std::to_string(reference.commits));
        PrepareFolder(folder);
        const PlayerRun killed = RunPlayer(folder, {"--kill-after-commit", std::to_string(k)}, 0);
        if (!killed.killed) {
            EXPECT_EQ(killed.exitCode, 0) << killed.output;
            continue;  // the story made fewer commits this time
        }
        ++kills;
        const Saved atKill = Read(folder);
        Report(Check(atKill), "as killed", atKill, killed);
        const PlayerRun restart = RunPlayer(folder, {"--settle"}, 1);
        ASSERT_EQ(restart.exitCode, 0) << restart.output;
        const Saved restarted = Read(folder);
        Report(Check(restarted), "after the restart", restarted, restart);
        Report(CheckKept(atKill, restarted), "the restart kept what was saved", restarted, restart);
        if (::testing::Test::HasFailure())
            break;
    }
    fs::remove_all(folder);
    EXPECT_GT(kills, 0);
}

} // namespace

// The commits of the story are split over four tests that CI runs side by side.
TEST(CrashSafety, KilledAfterEachCommitShard0) { KillAfterEveryCommit(0, 4); }
TEST(CrashSafety, KilledAfterEachCommitShard1) { KillAfterEveryCommit(1, 4); }
TEST(CrashSafety, KilledAfterEachCommitShard2) { KillAfterEveryCommit(2, 4); }
TEST(CrashSafety, KilledAfterEachCommitShard3) { KillAfterEveryCommit(3, 4); }

namespace {

// One data folder, killed at random moments again and again while the story goes on; the story
// then ends as it does without kills.
void KillAtRandomMoments(const std::string& name)
{
    const Reference& reference = TheReference();
    const fs::path folder = WorkFolder(name);
    PrepareFolder(folder);
    std::mt19937 random(static_cast<unsigned>(std::random_device{}()));
    const int wanted = KillsWanted(25);
    // The length of one whole run, to spread the kills over it.
    const auto begin = std::chrono::steady_clock::now();
    {
        const fs::path probe = WorkFolder(name + "-probe");
        PrepareFolder(probe);
        RunPlayer(probe, {}, 0);
        fs::remove_all(probe);
    }
    const int runMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count());
    std::optional<Saved> last;
    int kills = 0;
    for (int run = 0; run < wanted + 50; ++run) {
        const bool letItEnd = kills >= wanted;
        std::uniform_int_distribution<int> moment(runMs / 20, std::max(runMs / 20 + 1, runMs / 3));
        const PlayerRun played = RunPlayer(folder, {}, run, letItEnd ? std::nullopt : std::optional<int>(moment(random)));
        const Saved saved = Read(folder);
        SCOPED_TRACE("run " + std::to_string(run) + (played.killed ? " (killed)" : ""));
        Report(Check(saved), "after a kill", saved, played);
        if (last)
            Report(CheckKept(*last, saved), "the next run kept what was saved", saved, played);
        last = saved;
        if (::testing::Test::HasFailure())
            break;
        if (played.killed) {
            ++kills;
            continue;
        }
        ASSERT_EQ(played.exitCode, 0) << played.output;
        if (letItEnd || saved.code == "ru") {
            Report(CheckSameEnd(saved, reference.end), "the story's end", saved, played);
            if (saved.completedLevels.count(1))
                break;
        }
    }
    EXPECT_GE(kills, std::min(wanted, 1));
    fs::remove_all(folder);
}

} // namespace

// Two folders side by side, each with its own random moments.
TEST(CrashSafety, KilledAtRandomMomentsTheStoryStillEndsAsWithoutKillsFolderA) { KillAtRandomMoments("random-a"); }
TEST(CrashSafety, KilledAtRandomMomentsTheStoryStillEndsAsWithoutKillsFolderB) { KillAtRandomMoments("random-b"); }
