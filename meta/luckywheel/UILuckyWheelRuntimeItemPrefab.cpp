/*
 * Draws the pictures for the wheel's dynamic sectors from plain shapes and registers a builder for
 * each under a path made from its type. A builder makes a root of fixed size, stacks shapes on it
 * from back to front and adds a runtime item component. The wheel finds the templates by the same
 * paths, and the sectors show copies of them.
 */
#include "meta/luckywheel/UILuckyWheelRuntimeItemPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "meta/luckywheel/LuckyWheelDrawing.h"
#include "meta/luckywheel/UILuckyWheelLetterItem.h"

namespace Vantor::Screens::LuckyWheel {

namespace {

using Type = ELuckyWheelItemType;

constexpr engine::Vector2 Box{UILuckyWheelRuntimeItemPrefab::Size, UILuckyWheelRuntimeItemPrefab::Size};

using Draw = LuckyWheelDrawing;

// The root alone is not a usable template: the builder has to add a UILuckyWheelRuntimeItem to it,
// or UILuckyWheelDynamicItem destroys its copy.
engine::GameObject* Root(engine::Transform* parent, Type type) {
    auto* root = engine::GameObject::CreateUI(ToString(type), parent);
    root->GetRectTransform()->SetSizeDelta({UILuckyWheelRuntimeItemPrefab::Size, UILuckyWheelRuntimeItemPrefab::Size});
    return root;
}

// A round badge with a white sign on it.
engine::GameObject* Badge(engine::Transform* parent, Type type, engine::Color color, const std::string& glyph) {
    engine::GameObject* root = Root(parent, type);
    const float size = UILuckyWheelRuntimeItemPrefab::Size;
    // The rim has the size of the face but lies 4 lower and is made first, so only a thin lower
    // edge of it shows.
    Draw::Shape(root->GetTransform(), "Rim", {0, -4}, {size, size}, Draw::Shade(color, 0.7f), engine::Image::Shape::Circle);
    Draw::Shape(root->GetTransform(), "Face", {0, 0}, {size, size}, color, engine::Image::Shape::Circle);
    Draw::Glyph(root->GetTransform(), glyph, Box, 72);
    root->AddComponent<UILuckyWheelRuntimeItem>();
    return root;
}

engine::GameObject* BuildEnergy(engine::Transform* parent) {
    return Badge(parent, Type::Energy, engine::Color::FromBytes(255, 128, 64), "\xE2\x9C\xAA");
}

engine::GameObject* BuildRespin(engine::Transform* parent) {
    return Badge(parent, Type::Respin, engine::Color::FromBytes(72, 166, 150), "\xE2\x86\xBB");
}

engine::GameObject* BuildLettersOfWords(engine::Transform* parent) {
    return Badge(parent, Type::LETTERS_OF_WORDS, engine::Color::FromBytes(72, 146, 240), "\xE2\x9C\xA6");
}

engine::GameObject* BuildWordSelect(engine::Transform* parent) {
    return Badge(parent, Type::WORD_SELECT, engine::Color::FromBytes(60, 178, 120), "\xE2\x98\x9E");
}

engine::GameObject* BuildLetterSelect(engine::Transform* parent) {
    engine::GameObject* root = Root(parent, Type::LETTER_SELECT);
    const float size = UILuckyWheelRuntimeItemPrefab::Size;
    const engine::Color tile = engine::Color::FromBytes(255, 248, 236);
    Draw::Shape(root->GetTransform(), "Rim", {0, -6}, {size - 10, size - 10}, engine::Color::FromBytes(200, 170, 130),
          engine::Image::Shape::RoundedRectangle, 24);
    Draw::Shape(root->GetTransform(), "Tile", {0, 0}, {size - 10, size - 10}, tile, engine::Image::Shape::RoundedRectangle, 24);
    engine::Text* letter = Draw::Glyph(root->GetTransform(), "", Box, 76);
    letter->SetColor(engine::Color::FromBytes(84, 52, 34));
    auto* item = root->AddComponent<UILuckyWheelLetterItem>();
    // `_text` has to be set before SetLetter, which would otherwise store the letter and show
    // nothing, as this item has no image.
    item->_text = letter;
    item->SetLetter(U'A');
    return root;
}

engine::GameObject* BuildChest(engine::Transform* parent) {
    engine::GameObject* root = Root(parent, Type::Chest);
    const auto wood = engine::Color::FromBytes(170, 100, 50);
    // The body spans y -53 to 17 and the lid 8 to 52, so they overlap by 9; the band, from 2 to
    // 14, covers the lid's lower edge.
    Draw::Shape(root->GetTransform(), "Body", {0, -18}, {116, 70}, wood, engine::Image::Shape::RoundedRectangle, 12);
    Draw::Shape(root->GetTransform(), "Lid", {0, 30}, {116, 44}, Draw::Shade(wood, 1.15f), engine::Image::Shape::RoundedRectangle, 18);
    Draw::Shape(root->GetTransform(), "Band", {0, 8}, {120, 12}, engine::Color::FromBytes(250, 196, 72), engine::Image::Shape::Rectangle);
    Draw::Shape(root->GetTransform(), "Lock", {0, 4}, {30, 36}, engine::Color::FromBytes(255, 220, 90), engine::Image::Shape::RoundedRectangle, 8);
    root->AddComponent<UILuckyWheelRuntimeItem>();
    return root;
}

}  // namespace

std::string UILuckyWheelRuntimeItemPrefab::Path(ELuckyWheelItemType type) { return "LuckyWheel/Items/" + ToString(type); }

void UILuckyWheelRuntimeItemPrefab::Register() {
    // A type added here also needs its path in the container's `_templatePaths`, which BuildWheel
    // fills from a list of its own.
    const std::pair<Type, engine::GameObject* (*)(engine::Transform*)> builders[] = {
        {Type::Energy, &BuildEnergy},         {Type::Respin, &BuildRespin},
        {Type::Chest, &BuildChest},           {Type::LETTER_SELECT, &BuildLetterSelect},
        {Type::LETTERS_OF_WORDS, &BuildLettersOfWords}, {Type::WORD_SELECT, &BuildWordSelect},
    };
    // UILuckyWheelScreenPrefab::Build calls this for each screen it makes; a path that is already
    // registered keeps its builder.
    for (const auto& [type, build] : builders)
        if (!engine::Prefabs::Has(Path(type))) engine::Prefabs::Register(Path(type), build);
}

}  // namespace Vantor::Screens::LuckyWheel
