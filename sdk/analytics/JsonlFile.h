#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk::analytics {

// A file of records, one JSON object per line, only ever appended to. Texts are escaped by the
// JSON writer (line breaks included) and invalid UTF-8 is replaced, so every line stays valid.
class JsonlFile {
public:
    // `folder` empty: the running application's data folder, read at each write.
    explicit JsonlFile(std::string fileName, std::filesystem::path folder = {});

    // Appends the record with a "time" field (UTC) first; false when the file could not be written.
    bool Append(const nlohmann::ordered_json& record);

    std::filesystem::path Path() const;

private:
    std::string _fileName;
    std::filesystem::path _folder;
    bool _reportedFailure = false;
};

}  // namespace sdk::analytics
