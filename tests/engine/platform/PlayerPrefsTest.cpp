// Saved preferences: commits per save, per frame and per batch, failed saves, the file store, kills
// and corrupt stores.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/testing/World.h"

#include <csignal>
#include <grp.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::PlayerPrefs;
using engine::PrefsMap;
using engine::SqlitePrefsStore;

namespace {

// Writes and saves twice in each Update and records what the store held meanwhile.
class Saver : public engine::Behaviour {
public:
    // Must be set before the first frame, since Update uses it without a null check.
    engine::MemoryPrefsStore* store = nullptr;
    // Gets one entry per Update, with 0 standing for a store that has no such key yet.
    std::vector<int> committedDuringUpdate;  // the committed "frames" at the end of each Update
    bool pauseInUpdate = false;

protected:
    void Update() override
    {
        // Reads the working value, which already includes what the previous frame set, so the
        // count rises by one each frame whether or not the store has caught up.
        const int n = engine::PlayerPrefs::GetInt("frames") + 1;
        engine::PlayerPrefs::SetInt("reward", n * 10);
        // Inside a frame Save answers true although the store has not been written yet. The reward
        // is saved before its counter on purpose: if each save committed on its own, the store
        // would briefly hold a reward without the matching count.
        EXPECT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::SetInt("frames", n);
        engine::PlayerPrefs::Save();
        // A pause has to commit in mid-frame, so with this flag the entry recorded below already
        // shows the count of this very frame.
        if (pauseInUpdate)
            engine::Engine::SendApplicationPause(true);
        // Looks at the committed content instead of asking PlayerPrefs, which would answer with
        // the value set a moment ago.
        const auto it = store->Committed().find("frames");
        committedDuringUpdate.push_back(it == store->Committed().end() ? 0 : std::get<int>(it->second));
    }
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Lies in the world's data folder, so world has to be declared first. The file is not used
    // until a test opens it; until then the prefs go to the world's memory store.
    std::filesystem::path file = world.DataPath() / "prefs.db";

    // Puts a new store on the same file in place of the current one. Called a second time it acts
    // as a restart: values are read back from the file and unsaved ones are gone.
    void UseFile() { PlayerPrefs::UseStore(std::make_unique<SqlitePrefsStore>(file)); }
    // Writes a table of values of every type, including text that looks like SQL.
    static void WriteSample()
    {
        PlayerPrefs::SetInt("coins", 250);
        PlayerPrefs::SetInt("negative", -7);
        PlayerPrefs::SetFloat("volume", 0.35f);
        PlayerPrefs::SetString("en_level", "{\"id\":\"1_1\",\"words\":[\"кот\",\"ток\"]}");
        // The key as well as the value carries quotes, so both must reach the database as data and
        // not as part of a statement.
        PlayerPrefs::SetString("it's'; DROP TABLE prefs; --", "value with 'quotes'");
        PlayerPrefs::SetString("empty", "");
    }
    static void ExpectSample()
    {
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
        EXPECT_EQ(PlayerPrefs::GetInt("negative"), -7);
        // Compared exactly, so the float has to come back from the store without any rounding.
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.35f);
        EXPECT_EQ(PlayerPrefs::GetString("en_level"), "{\"id\":\"1_1\",\"words\":[\"кот\",\"ток\"]}");
        EXPECT_EQ(PlayerPrefs::GetString("it's'; DROP TABLE prefs; --"), "value with 'quotes'");
        // Tested with HasKey because GetString also answers "" for a key that does not exist.
        EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
        // Expects exactly the sample, so any leftover or additional key makes this fail.
        EXPECT_EQ(PlayerPrefs::Keys().size(), 6u);
    }
};

TEST_F(PlayerPrefsTest, ValuesReachTheStoreOnlyWithSave)
{
    WriteSample();
    ExpectSample();
    EXPECT_TRUE(world.Prefs().Committed().empty());
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(world.Prefs().Committed().size(), 6u);
    // The deletion shows at once to readers, while the store keeps the old value until the next
    // Save.
    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 5), 5);
    EXPECT_EQ(world.Prefs().Committed().count("coins"), 1u);
    PlayerPrefs::Save();
    EXPECT_EQ(world.Prefs().Committed().count("coins"), 0u);
}

