/*
 * Keeps the list of receipts in memory and mirrors it to a JSON file. Load replaces the list with
 * the file's rows, Add and Finish change it and call Save, and Save rewrites the whole file from
 * the list. Load has to run before the first Add, since that Add would otherwise save a file
 * without the earlier receipts.
 */
#include "sdk/store/ReceiptsFile.h"

#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"

namespace sdk::store {

namespace fs = std::filesystem;

namespace {

constexpr const char* Note = "Test purchases of the local store: no money was taken.";

const char* StateName(StoreReceipt::State state) {
    return state == StoreReceipt::State::Finished ? "finished" : "approved";
}

// Every entry is a pair that starts with a string, so the JSON library builds an object and not an
// array. FromJson does not read the test mark back.
nlohmann::json ToJson(const StoreReceipt& r) {
    return {{"transactionId", r.transactionId}, {"productId", r.productId},   {"storeSpecificId", r.storeSpecificId},
            {"price", r.price},                 {"priceLabel", r.priceLabel}, {"currency", r.currency},
            {"time", r.time},                   {"state", StateName(r.state)}, {"test", true}};
}

StoreReceipt FromJson(const nlohmann::json& j) {
    StoreReceipt r;
    // The one required field: without it at() throws and Load sets the whole file aside, while
    // other missing fields take defaults.
    r.transactionId = j.at("transactionId").get<std::string>();
    r.productId = j.value("productId", std::string());
    r.storeSpecificId = j.value("storeSpecificId", std::string());
    r.price = j.value("price", 0.0);
    r.priceLabel = j.value("priceLabel", std::string());
    r.currency = j.value("currency", std::string());
    r.time = j.value("time", std::string());
    // Anything but a finished mark counts as not yet handed over, so no paid goods get lost.
    r.state = j.value("state", std::string()) == "finished" ? StoreReceipt::State::Finished : StoreReceipt::State::Approved;
    return r;
}

}  // namespace

ReceiptsFile::ReceiptsFile(fs::path folder) : _path(std::move(folder) / FolderName / FileName) {}

void ReceiptsFile::Load() {
    _receipts.clear();
    _nextNumber = 1;
    std::error_code error;
    if (!fs::exists(_path, error)) return;
    try {
        std::ifstream in(_path);
        const nlohmann::json root = nlohmann::json::parse(in);
        _nextNumber = root.value("nextTransaction", 1LL);
        for (const auto& row : root.at("receipts")) _receipts.push_back(FromJson(row));
    } catch (const std::exception& e) {
        _receipts.clear();
        // The stream was closed when the exception left the try block, which matters on Windows,
        // where an open file usually cannot be renamed.
        fs::path aside = _path;
        aside += ".bad";
        fs::rename(_path, aside, error);
        engine::Debug::LogWarning(fmt::format("Local test store -> unreadable receipts set aside as {}: {}",
                                              aside.filename().string(), e.what()));
    }
}

bool ReceiptsFile::Save() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& r : _receipts) rows.push_back(ToJson(r));
    const nlohmann::json root = {{"note", Note}, {"nextTransaction", _nextNumber}, {"receipts", rows}};
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    fs::path temp = _path;
    temp += ".tmp";
    {
        // The enclosing block closes this stream before the rename. The flush brings buffered
        // write errors into the stream's state, so the check can see them.
        std::ofstream out(temp, std::ios::trunc);
        out << root.dump(2) << '\n';
        out.flush();
        if (!out) {
            engine::Debug::LogError("Local test store -> could not write " + temp.string());
            return false;
        }
    }
    fs::rename(temp, _path, error);
    if (error) engine::Debug::LogError("Local test store -> could not keep the receipts: " + error.message());
    return !error;
}

// The returned reference holds only until the next Add or Load changes the list.
const StoreReceipt& ReceiptsFile::Add(StoreReceipt receipt) {
    const engine::DateTime now = engine::Clock::UtcNow();
    // The number is padded to six digits, so 7 ends the id in 000007. It is saved already raised,
    // so the next run goes on with 8.
    receipt.transactionId = fmt::format("test-{}-{:06}", now.ToString("yyyyMMddHHmmss"), _nextNumber++);
    receipt.time = now.ToString("yyyy-MM-ddTHH:mm:ssZ");
    receipt.state = StoreReceipt::State::Approved;
    _receipts.push_back(std::move(receipt));
    Save();
    return _receipts.back();
}

bool ReceiptsFile::Finish(const std::string& transactionId) {
    // Only an approved receipt matches, so a second Finish for the same id returns false and
    // writes nothing.
    for (auto& r : _receipts)
        if (r.transactionId == transactionId && r.state == StoreReceipt::State::Approved) {
            r.state = StoreReceipt::State::Finished;
            Save();
            return true;
        }
    return false;
}

const StoreReceipt* ReceiptsFile::Find(const std::string& transactionId) const {
    for (const auto& r : _receipts)
        if (r.transactionId == transactionId) return &r;
    return nullptr;
}

}  // namespace sdk::store
