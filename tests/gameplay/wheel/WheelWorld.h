#pragma once
// A test world with an overlay canvas the size of the screen, the letter wheel and its line at the
// screen's centre, wired as the hub wires them, and the game's sound manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/GameStateController.h"
#include "foundation/SoundManager.h"
#include "foundation/UnicodeText.h"
#include "gameplay/UISelectableLettersContainerPrefab.h"

namespace Vantor::Testing {

inline bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).Magnitude() < 0.01f; }

inline Words::LevelItemPtr LevelWithLetters(const std::u32string& letters) {
    auto level = std::make_shared<Words::LevelItem>();
    level->Letters.assign(letters.begin(), letters.end());
    level->Words = {letters};
    return level;
}

class WheelWorld : public engine::testing::World {
public:
    static constexpr engine::Vector2 Centre{540, 960};

    WheelWorld() {
        GameStateController::Instance().Initialize();
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        auto* canvasObject = engine::GameObject::CreateUI("Canvas");
        canvasObject->GetRectTransform()->SetSizeDelta({1080, 1920});
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        canvas = canvasObject->GetTransform();
        Step();
        ClearPlayedSounds();  // the manager's music
    }

    // The wheel of these letters, laid out and moved to its places; the line gets `lineCamera` as
    // the hub hands it the game camera.
    Words::UISelectableLettersContainer* MakeWheel(const std::u32string& letters, int radius = 206,
                                                   engine::Camera* lineCamera = nullptr) {
        wheel = Words::UISelectableLettersContainerPrefab::Build(canvas);
        wheel->SetRadius(radius);
        line = Words::UISelectableLettersContainerPrefab::Connection(wheel);
        wheel->Initialize(LevelWithLetters(letters));
        wheel->AnimateTable(nullptr);
        Advance(wheel->TimeShuffle());
        line->Initialize(LevelWithLetters(letters), lineCamera);
        for (Words::UISelectableLetterItem* item : wheel->LettersItems())
            item->onPointerEnterEvent.Add(line, &Words::LetterConnectionController::OnLetterPointerEnter);
        Step();
        ClearPlayedSounds();
        return wheel;
    }

    // The first wheel letter showing `letter`.
    Words::UISelectableLetterItem* Item(char32_t letter) const {
        for (Words::UISelectableLetterItem* item : wheel->LettersItems())
            if (item->Letter() == letter) return item;
        return nullptr;
    }

    // The screen point of a wheel letter's centre.
    engine::Vector2 At(char32_t letter) const {
        const engine::Vector3 p = Item(letter)->GetTransform()->Position();
        return {p.x, p.y};
    }

    std::vector<std::string> SoundNames() const {
        std::vector<std::string> names;
        for (const auto& sound : PlayedSounds()) names.push_back(sound.clip);
        return names;
    }

    engine::Transform* canvas = nullptr;
    Words::UISelectableLettersContainer* wheel = nullptr;
    Words::LetterConnectionController* line = nullptr;
};

}  // namespace Vantor::Testing
