// A link that opens the game, as the platform hands it over. A link of the game's form reads back
// only a type, a value and a text, each at most once and in the allowed characters; its query
// then goes to the game's link handler.
#include <cctype>

#include "FuzzWorld.h"
#include "sdk/links/GameLinkFormat.h"
#include "services/FirebaseDynamicLinksController.h"
#include "shell/links/DynamicLinksController.h"

using Vantor::Firebase::FirebaseDynamicLinksController;

namespace {

bool Allowed(char c, bool kind) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (!kind && (c == '-' || c == '.'));
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellow_fuzz::Fresh();
    const auto link = sdk::links::GameLinkFormat::Parse(pellow_fuzz::Text(data, size));
    if (!link) return 0;
    const auto query = FirebaseDynamicLinksController::ParseQueryString(link->query);
    bool type = false, value = false, text = false;
    for (const auto& [name, entry] : query.Entries()) {
        const std::string lower = Lower(name);
        bool* seen = lower == "type" ? &type : lower == "value" ? &value : lower == "text" ? &text : nullptr;
        pellow_fuzz::Check(seen != nullptr, "an accepted link carries the name", name);
        pellow_fuzz::Check(!*seen, "an accepted link repeats the name", name);
        *seen = true;
        pellow_fuzz::Check(entry.size() <= 64, "an accepted link carries a long value");
        for (char c : entry) pellow_fuzz::Check(Allowed(c, seen == &type), "an accepted link carries", entry);
    }
    pellow_fuzz::Check(type && !query.Get("type")->empty(), "an accepted link has no type");
    if (auto* handler = Vantor::DynamicLinksController::Instance()) handler->OnReceiveDynamicLink(query);
    return 0;
}