TEST_F(PlayerPrefsTest, AFrameCommitsEverythingItSavedOnceAtItsEnd)
{
    std::vector<engine::PrefsMap> commits;
    // Keeps a copy of the content at each commit, so both the number of commits and what each one
    // held can be checked afterwards.
    world.Prefs().SetOnCommit([&](const engine::PrefsMap& content) { commits.push_back(content); });
    auto* saver = engine::GameObject::Create("saver")->AddComponent<Saver>();
    saver->store = &world.Prefs();
    // Each of the three frames saves twice, yet three commits are expected and not six.
    world.Step(3);
    ASSERT_EQ(commits.size(), 3u);
    for (int frame = 1; frame <= 3; ++frame) {
        const auto& content = commits[size_t(frame - 1)];
        EXPECT_EQ(std::get<int>(content.at("frames")), frame);
        EXPECT_EQ(std::get<int>(content.at("reward")), frame * 10) << "the reward and its counter commit together";
    }
    // The entries trail by one frame: at the end of the second Update the store still holds the 1
    // committed when the first frame ended.
    EXPECT_EQ(saver->committedDuringUpdate, (std::vector<int>{0, 1, 2})) << "nothing commits in mid-frame";

    // Outside a frame, and on a pause or a quit, saving commits at once.
    PlayerPrefs::SetInt("outside", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(commits.size(), 4u);
    // This is the fourth Update, so the count is 4, and the pause makes it visible in the store
    // before Update returns.
    saver->pauseInUpdate = true;
    world.Step();
    EXPECT_EQ(saver->committedDuringUpdate.back(), 4);
    saver->pauseInUpdate = false;
    PlayerPrefs::SetInt("quit", 1);
    // Quitting commits the pending value without any call to Save.
    engine::Engine::SendApplicationQuit();
    EXPECT_EQ(world.Prefs().Committed().count("quit"), 1u);
}

// Inside a frame a whole replacement commits with the frame, and what must follow the saved data
// (the cloud's record) runs only once that data has committed, not before, not on a failed commit.
TEST_F(PlayerPrefsTest, AReplacementAndWhatFollowsTheSavedDataWaitForTheFramesCommit)
{
    std::vector<std::string> seen;  // what the store held whenever the follower ran
    // Notes the committed level instead of the working one, so each entry shows whether the data
    // had really reached the store when the follower ran.
    const auto follower = [&] {
        const auto it = world.Prefs().Committed().find("level");
        seen.push_back(it == world.Prefs().Committed().end() ? "none" : std::to_string(std::get<int>(it->second)));
    };
    PlayerPrefs::AfterCommit(follower);
    EXPECT_EQ(seen, (std::vector<std::string>{"none"})) << "nothing pending: at once";

    std::vector<std::string> committedInFrame;
    // Registered as a system so that the replacement runs inside a frame; outside one it would
    // commit immediately.
    const auto id = engine::Engine::AddSystem(
        engine::FramePhase::Update,
        [&] {
            PlayerPrefs::ReplaceAll({{"level", 2}});
            PlayerPrefs::AfterCommit(follower);
            // Taken right after the replacement. A count of 0 shows that neither ReplaceAll nor
            // AfterCommit forced a commit in mid-frame.
            committedInFrame.push_back(std::to_string(world.Prefs().CommitCount()));
        },
        0, "test");
    world.Prefs().SetFailing(true);
    world.Step();
    // Removed before the next Step, so that the second frame retries the pending replacement and
    // does not queue a new one with another follower.
    engine::Engine::RemoveSystem(id);
    EXPECT_EQ(committedInFrame, (std::vector<std::string>{"0"}));
    EXPECT_EQ(seen.size(), 1u) << "not while the level is unsaved";
    // The failed commit does not roll back the working values.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    world.Prefs().SetFailing(false);
    world.Step();
    // The retry at the end of the next frame commits and then runs the waiting follower, once.
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "2"}));
    EXPECT_EQ(world.Prefs().Committed(), (PrefsMap{{"level", 2}}));
}

