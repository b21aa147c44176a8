#pragma once
// Looks for the developer secrets in written files (logs, analytics records) without knowing them:
// every text of a secret's shape is hashed with that secret's stored salt and compared with its
// stored hash. Shapes: a code is three letters, "_" and two letters with no letter on either
// side; a word is a run of exactly eighteen letters. Case does not count.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/SecretHash.h"

namespace Vantor {

class DeveloperSecretsScan {
public:
    struct Finding {
        std::filesystem::path file;
        std::string secret;  // the settings key, never the value
    };

    // Adds the hashed secrets of one settings file (the packed form); false when it has none.
    bool AddSettings(const nlohmann::json& settings);
    // The keys of the secrets found in the text.
    std::vector<std::string> ScanText(std::string_view text);
    // Every regular file under the folder.
    std::vector<Finding> ScanFolder(const std::filesystem::path& folder);

private:
    struct Known {
        std::string key;
        SecretHash hash;
    };
    bool Found(std::vector<Known>& secrets, const std::string& candidate, std::vector<std::string>& keys);

    std::vector<Known> _codes;
    std::vector<Known> _words;
    std::map<std::string, std::vector<std::string>> _answers;  // candidate -> keys it matched
};

}  // namespace Vantor
