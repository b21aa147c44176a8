/*
 * Finds sprites by name in atlases whose paths are read from JSON. Letters are first turned into a
 * sprite name, and narratives try the atlas of their location before the common one. Both lookups
 * end in GetSprite, which shares one cache across the atlases.
 */
#include "foundation/SpriteDataConfigs.h"

#include "foundation/UnicodeText.h"

namespace Vantor {

namespace {

// Cyrillic capitals that look like Latin ones share the Latin sprite, so U+0421 gives "C" and
// U+041D gives "H". Punctuation marks get spelled-out names.
const std::map<char32_t, std::string>& Letters() {
    static const std::map<char32_t, std::string> letters = {
        {U'\u0410', "A"}, {U'\u0412', "B"}, {U'\u0421', "C"}, {U'\u0415', "E"}, {U'\u041A', "K"},
        {U'\u041C', "M"}, {U'\u041D', "H"}, {U'\u041E', "O"}, {U'\u0420', "P"}, {U'\u0422', "T"},
        {U'\u0425', "X"}, {U'.', "_DOT"}, {U',', "_COMMA"}, {U'-', "_DASH"}, {U':', "_COLON"},
        {U'?', "_QUESTION"}, {U'!', "_EXCLAMATION"}, {U'\u00D1', "esp_N~"}, {U'\u0419', "rus_\u0418~"},
        {U'\u0401', "rus_\u0415~"},
    };
    return letters;
}

// A missing or non-object entry gives a default atlas and no error, so each atlas is optional.
ResourcesAtlas ReadAtlas(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_object()) return {};
    return ResourcesAtlas(found->value("atlasPath", std::string()));
}

}  // namespace

void from_json(const nlohmann::json& json, SpriteDataConfigs& configs) {
    configs._lettersAtlas = ReadAtlas(json, "lettersAtlas");
    configs._sweetsLettersAtlas = ReadAtlas(json, "sweetsLettersAtlas");
    configs._locationNarrativesAtlas = ReadAtlas(json, "locationNarrativesAtlas");
    configs._specialZooAtlas = ReadAtlas(json, "specialZooAtlas");
    const nlohmann::json locations = json.value("locationNarrativesAtlases", nlohmann::json::object());
    // The keys are location indices written as text, "12" for 12; std::stoi throws on a key that
    // doesn't start with a number.
    for (const auto& [key, atlas] : locations.items())
        configs._locationNarrativesAtlases[std::stoi(key)] = ResourcesAtlas(atlas.value("atlasPath", std::string()));
}

std::string SpriteDataConfigs::LetterSpriteName(char32_t letter) {
    const auto& letters = Letters();
    if (auto found = letters.find(letter); found != letters.end()) return found->second;
    return UnicodeText::ToUtf8(UnicodeText::ToUpper(letter));
}

std::shared_ptr<engine::Sprite> SpriteDataConfigs::GetLetterSprite(char32_t letter, bool sweetLetter) {
    return GetSprite(LetterSpriteName(letter), sweetLetter ? _sweetsLettersAtlas : _lettersAtlas);
}

std::shared_ptr<engine::Sprite> SpriteDataConfigs::GetLocationNarrativeSprite(std::string_view narrativeType,
                                                                             int locationIndex) {
    const std::string key(narrativeType);
    if (auto own = _locationNarrativesAtlases.find(locationIndex); own != _locationNarrativesAtlases.end())
        if (auto sprite = GetSprite(key, own->second)) return sprite;
    return GetSprite(key, _locationNarrativesAtlas);
}

std::shared_ptr<engine::Sprite> SpriteDataConfigs::GetSprite(const std::string& key, ResourcesAtlas& atlas) {
    // The atlas name is part of the key because the two letter atlases are asked for the same
    // letter names.
    const std::string cacheKey = atlas.Name() + key;
    if (auto cached = _cachedSprites.find(cacheKey); cached != _cachedSprites.end()) return cached->second;
    auto sprite = atlas.GetSprite(key);
    // A miss is not cached, so the atlas is asked again on the next call.
    if (sprite) _cachedSprites[cacheKey] = sprite;
    return sprite;
}

}  // namespace Vantor