TEST_F(PlayerPrefsTest, ABatchCommitsItsSavesTogetherAtItsEnd)
{
    {
        // Has to be a named object: a temporary would end at the semicolon and the saves below
        // would no longer be grouped.
        const engine::PrefsBatch together;
        PlayerPrefs::SetInt("marker", 1);
        PlayerPrefs::Save();
        {
            // Batches nest. The end of the inner one must not commit, which the check after its
            // block proves; the commit comes when the outer one ends.
            const engine::PrefsBatch inner;
            PlayerPrefs::SetInt("coins", 50);
            PlayerPrefs::Save();
        }
        EXPECT_TRUE(world.Prefs().Committed().empty());
    }
    EXPECT_EQ(world.Prefs().CommitCount(), 1);
    EXPECT_EQ(world.Prefs().Committed().size(), 2u);
}

// A value of another kind converts when nothing is lost; what cannot be converted reads as the
// default (and a caller writing the default back loses nothing that could have been read).
TEST_F(PlayerPrefsTest, AValueOfAnotherKindConvertsWhenItCanAndOtherwiseGivesTheDefault)
{
    // Holds what each getter should answer for one stored value. The numeric reads pass -1 as
    // default, so -1 in a numeric column means the value could not be converted.
    struct Case {
        const char* name;
        engine::PrefValue stored;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // A fraction is refused as an int and not rounded. The text 99999999999 does not fit an int
    // but still reads as a float, and 3e9 is likewise above the int limit of 2147483647. "+7"
    // gives 7 as a number, while its text is returned unchanged.
    const Case cases[] = {
        {"int", 12, 12, 12.0f, "12"},
        {"number text", std::string("12"), 12, 12.0f, "12"},
        {"signed number text", std::string("-50"), -50, -50.0f, "-50"},
        {"plus sign", std::string("+7"), 7, 7.0f, "+7"},
        {"whole float", 3.0f, 3, 3.0f, "3"},
        {"fraction", 2.5f, -1, 2.5f, "2.5"},
        {"fraction text", std::string("2.5"), -1, 2.5f, "2.5"},
        {"words", std::string("twelve"), -1, -1.0f, "twelve"},
        {"number then words", std::string("12 coins"), -1, -1.0f, "12 coins"},
        {"empty text", std::string(""), -1, -1.0f, ""},
        {"out of range text", std::string("99999999999"), -1, 99999999999.0f, "99999999999"},
        {"float past int range", 3e9f, -1, 3e9f, "3e+09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a key, so a value of another type from the previous case cannot
        // take part.
        PlayerPrefs::DeleteAll();
        // Calls the setter that matches the stored alternative, so the value goes in with its own
        // type and any conversion happens on reading.
        std::visit([](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt("k", v);
            else if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat("k", v);
            else PlayerPrefs::SetString("k", v);
        }, c.stored);
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), c.asFloat);
        // Each case has a text form, so "none" is never expected; even the empty text reads as ""
        // and not as the default.
        EXPECT_EQ(PlayerPrefs::GetString("k", "none"), c.asString);
    }
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 4), 4);
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsTheChangesPending)
{
    PlayerPrefs::SetInt("a", 1);
    world.Prefs().SetFailing(true);
    // Outside a frame Save tries the store at once and can therefore report the failure to its
    // caller.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "PlayerPrefs.Save"));
    world.Step(5);  // a store that keeps failing is reported once, not every frame
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 1);
    world.Prefs().SetFailing(false);
    // The value is not set again: it was still pending from the failed save, and this call writes
    // it.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(std::get<int>(world.Prefs().Committed().at("a")), 1);
}

TEST_F(PlayerPrefsTest, FileStoreHoldsEveryValueAfterReopening)
{
    UseFile();
    WriteSample();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 1);
    UseFile(); // reopen: the unsaved value is gone, the saved ones are back
    ExpectSample();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::DeleteAll();
    // Setting a key after DeleteAll must leave just that key. The save has to carry the removal of
    // the old rows together with the new value.
    PlayerPrefs::SetInt("after", 2);
    PlayerPrefs::Save();
    UseFile();
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"after"});
}

