// The developer secrets' tool.
//   pellow-secrets settings          reads the access code and the clear-data word (one a line)
//                                    from stdin; prints the packed settings with their salted hashes
//   pellow-secrets scan SETTINGS... -- FOLDER...
//                                    fails (exit 1) when a secret of the settings files appears in
//                                    a file under the folders; names the file and the secret's key
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/DeveloperSecretsScan.h"
#include "devtools/DeveloperSettings.h"
#include "devtools/SecretHash.h"

using namespace Vantor;

namespace {

// Changes only the ASCII letters A to Z, independent of the locale; other bytes, including those
// of multi-byte UTF-8 characters, pass through as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Nothing reaches stdout until both lines are read, checked and hashed, so a failure leaves no
// partial settings there; each failure returns 2.
int MakeSettings() {
    std::string code, word;
    if (!std::getline(std::cin, code) || !std::getline(std::cin, word)) {
        std::cerr << "pellow-secrets: give the access code and the clear-data word on two lines\n";
        return 2;
    }
    // The code is checked in lower case but the word as typed. Both are hashed in lower case
    // below, so ABC_DE and abc_de hash the same text.
    if (!DeveloperSettings::IsWellFormedAccessCode(Lower(code)) ||
        !DeveloperSettings::IsWellFormedClearDataWord(word)) {
        std::cerr << "pellow-secrets: a code is 3 letters, '_' and 2 letters; a word is 18 letters\n";
        return 2;
    }
    const auto codeHash = SecretHash::Make(Lower(code));
    const auto wordHash = SecretHash::Make(Lower(word));
    if (!codeHash || !wordHash) {
        std::cerr << "pellow-secrets: no random salt\n";
        return 2;
    }
    const nlohmann::json settings = {{DeveloperSettings::AccessCodeKey, codeHash->ToJson()},
                                     {DeveloperSettings::ClearDataWordKey, wordHash->ToJson()}};
    std::cout << settings.dump(2) << "\n";
    return 0;
}

// Loads every settings file before looking at a folder, so one that is refused ends the run with 2
// and no findings printed.
int Scan(const std::vector<std::string>& settingsFiles, const std::vector<std::string>& folders) {
    DeveloperSecretsScan scan;
    for (const std::string& path : settingsFiles) {
        std::ifstream file(path);
        // With exceptions turned off, a missing or malformed file yields a discarded JSON value
        // instead of throwing, which leaves AddSettings' result as the only check.
        const nlohmann::json settings = nlohmann::json::parse(file, nullptr, false);
        if (!scan.AddSettings(settings)) {
            std::cerr << "pellow-secrets: no hashed secrets in " << path << "\n";
            return 2;
        }
    }
    int found = 0;
    for (const std::string& folder : folders)
        for (const auto& finding : scan.ScanFolder(folder)) {
            // Prints the finding's file and its secret field, then carries on, so one run reports
            // the findings of all folders.
            std::cout << finding.file.string() << ": holds the " << finding.secret << "\n";
            ++found;
        }
    // The count is reduced to 0 or 1 because an exit status usually keeps only eight bits: 256
    // findings would otherwise read as success.
    return found ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "settings") return MakeSettings();
    // Four is the least that can work: scan, one settings file, the dashes and one folder.
    if (args.size() >= 4 && args[0] == "scan") {
        std::vector<std::string> settings, folders;
        bool afterDashes = false;
        for (size_t i = 1; i < args.size(); ++i) {
            // Only the first -- separates the lists; a later one is taken as a folder name.
            if (args[i] == "--" && !afterDashes)
                afterDashes = true;
            else
                (afterDashes ? folders : settings).push_back(args[i]);
        }
        // An empty side falls through to the usage text: "scan a b --" has four arguments but no
        // folder.
        if (!settings.empty() && !folders.empty()) return Scan(settings, folders);
    }
    std::cerr << "usage: pellow-secrets settings | pellow-secrets scan SETTINGS... -- FOLDER...\n";
    return 2;
}
