// The developer secrets: their salted hashes, a developer build's plain values, the scan of written
// files for them and the CI check that runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "DevToolsWorld.h"
#include "devtools/DeveloperSecretsScan.h"
#include "devtools/DeveloperSettings.h"
#include "devtools/SecretHash.h"
#include "foundation/BuildSettings.h"
#include "TestPaths.h"

using namespace Vantor;
using Vantor::Testing::DevToolsWorld;
namespace fs = std::filesystem;

namespace {

// The last argument turns off parse exceptions. A missing or malformed file gives a discarded
// value, for which is_object() is false, so a test can report it instead of ending in a throw.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file, nullptr, false);
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(DeveloperSettingsTest, SecretsCompareInLowerCaseAndMatchNothingElse) {
    DevToolsWorld world;
    const std::string code = DevToolsWorld::AccessCode, word = DevToolsWorld::ClearDataWord;
    // The near misses cover a code that is one character short, one with a trailing space, one
    // with two letters swapped, and a word of the right length shifted by one letter. Each secret
    // is also tried against the other's check, so the two cannot stand in for each other.
    const struct {
        std::string text;
        bool code;
        bool word;
    } cases[] = {
        {code, true, false},        {Upper(code), true, false}, {code.substr(0, 5), false, false},
        {code + " ", false, false}, {"tst_ko", false, false},   {"", false, false},
        {word, false, true},        {Upper(word), false, true}, {word.substr(1) + "x", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeveloperSettings::IsDeveloperAccessCode(c.text), c.code) << c.text;
        EXPECT_EQ(DeveloperSettings::IsClearDataWord(c.text), c.word) << c.text;
    }
    EXPECT_EQ(DeveloperSettings::ClearDataWordLowerCase(), "");  // known by its hash only
    for (const auto& entry : world.Logs()) {
        EXPECT_EQ(entry.message.find("tst_"), std::string::npos) << entry.message;
        // The first letter is left out so that both "fixture" and "Fixture" are found.
        EXPECT_EQ(entry.message.find("ixture"), std::string::npos) << entry.message;
    }
}

TEST(DeveloperSettingsTest, OnlyADeveloperBuildTakesPlainSecretsFromTheDataFolder) {
    // The rows show that each local value is judged separately. With a clearDataWord alone, the
    // word is replaced and the hashed access code still opens. A valid local value is lower-cased,
    // so "ABC_de" is entered as "abc_de". A file that cannot be parsed changes nothing.
    const struct {
        const char* local;
        bool developerBuild;
        const char* code;  // the code that opens
        const char* word;  // the word in the clear, if any
    } cases[] = {
        {R"({"developerAccessCode": "abc_de", "clearDataWord": "localWordsOfEighty"})", false,
         DevToolsWorld::AccessCode, ""},
        {R"({"developerAccessCode": "ABC_de", "clearDataWord": "localWordsOfEighty"})", true, "abc_de",
         "localwordsofeighty"},
        {R"({"developerAccessCode": "abc-de", "clearDataWord": "short"})", true, DevToolsWorld::AccessCode,
         ""},  // malformed: the hashes stay
        {R"({"clearDataWord": "localWordsOfEighty"})", true, DevToolsWorld::AccessCode, "localwordsofeighty"},
        {"not json", true, DevToolsWorld::AccessCode, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local);
        DevToolsWorld world;
        BuildSettings::SetDeveloperBuildForTests(c.developerBuild);
        // The world, the build flag and this file must all be in place before the first question
        // to DeveloperSettings. The temporary stream closes at the end of the statement, so the
        // content is on disk by then.
        std::ofstream(world.DataPath() / DeveloperSettings::LOCAL_SETTINGS_FILE) << c.local;
        EXPECT_TRUE(DeveloperSettings::IsDeveloperAccessCode(c.code));
        // A local code replaces the hashed one instead of joining it: once "abc_de" opens, the
        // fixture code must not. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(DeveloperSettings::IsDeveloperAccessCode(DevToolsWorld::AccessCode),
                  std::string(c.code) == DevToolsWorld::AccessCode);
        EXPECT_EQ(DeveloperSettings::ClearDataWordLowerCase(), c.word);
        // An empty expected word means that none is known in the clear, so there is nothing to
        // try. Otherwise the local word must have taken the place of the fixture word.
        if (*c.word) {
            EXPECT_TRUE(DeveloperSettings::IsClearDataWord(c.word));
            EXPECT_FALSE(DeveloperSettings::IsClearDataWord(DevToolsWorld::ClearDataWord));
        }
        for (const auto& entry : world.Logs()) EXPECT_EQ(entry.message.find("ocalWords"), std::string::npos);
    }
}

