#pragma once
// The receipts of the local test store, kept as JSON in the data folder ("store/receipts.json").
// Every change is written at once through a temporary file and a rename, so a crash leaves either
// the old or the new file. An unreadable file is set aside (".bad") and a new one is started.
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/store/StoreReceipt.h"

namespace sdk::store {

class ReceiptsFile {
public:
    static constexpr const char* FolderName = "store";
    static constexpr const char* FileName = "receipts.json";

    explicit ReceiptsFile(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return _path; }
    const std::vector<StoreReceipt>& Receipts() const { return _receipts; }

    void Load();
    bool Save() const;

    // A new approved receipt with a fresh transaction id, saved at once.
    const StoreReceipt& Add(StoreReceipt receipt);
    // Marks a transaction finished and saves; false when there is no approved one of that id.
    bool Finish(const std::string& transactionId);
    const StoreReceipt* Find(const std::string& transactionId) const;

private:
    std::filesystem::path _path;
    std::vector<StoreReceipt> _receipts;
    long long _nextNumber = 1;
};

}  // namespace sdk::store
