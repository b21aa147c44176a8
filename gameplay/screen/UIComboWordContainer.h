/*
 * Declares the praise label that turns a streak number into a text and a colour. The two are
 * capped separately, the text by MaxComboWords and the colour by the length of the list.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/screen/UIComboWordView.h"

namespace Vantor::Words {

// Flashes a praise label for a streak of new words; text and colour grow with the streak.
class UIComboWordContainer : public UIComboWordView {
public:
    static constexpr const char* LocalizationKey = "Game_ComboWord_{0}";
    // Raising this needs a localized text for each added number.
    static constexpr int MaxComboWords = 5;

    // Nothing for a streak of 1 or less.
    void SetCombo(int value) override;
    engine::Color GetColor(int value) const;
    static std::string GetText(int value);
    void SetText(const std::string& text);
    void SetColor(engine::Color color);

    engine::GameObject* Label() const { return _mainGameObject.Get(); }
    engine::Text* WordText() const { return _wordText.Get(); }
    engine::Image* BackImage() const { return _backImage.Get(); }
    engine::CanvasGroup* LabelCanvasGroup() const { return _canvasGroup.Get(); }

    // The root and canvas group are required, as SetCombo does nothing without them; the text and
    // image may be null.
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::Text* wordText = nullptr;
        engine::Image* backImage = nullptr;
        // Ordered by streak, starting at 1, and must not be empty.
        std::vector<engine::Color> colors;
        // Where the drop starts, as an offset from the resting place {0, 0}.
        engine::Vector2 animPosition;
    };
    void Setup(const Parts& parts);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> _wordText;
    engine::Ref<engine::Image> _backImage;
    std::vector<engine::Color> _colors;
    engine::Vector2 _animPosition;
};

}  // namespace Vantor::Words