TEST(DeveloperSettingsTest, ThePackedSettingsHoldEachSecretAsASaltedHashOnly) {
    // This reads the settings from the source tree, not the test data, so it guards the file that
    // the game itself carries.
    const nlohmann::json settings =
        ReadJson(fs::path(PELLOW_SOURCE_DIR) / "assets/Resources/Configs/DeveloperSettings.json");
    ASSERT_TRUE(settings.is_object());
    for (const char* key : {DeveloperSettings::AccessCodeKey, DeveloperSettings::ClearDataWordKey}) {
        ASSERT_TRUE(settings.contains(key)) << key;
        // FromJson refuses a plain string, so a secret written in the clear under either key fails
        // here.
        EXPECT_TRUE(SecretHash::FromJson(settings[key])) << key;
    }
    // Exactly two entries are allowed, so a plain copy under a third key would fail the test.
    EXPECT_EQ(settings.size(), 2u);
}

TEST(SecretHashTest, AnEntryMatchesItsTextOnlyAndMalformedEntriesAreRefused) {
    // 1000 iterations are accepted here, while the malformed list below expects 10 to be refused.
    const auto entry = SecretHash::Make("abc_de", 1000);
    ASSERT_TRUE(entry);
    const auto again = SecretHash::Make("abc_de", 1000);
    EXPECT_NE(entry->ToJson()["salt"], again->ToJson()["salt"]);  // a fresh salt each time
    // The matching is tried on an entry that has been through JSON, so writing and reading are
    // covered along with the hash.
    const auto read = SecretHash::FromJson(entry->ToJson());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Matches("abc_de"));
    // "abc_dE" is refused, so the entry itself is case-sensitive. The tolerance for upper case
    // shown in the DeveloperSettings tests has to come from lower-casing the text before it gets
    // here.
    for (const char* other : {"abc_dE", "abc_df", "abc_de ", ""}) EXPECT_FALSE(read->Matches(other)) << other;

    const nlohmann::json good = entry->ToJson();
    // Returns a copy of the good entry with one key changed, or with that key removed when the
    // value is null. Each object in the list thus has a single defect, and a refusal can be blamed
    // on it.
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json changed = good;
        if (value.is_null())
            changed.erase(key);
        else
            changed[key] = std::move(value);
        return changed;
    };
    // The shortened salt loses two characters, while the "zz" hash keeps its full length and fails
    // on its digits. The iterations given as a string test the type, and the last entry is not an
    // object at all.
    const nlohmann::json bad[] = {
        with("kdf", "sha256"),
        with("kdf", nullptr),
        with("iterations", 10),
        with("iterations", "20000"),
        with("salt", good["salt"].get<std::string>().substr(2)),
        with("hash", "zz" + good["hash"].get<std::string>().substr(2)),
        with("hash", nullptr),
        nlohmann::json("abc_de"),
    };
    for (const auto& json : bad) EXPECT_FALSE(SecretHash::FromJson(json)) << json.dump();
}

