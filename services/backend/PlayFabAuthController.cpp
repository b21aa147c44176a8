/*
 * Runs account requests against the online backend and fits display names to the length limit.
 * Each backend call hands its result back directly, so callbacks run before the request method
 * returns. Most requests end in Answer, which logs and then calls back; GetAccountInfo does both
 * itself because its callback takes the account data. The name limit counts UTF-16 units, so names
 * are converted from UTF-8, cut in units and converted back.
 */
#include "services/backend/PlayFabAuthController.h"

#include <memory>

#include "foundation/GameLog.h"
#include "foundation/UnicodeText.h"
#include "sdk/backend/BackendService.h"
#include "sdk/backend/DeviceIdentity.h"
#include "services/PlayFabController.h"

namespace Vantor::PlayFab {

namespace {
constexpr const char* Owner = "PlayFabAuthController";

// Code points from 0x10000 up become a surrogate pair, and the others one unit. U+1F600 leaves
// 0xF600 after the subtraction: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give
// 0xDE00.
std::u16string ToU16(const std::string& utf8) {
    std::u16string units;
    for (char32_t c : UnicodeText::ToU32(utf8)) {
        if (c >= 0x10000) {
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return units;
}

std::string FromU16(const std::u16string& units) {
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // Joins a high unit with the one after it: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200
        // = 0x1F600. This expects whole pairs, which is why CutUnits drops a high unit left at the
        // end.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size()) {
            text.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            text.push_back(u);
        }
    }
    return UnicodeText::ToUtf8(text);
}

// A piece of nothing but white space gives an empty string, as the first loop runs up to last.
std::u16string TrimUnits(const std::u16string& piece) {
    std::size_t first = 0, last = piece.size();
    while (first < last && UnicodeText::IsWhiteSpace(piece[first])) ++first;
    while (last > first && UnicodeText::IsWhiteSpace(piece[last - 1])) --last;
    return piece.substr(first, last - first);
}

// A cut never leaves half of a surrogate pair behind.
std::u16string CutUnits(const std::u16string& piece, std::size_t length) {
    // The result can be one unit shorter than asked: a cut to 5 that falls inside a pair keeps 4.
    // Callers must count the returned size, not the requested one.
    std::u16string cut = piece.substr(0, length);
    if (!cut.empty() && cut.back() >= 0xD800 && cut.back() < 0xDC00) cut.pop_back();
    return cut;
}

sdk::backend::IOnlineBackend& Backend() { return *sdk::backend::BackendService::Get(); }
}  // namespace

std::string PlayFabAuthController::DeviceId() { return sdk::backend::DeviceIdentity::Current().deviceId; }

bool PlayFabAuthController::IsLogin() { return Backend().IsLoggedIn(); }

std::string PlayFabAuthController::PlayFabId() { return Backend().PlayerId(); }

// The result is only logged, and only on success; on failure the log gets the status error
// instead.
void PlayFabAuthController::Answer(const char* method, const sdk::backend::Status& status,
                                   const nlohmann::json& result, const Callback& callback) {
    if (status.ok)
        PlayFabController::LogResult(Owner, method, result);
    else
        PlayFabController::LogError(Owner, method, status.error);
    if (callback) callback(status.ok);
}

void PlayFabAuthController::LoginWithDeviceId(bool create, Callback callback) {
    const auto result = Backend().LoginWithDeviceId(sdk::backend::DeviceIdentity::Current(), create);
    Answer("LoginWithDeviceId", result.status, {{"PlayFabId", result.playerId}, {"NewlyCreated", result.newlyCreated}},
           callback);
}

void PlayFabAuthController::LoginWithFacebook(const std::string& token, bool create, Callback callback) {
    const auto result = Backend().LoginWithSocialToken(token, create);
    Answer("LoginWithFacebook", result.status, {{"PlayFabId", result.playerId}, {"NewlyCreated", result.newlyCreated}},
           callback);
}

void PlayFabAuthController::LogOut() { Backend().Logout(); }

void PlayFabAuthController::LinkWithDeviceId(bool force, Callback callback) {
    Answer("LinkWithDeviceId", Backend().LinkDeviceId(sdk::backend::DeviceIdentity::Current(), force), {}, callback);
}

void PlayFabAuthController::LinkFacebook(const std::string& accessToken, bool force, Callback callback) {
    Answer("LinkFacebook", Backend().LinkSocialAccount(accessToken, force), {}, callback);
}

void PlayFabAuthController::UnlinkFacebook(Callback callback) {
    Answer("UnlinkFacebook", Backend().UnlinkSocialAccount(), {}, callback);
}

void PlayFabAuthController::GetAccountInfo(std::function<void(std::optional<sdk::backend::AccountInfo>)> callback) {
    // Not const, so that the account data can be moved into the callback. The move has to come
    // after the log line, which still reads the id and name.
    auto info = Backend().GetAccountInfo();
    if (info.status.ok) {
        PlayFabController::LogResult(Owner, "GetAccountInfo",
                                     {{"PlayFabId", info.playerId}, {"DisplayName", info.displayName}});
        if (callback) callback(std::move(info));
    } else {
        PlayFabController::LogError(Owner, "GetAccountInfo", info.status.error);
        if (callback) callback(std::nullopt);
    }
}

// Keeps a name that fits exactly as it is, without trimming. A longer one is rebuilt from its
// words until 25 units are used: "Alexander the Great of Macedon" has 30 units, its first four
// words with their spaces take 23, and the last is cut to two, giving "Alexander the Great of Ma".
std::string PlayFabAuthController::FitDisplayName(const std::string& username) {
    const std::u16string units = ToU16(username);
    if (units.size() <= MaxDisplayNameLength) return username;
    std::u16string built;
    std::size_t total = 0;
    std::size_t start = 0;
    // When the name ends in a space, start reaches the size itself; one last empty piece is read
    // and the loop ends because no further space is found.
    while (start <= units.size()) {
        const std::size_t space = units.find(u' ', start);
        const std::size_t end = space == std::u16string::npos ? units.size() : space;
        std::u16string piece = TrimUnits(units.substr(start, end - start));
        // total never passes 25, since a piece is cut to the room left and a space is added only
        // below 24. The unsigned subtraction would wrap around if that stopped holding.
        if (piece.size() > MaxDisplayNameLength - total) piece = CutUnits(piece, MaxDisplayNameLength - total);
        built += piece;
        total += piece.size();
        // A space goes in only if a unit stays free after it: at 23 it makes 24 and leaves one for
        // the next word.
        if (total < MaxDisplayNameLength - 1) {
            built += u' ';
            total += 1;
        }
        if (total > MaxDisplayNameLength - 1 || space == std::u16string::npos) break;
        start = end + 1;
    }
    return FromU16(built);
}

void PlayFabAuthController::SetUserTitleDisplayName(const std::string& username, Callback callback) {
    // The fitted name is both sent and logged, so the log may show a shorter name than the caller
    // passed; the callback does not tell that it was cut.
    const std::string name = FitDisplayName(username);
    Answer("SetUserTitleDisplayName", Backend().SetDisplayName(name), {{"DisplayName", name}}, callback);
}

void PlayFabAuthController::SetUserAvatarUrl(const std::string& imageUrl, Callback callback) {
    Answer("SetUserAvatarUrl", Backend().SetAvatarUrl(imageUrl), {}, callback);
}

void PlayFabAuthController::SetAccountInfo(const std::string& username, const std::string& avatarUrl, Callback callback) {
    // Counts the two answers still due and joins their results; one failure makes the joined
    // result false.
    struct Pending {
        int left = 2;
        bool result = true;
    };
    // Shared because onAnswer is copied into each request's callback. With a counter held by value
    // each copy would go from 2 to 1 and the caller would never be answered.
    auto pending = std::make_shared<Pending>();
    const auto onAnswer = [pending, callback](bool success) {
        pending->result = pending->result && success;
        if (--pending->left > 0) return;
        GameLog::Log("PlayFabAuthController -> SetAccountInfo -> result = '{0}'", pending->result);
        if (callback) callback(pending->result);
    };
    // The avatar request is sent even when the name request has failed. The first answer brings
    // left to 1 and returns; the second brings it to 0 and reports.
    SetUserTitleDisplayName(username, onAnswer);
    SetUserAvatarUrl(avatarUrl, onAnswer);
}

}  // namespace Vantor::PlayFab
