#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "puzzle/EInventoryItem.h"
#include "services/EAdsPlacement.h"

namespace Vantor::Words {

class UIHintButton;
class UIShuffleButton;
class UIShowAdsButton;
class UISharingButton;
class UIWordsDictionaryButton;

// The side buttons of the gameplay screen: a round pressable face with an icon, a green badge with
// the owned count, a coin badge with the price, a padlock veil and a grey veil for "not now".
class UIHelpButtonPrefab {
public:
    static constexpr float Size = 150;

    struct Look {
        std::string name;
        std::string glyph;
        engine::Color color;
        engine::Vector2 position;
    };

    // The item buttons (next letter, letter select, letters of words, word hints).
    template <typename B>
    static B* BuildHint(engine::Transform* parent, const Look& look, EInventoryItem item);
    static UIShuffleButton* BuildShuffle(engine::Transform* parent, const Look& look);
    static UIShowAdsButton* BuildAds(engine::Transform* parent, const Look& look, EAdsPlacement placement);
    static UISharingButton* BuildSharing(engine::Transform* parent, const Look& look);
    static UIWordsDictionaryButton* BuildDictionary(engine::Transform* parent, const Look& look);
};

}  // namespace Vantor::Words
