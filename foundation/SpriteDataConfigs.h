#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "foundation/ISingletonProjectConfigs.h"
#include "foundation/ResourcesAtlas.h"

namespace Vantor {

// Sprites of letters, narrative characters and food-mode items in atlases loaded by path.
class SpriteDataConfigs : public ISingletonProjectConfigs<SpriteDataConfigs> {
public:
    static constexpr int ORDER = 501;

    // The sprite name of a letter: the special-letter table, else the letter upper-cased.
    static std::string LetterSpriteName(char32_t letter);

    std::shared_ptr<engine::Sprite> GetLetterSprite(char32_t letter, bool sweetLetter);
    // By the narrative type's member name: the location's own atlas first, then the common one.
    std::shared_ptr<engine::Sprite> GetLocationNarrativeSprite(std::string_view narrativeType, int locationIndex);
    template <typename ENarrative>
        requires std::is_enum_v<ENarrative>
    std::shared_ptr<engine::Sprite> GetLocationNarrativeSprite(ENarrative narrativeType, int locationIndex) {
        return GetLocationNarrativeSprite(ToString(narrativeType), locationIndex);
    }
    // "<cell item id>_<animal>" and "Animal_<animal>" from the zoo atlas.
    template <typename ECellItem, typename EAnimal>
    std::shared_ptr<engine::Sprite> GetSpecialZooFoodSprite(ECellItem type, EAnimal animal) {
        return GetSprite(ToString(type) + "_" + ToString(animal), _specialZooAtlas);
    }
    template <typename EAnimal>
    std::shared_ptr<engine::Sprite> GetSpecialZooAnimalSprite(EAnimal animal) {
        return GetSprite("Animal_" + ToString(animal), _specialZooAtlas);
    }

    // A cached sprite by atlas name and key; found sprites are cached.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& key, ResourcesAtlas& atlas);

    friend void from_json(const nlohmann::json& json, SpriteDataConfigs& configs);

private:
    ResourcesAtlas _lettersAtlas;
    ResourcesAtlas _sweetsLettersAtlas;
    ResourcesAtlas _locationNarrativesAtlas;
    std::map<int, ResourcesAtlas> _locationNarrativesAtlases;
    ResourcesAtlas _specialZooAtlas;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _cachedSprites;
};

}  // namespace Vantor
