#include "services/FirebaseDynamicLinksController.h"

#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "services/FirebaseController.h"

namespace Vantor::Firebase {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<FirebaseDynamicLinksController::QueryCollection> FirebaseDynamicLinksController::ParseQueryString(
    std::string_view queryString) {
    if (const size_t mark = queryString.find('?'); mark != std::string_view::npos) queryString.remove_prefix(mark + 1);
    if (const size_t hash = queryString.find('#'); hash != std::string_view::npos) queryString = queryString.substr(0, hash);
    QueryCollection entries;
    while (!queryString.empty()) {
        const size_t amp = queryString.find('&');
        const std::string_view pair = queryString.substr(0, amp);
        queryString = amp == std::string_view::npos ? std::string_view() : queryString.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        const auto name = Decode(pair.substr(0, eq));
        const auto value = Decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        entries.emplace(*name, *value);
    }
    return entries;
}

void FirebaseDynamicLinksController::Initialize() {
    EngineStatics::Register(&ResetStatics);
    if (FirebaseController::Initialized()) {
        Start();
        return;
    }
    FirebaseController::onInitialized.Remove(&OnBackendInitialized);
    FirebaseController::onInitialized.Add(&OnBackendInitialized);
}

void FirebaseDynamicLinksController::OnBackendInitialized(bool success) {
    if (success) Start();
}

void FirebaseDynamicLinksController::Start() {
    if (_isInitialized) return;
    _isInitialized = true;
    const std::vector<std::string> pending = std::move(_pending);
    _pending.clear();
    for (const auto& query : pending) Raise(query);
}

void FirebaseDynamicLinksController::OnReceiveDynamicLink(const std::string& queryString) {
    EngineStatics::Register(&ResetStatics);
    if (!_isInitialized) {
        _pending.push_back(queryString);
        return;
    }
    Raise(queryString);
}

void FirebaseDynamicLinksController::Raise(const std::string& queryString) {
    const auto entries = ParseQueryString(queryString);
    if (!entries) {
        GameLog::LogError("FirebaseDynamicLinksController -> OnReceiveDynamicLink -> malformed link");
        return;
    }
    if (EnableLogs) GameLog::Log("FirebaseDynamicLinksController -> OnReceiveDynamicLink -> {0} entries", entries->size());
    if (!onReceiveDynamicLink.Empty()) onReceiveDynamicLink.Invoke(*entries);
}

void FirebaseDynamicLinksController::ResetStatics() {
    _isInitialized = false;
    _pending.clear();
    onReceiveDynamicLink.Clear();
}

}  // namespace Vantor::Firebase
