/*
 * Draws the store's pictures from plain shapes and text labels. Shape is the common step: it makes
 * a panel, sets its form and turns off tap handling. Coin stacks five discs, CoinPile places
 * several coins, and ItemIcon picks between a coin, the ad-removal sign and a coloured tile. Sizes
 * and offsets are fractions of the requested size, except in CoinPile, which uses fixed tables per
 * level.
 */
#include "store/ShopIcons.h"

#include <algorithm>
#include <vector>

#include "foundation/ui/Palette.h"
#include "shell/ShellUI.h"

namespace Vantor::Store {

namespace {

using Screens::ShellUI;
using Words::EInventoryItem;
using engine::Color;
using engine::Vector2;

struct ItemLook {
    EInventoryItem item;
    const char* glyph;
    Color color;
};

// Glyph and tile colour per item. COINS and NO_ADS have no row because ItemIcon handles them
// before the search; the glyphs outside ASCII are written as UTF-8 bytes.
const ItemLook Looks[] = {
    {EInventoryItem::LETTER_NEXT, "A", ShopIcons::HintBlue},
    {EInventoryItem::LETTER_NEXT_ALL_CELLS, "AA", ShopIcons::HintBlue},
    {EInventoryItem::LETTER_RANDOM, "?", ShopIcons::HintBlue},
    {EInventoryItem::LETTER_RANDOM_ALL_CELLS, "??", ShopIcons::HintBlue},
    {EInventoryItem::LETTER_SELECT, "\xE2\x98\x9D", ShopIcons::HintBlue},
    {EInventoryItem::LETTERS_OF_WORDS, "\xE2\x9C\xA6", ShopIcons::HintBlue},
    {EInventoryItem::WORD_NEXT, "W", ShopIcons::WordGreen},
    {EInventoryItem::WORD_RANDOM, "\xE2\x9A\x82", ShopIcons::WordGreen},
    {EInventoryItem::WORD_SELECT, "\xE2\x98\x9E", ShopIcons::WordGreen},
    {EInventoryItem::DAILY_SPIN, "\xE2\x9C\xAA", Color::FromBytes(255, 128, 64)},
    {EInventoryItem::TOVIN_HINT, "\xE2\x98\xBA", Color::FromBytes(150, 110, 220)},
};

}  // namespace

engine::Image* ShopIcons::Shape(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                Color color, engine::Image::Shape shape, float radius) {
    engine::Image* image = ShellUI::Panel(parent, name, position, size, color, radius);
    image->SetShape(shape);
    // Without this the picture would take the tap meant for the button under it.
    image->SetRaycastTarget(false);
    return image;
}

void ShopIcons::Coin(engine::Transform* parent, Vector2 position, float size) {
    using S = engine::Image::Shape;
    engine::Image* coin = Shape(parent, "Coin", position, {size, size}, GoldRim, S::Circle);
    engine::Transform* t = coin->GetTransform();
    // For size 100 the rim is 100 wide and the face 92, moved by 4: the face meets the rim's edge
    // on one side and leaves 8 on the other, which gives the coin its thickness.
    Shape(t, "Face", {0, size * 0.04f}, {size * 0.92f, size * 0.92f}, Gold, S::Circle);
    Shape(t, "Inner", {0, size * 0.04f}, {size * 0.62f, size * 0.62f}, GoldRim, S::Circle);
    // With size 100 this disc is 54 inside one of 62, so a ring about 4 wide remains.
    Shape(t, "InnerFace", {0, size * 0.06f}, {size * 0.54f, size * 0.54f}, Gold, S::Circle);
    Shape(t, "Shine", {-size * 0.18f, size * 0.22f}, {size * 0.18f, size * 0.18f}, GoldShine, S::Circle);
}

void ShopIcons::CoinPile(engine::Transform* parent, Vector2 center, int level) {
    // Coin offsets from the centre, one list per level, before the spread is applied. This table,
    // `sizes` and `spreads` share one index, so a new level needs an entry in all three and a
    // higher clamp limit.
    static const std::vector<std::vector<Vector2>> piles = {
        {{0, 0}},
        {{-34, -10}, {34, 10}},
        {{-50, -20}, {50, -20}, {0, 30}},
        {{-70, -30}, {0, -30}, {70, -30}, {-35, 35}, {35, 35}},
        {{-90, -40}, {-30, -40}, {30, -40}, {90, -40}, {-60, 20}, {0, 20}, {60, 20}, {0, 75}},
        {{-110, -50}, {-55, -50}, {0, -50}, {55, -50}, {110, -50}, {-82, 5}, {-27, 5}, {27, 5}, {82, 5}, {-55, 58},
         {0, 58}, {55, 58}, {0, 105}},
    };
    static constexpr float sizes[] = {112, 104, 92, 84, 76, 70};
    // Coins shrink and move closer as their number grows, so the upper levels keep about the same
    // width: level 5 spans 2 * 90 * 0.65 + 76 = 193 and level 6 spans 2 * 110 * 0.55 + 70 = 191.
    static constexpr float spreads[] = {1, 1, 0.85f, 0.75f, 0.65f, 0.55f};
    // Levels outside the tables use the nearest end: 0 gives index 0 and 9 gives index 5.
    const size_t index = static_cast<size_t>(std::clamp(level, 1, 6) - 1);
    for (const Vector2& at : piles[index])
        Coin(parent, {center.x + at.x * spreads[index], center.y + at.y * spreads[index]}, sizes[index]);
}

void ShopIcons::NoAdsSign(engine::Transform* parent, Vector2 position, float height) {
    const float width = height * 1.36f;
    engine::Image* screen = Shape(parent, "NoAds", position, {width, height}, BadgeRed,
                                  engine::Image::Shape::RoundedRectangle, height * 0.18f);
    ShellUI::Label(screen->GetTransform(), "Ad", "AD", {0, 0}, {width, height}, static_cast<int>(height * 0.5f),
                   Color::White(), true);
    // A child of the screen, so it moves with the sign. At height 100 the screen is 136 wide and
    // the bar 170; turned by 35 degrees the bar still spans about 139 across.
    engine::Image* slash = Shape(screen->GetTransform(), "Slash", {0, 0}, {width * 1.25f, height * 0.15f},
                                 UI::Palette::Ink, engine::Image::Shape::RoundedRectangle, height * 0.07f);
    slash->GetTransform()->SetLocalEulerAngles({0, 0, 35});
}

void ShopIcons::ItemIcon(engine::Transform* parent, EInventoryItem item, Vector2 position, float size) {
    if (item == EInventoryItem::COINS) return Coin(parent, position, size);
    // The sign is wider than high: size 100 gives height 80 and width 108.8, a little over the
    // requested size.
    if (item == EInventoryItem::NO_ADS) return NoAdsSign(parent, position, size * 0.8f);
    const auto look = std::find_if(std::begin(Looks), std::end(Looks), [item](const ItemLook& l) { return l.item == item; });
    // An item without a row in Looks still gets a picture, a blue tile with "?".
    const Color color = look != std::end(Looks) ? look->color : HintBlue;
    engine::Image* tile = Shape(parent, "Tile", position, {size, size}, color, engine::Image::Shape::RoundedRectangle,
                                size * 0.25f);
    ShellUI::Label(tile->GetTransform(), "Glyph", look != std::end(Looks) ? look->glyph : "?", {0, 0}, {size, size},
                   static_cast<int>(size * 0.58f), Color::White(), true);
}

}  // namespace Vantor::Store
