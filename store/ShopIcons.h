#pragma once
// The store's pictures, drawn with shapes: coins and coin piles, item tiles with their glyphs, the
// ad-removal sign, and the palette of the store's windows.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor::Store {

class ShopIcons {
public:
    static constexpr engine::Color Gold = engine::Color::FromBytes(255, 196, 40);
    static constexpr engine::Color GoldRim = engine::Color::FromBytes(236, 150, 20);
    static constexpr engine::Color GoldShine = engine::Color::FromBytes(255, 232, 150);
    static constexpr engine::Color CardColor = engine::Color::FromBytes(255, 255, 255);
    static constexpr engine::Color CardEdge = engine::Color::FromBytes(240, 214, 178);
    static constexpr engine::Color PriceGreen = engine::Color::FromBytes(84, 180, 92);
    static constexpr engine::Color BadgeRed = engine::Color::FromBytes(232, 84, 72);
    static constexpr engine::Color HintBlue = engine::Color::FromBytes(72, 146, 240);
    static constexpr engine::Color WordGreen = engine::Color::FromBytes(60, 178, 120);

    // A shape that lets taps through.
    static engine::Image* Shape(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color, engine::Image::Shape shape, float radius = 0);
    // One coin: a gold disc, a darker inner rim and a shine.
    static void Coin(engine::Transform* parent, engine::Vector2 position, float size);
    // A pile that grows with the pack: level 1 is one coin, level 6 a wide heap.
    static void CoinPile(engine::Transform* parent, engine::Vector2 center, int level);
    // An item's picture: a coin for coins, the ad-removal sign for NO_ADS, else a tile with its glyph.
    static void ItemIcon(engine::Transform* parent, Words::EInventoryItem item, engine::Vector2 position, float size);
    // A red screen with "AD" crossed out.
    static void NoAdsSign(engine::Transform* parent, engine::Vector2 position, float height);
};

}  // namespace Vantor::Store