TEST(DeveloperSecretsScanTest, FindsASecretOfItsShapeInAnyCaseAndNothingThatOnlyLooksLikeIt) {
    DeveloperSecretsScan scan;
    // Settings without any secret are reported as false, so a scan with nothing to look for cannot
    // be mistaken for a ready one.
    EXPECT_FALSE(scan.AddSettings(nlohmann::json::object()));
    ASSERT_TRUE(scan.AddSettings(ReadJson(fs::path(PELLOW_TEST_DATA) / "Resources/Configs/DeveloperSettings.json")));
    const std::string code = DeveloperSettings::AccessCodeKey, word = DeveloperSettings::ClearDataWordKey;
    // A letter touching the secret on either side hides it, as in "xtst_ok" and "tst_okx", but an
    // underscore before it or a digit after it does not, as in "dynamicLink_tst_ok1". A secret
    // that appears twice in a text is named once, and the code comes before the word.
    const struct {
        std::string text;
        std::vector<std::string> found;
    } cases[] = {
        {R"({"uri":"pellow://link?type=DEV&value=tst_ok"})", {code}},
        {"Log: typed TST_OK", {code}},
        {"tst_ok", {code}},
        {"key dynamicLink_tst_ok1", {code}},
        {"xtst_ok tst_okx tst_o tst__ok", {}},
        {"value=fixtureclearsitall&text=FIXTURECLEARSITALL", {word}},
        {"afixtureClearsItAll fixtureClearsItAl", {}},
        {"tst_ok fixtureClearsItAll", {code, word}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(scan.ScanText(c.text), c.found) << c.text;
}

TEST(DeveloperSecretsScanTest, AFolderScanNamesEveryFileThatHoldsASecret) {
    DevToolsWorld world;
    DeveloperSecretsScan scan;
    ASSERT_TRUE(scan.AddSettings(ReadJson(fs::path(PELLOW_TEST_DATA) / "Resources/Configs/DeveloperSettings.json")));
    const fs::path folder = world.DataPath() / "records";  // no *.jsonl or Logs/ of its own: kept runs stay clean
    // The secrets lie at different depths, one directly in the folder and one two levels down, so
    // the scan has to go into subfolders. log.txt holds neither and must not be named.
    fs::create_directories(folder / "run" / "Logs");
    std::ofstream(folder / "run" / "log.txt") << "Log: nothing to see\n";
    std::ofstream(folder / "run" / "Logs" / "a.log") << "Log: value = Tst_Ok\n";
    std::ofstream(folder / "analytics.txt") << R"({"params":{"uri":"pellow://link?type=6&value=fixtureClearsItAll"}})";
    auto findings = scan.ScanFolder(folder);
    // Sorting by path makes the indexes below independent of the order in which the folder is
    // walked: "analytics.txt" comes before "run".
    std::sort(findings.begin(), findings.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].file, folder / "analytics.txt");
    EXPECT_EQ(findings[0].secret, DeveloperSettings::ClearDataWordKey);
    EXPECT_EQ(findings[1].file, folder / "run" / "Logs" / "a.log");
    EXPECT_EQ(findings[1].secret, DeveloperSettings::AccessCodeKey);
}

namespace {

struct ScriptRun {
    // Stays at -1 when the script did not exit normally, which no expected exit code equals.
    int status = -1;
    std::string output;
};

// The CI check as CI runs it, with the tool of this build.
ScriptRun CheckSecrets(const fs::path& folder, const fs::path& output) {
    // SECRETS_TOOL is set for this one command, and 2>&1 follows the redirection to the file so
    // that error messages land there too.
    const std::string command = "SECRETS_TOOL=" + (fs::path(PELLOW_BINARY_DIR) / "tools/pellow-secrets").string() +
                                " bash " + (fs::path(PELLOW_SOURCE_DIR) / "tools/check-secrets.sh").string() + " " +
                                folder.string() + " > " + output.string() + " 2>&1";
    ScriptRun run;
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code itself. On Linux an exit with 1 arrives
    // as 256, and WEXITSTATUS turns it back into 1, which is meaningful only after WIFEXITED.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream file(output);
    run.output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace

TEST(SecretsCheckTest, TheCiCheckFailsOnRecordsThatHoldASecretAndPassesOthers) {
    DevToolsWorld world;  // for its temporary folder
    const fs::path records = fs::path(PELLOW_TEST_DATA) / "records";
    // The captured output goes to the temporary folder, outside the records being checked.
    const ScriptRun leaked = CheckSecrets(records / "leaked", world.DataPath() / "leaked.txt");
    EXPECT_EQ(leaked.status, 1) << leaked.output;
    EXPECT_NE(leaked.output.find("analytics_appmetrica.jsonl: holds the developerAccessCode"), std::string::npos)
        << leaked.output;
    EXPECT_EQ(leaked.output.find("TST_OK"), std::string::npos) << leaked.output;  // the finding shows no value
    const ScriptRun clean = CheckSecrets(records / "clean", world.DataPath() / "clean.txt");
    EXPECT_EQ(clean.status, 0) << clean.output;
    fs::create_directories(world.DataPath() / "empty");
    // An empty folder counts as a failure, so a check pointed at a place without records cannot
    // pass unnoticed.
    EXPECT_EQ(CheckSecrets(world.DataPath() / "empty", world.DataPath() / "empty.txt").status, 1);  // nothing checked
}