TEST_F(PlayerPrefsTest, ReplaceAllCommitsTheNewContentAtOnce)
{
    UseFile();
    WriteSample();
    PlayerPrefs::Save();
    // Left unsaved, to show that the replacement discards pending changes instead of merging them.
    PlayerPrefs::SetInt("pending", 9);
    ASSERT_TRUE(PlayerPrefs::ReplaceAll(PrefsMap{{"language", std::string("ru")}, {"coins", 10}}));
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    UseFile();
    // The keys are listed in name order, although the replacement named the language first.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"coins", "language"}));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
}

TEST_F(PlayerPrefsTest, AProcessKilledBeforeSaveLeavesTheLastSave)
{
    UseFile();
    WriteSample();
    ASSERT_TRUE(PlayerPrefs::Save());
    // SQLite connections must not be carried across a fork, so the parent closes its store here
    // and the child opens its own.
    PlayerPrefs::Close();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child saves once more, then changes everything and dies before saving again.
        PlayerPrefs::UseStore(std::make_unique<SqlitePrefsStore>(file));
        PlayerPrefs::SetInt("coins", 999);
        // Commits at once because no frame is running, so 999 is what must survive the kill.
        PlayerPrefs::Save();
        for (int i = 0; i < 200; ++i)
            PlayerPrefs::SetInt("junk" + std::to_string(i), i);
        PlayerPrefs::DeleteKey("volume");
        // SIGKILL cannot be caught and runs no destructors or exit handlers, so nothing gets a
        // chance to flush the pending changes.
        raise(SIGKILL);
        // Reached just if the signal failed to end the process; the parent would then see a normal
        // exit and fail its WIFSIGNALED check.
        _exit(0);
    }
    int status = 0;
    // The file may be reopened only once the child is gone.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    UseFile();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 999);
    // The child's deletion of this key was never saved, so the older value is still there.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.35f);
    EXPECT_FALSE(PlayerPrefs::HasKey("junk0"));
    // The same six sample keys as before: the child's save changed a value but added none.
    EXPECT_EQ(PlayerPrefs::Keys().size(), 6u);
}

TEST_F(PlayerPrefsTest, ACorruptStoreIsSetAsideAndReported)
{
    {
        // The block closes the stream, so the bytes are on disk before the store opens the file.
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some bytes that happen to be here";
    }
    auto store = std::make_unique<SqlitePrefsStore>(file);
    // The store is usable although the file was damaged: the old file is moved out of the way and
    // a new database takes its place.
    ASSERT_TRUE(store->IsOpen());
    // Copied out now, because the store itself is handed to PlayerPrefs further down.
    const auto aside = store->SetAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(std::filesystem::exists(aside));
    std::ifstream kept(aside);
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content.rfind("this is not a database", 0), 0u) << "the damaged bytes are kept, not lost";
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "could not be read"));
    PlayerPrefs::UseStore(std::move(store));
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

} // namespace

namespace {

// Runs `body` in a child process that cannot write to `folder` (made read-only; as root the child
// drops to the unprivileged user, since root writes anywhere) and answers what it wrote to its pipe.
std::string InReadOnlyFolder(const std::filesystem::path& folder, std::string (*body)(const std::filesystem::path&))
{
    namespace fs = std::filesystem;
    // The execute bits stay on, since without them the files in the folder could not be opened
    // even for reading.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // A read-only folder stops files from being created, renamed or removed but not existing ones
    // from being written, so each file loses its write permission too.
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    // The pipe was made before this point so that both processes hold its ends. The child is
    // needed because dropping root cannot be undone in the test process.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string answer;
        // The user id is dropped last: once root is gone, the calls that change the groups would
        // be refused.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            answer = "cannot drop privileges";
        else
            answer = body(folder);
        [[maybe_unused]] const auto written = write(pipeEnds[1], answer.data(), answer.size());
        close(pipeEnds[1]);
        // Leaves without running destructors or exit handlers, which belong to the test state
        // copied from the parent.
        _exit(0);
    }
    // The parent must close its copy of the write end; otherwise read would never see the end of
    // the data and the loop would hang.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[256];
    // Gathers the answer in pieces of up to 256 bytes and stops at 0, the end of the pipe, or at a
    // negative result, an error.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    // Waits after the pipe is drained: a child with a long answer could block on a full pipe while
    // the parent waited for it.
    waitpid(child, &status, 0);
    // Gives the write permission back, so the caller can delete or overwrite these files in its
    // next step.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    return answer;
}

// Reports everything in one line of text, because checks made in the child would not reach the
// parent's test result. Flags appear as 1 or 0, and an empty path after "aside=" means nothing was
// moved.
std::string OpenAndTryToSave(const std::filesystem::path& folder)
{
    SqlitePrefsStore store(folder / "prefs.db");
    engine::PrefsChanges change;
    // Differs from the 250 the test stores, so a write that slipped through would show when the
    // file is read again later.
    change.set["coins"] = 5;
    const auto values = store.Load();
    const auto coins = values.find("coins");
    return "open=" + std::to_string(store.IsOpen()) + " readOnly=" + std::to_string(store.IsReadOnly()) +
           " coins=" + (coins == values.end() ? std::string("none") : std::to_string(std::get<int>(coins->second))) +
           " saved=" + std::to_string(store.Commit(change)) + " aside=" + store.SetAsidePath().string();
}

} // namespace

// A data folder that cannot be written is no reason to start over: the player's values are read,
// nothing is saved, and a damaged file that cannot be moved aside is left alone, not reported moved.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeWrittenIsReadOnlyAndAFailedSetAsideIsNotReported)
{
    const std::filesystem::path folder = world.DataPath() / "readonly";
    std::filesystem::create_directories(folder);
    // The second round leaves the write-ahead journal behind, so the reader has to find the value
    // without being able to tidy up that journal.
    for (const bool closedCleanly : {true, false}) {
        SCOPED_TRACE(closedCleanly ? "closed cleanly" : "killed with its journal");
        // Clears the previous round. The journal and shared memory files go too, so that they are
        // not taken as belonging to the new database.
        std::filesystem::remove_all(folder / "prefs.db");
        std::filesystem::remove_all(folder / "prefs.db-wal");
        std::filesystem::remove_all(folder / "prefs.db-shm");
        const pid_t writer = fork();
        if (writer == 0) {
            PlayerPrefs::UseStore(std::make_unique<SqlitePrefsStore>(folder / "prefs.db"));
            PlayerPrefs::SetInt("coins", 250);
            // Commits before the kill, so 250 is on disk in both rounds; they differ in whether
            // the database was closed.
            PlayerPrefs::Commit();
            if (!closedCleanly)
                raise(SIGKILL);
            // Closed by hand because _exit runs no destructors.
            PlayerPrefs::Close();
            _exit(0);
        }
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(InReadOnlyFolder(folder, &OpenAndTryToSave), "open=1 readOnly=1 coins=250 saved=0 aside=");
    }
    EXPECT_EQ(SqlitePrefsStore(folder / "prefs.db").Load().at("coins"), engine::PrefValue(250));

    {
        std::ofstream out(folder / "prefs.db", std::ios::binary | std::ios::trunc);
        out << "this is not a database, just some bytes that happen to be here";
    }
    // Without this, SQLite could find the old journal beside the damaged file.
    std::filesystem::remove_all(folder / "prefs.db-wal");
    std::filesystem::remove_all(folder / "prefs.db-shm");
    // Moving a file aside means renaming it, which needs write permission on the folder. The move
    // fails, so the store stays closed and gives no path.
    EXPECT_EQ(InReadOnlyFolder(folder, &OpenAndTryToSave), "open=0 readOnly=0 coins=none saved=0 aside=");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    std::ifstream kept(folder / "prefs.db");
    std::string content((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(content.rfind("this is not a database", 0), 0u);
}
