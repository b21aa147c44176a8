#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/PoolManager.h"
#include "gameplay/wheel/UICurrentWordLetter.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The panel above the wheel that shows the word being dragged; it can shake and hide.
class UICurrentWordController : public MonoBehaviourSingleton<UICurrentWordController> {
public:
    using Callback = std::function<void()>;

    virtual void Initialize(const LevelItemPtr& level);
    // Shows the letters; the text changes only when their count differs from the shown one.
    virtual void UpdateWithCurrentWord(const std::vector<char32_t>& letters);
    virtual void Hide();
    virtual void Hide(float delay);
    // Tweens the panel's anchored position to (value, 0) with the ease; `callback` after it.
    virtual void Drag(float value, float time, engine::Ease ease, float amplitude, float period, Callback callback);

    bool IsShown() const;
    engine::Text* WordText() const { return _wordText.Get(); }
    engine::RectTransform* PanelRectTransform() const { return _rectTransform.Get(); }
    // The letter tiles in use, in word order.
    std::vector<UICurrentWordLetter*> LetterTiles() const;

    // Wiring, as the scene sets it. With a tile template the word also shows as letter tiles
    // under `tilesRoot`.
    void Setup(engine::GameObject* mainGameObject, engine::RectTransform* rectTransform, engine::Image* backImage,
               engine::Text* wordText);
    void SetLetterTiles(UICurrentWordLetter* letterTemplate, engine::Transform* tilesRoot);

protected:
    void OnDestroy() override;

private:
    void ShowTiles(const std::vector<char32_t>& letters);

    engine::Ref<engine::GameObject> _mainGameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::Text> _wordText;
    engine::Sequence _panelSequence;
    engine::Ref<UICurrentWordLetter> _letterTemplate;
    engine::Ref<engine::Transform> _tilesRoot;
    std::unique_ptr<PoolManager<UICurrentWordLetter>> _tilesPool;
};

}  // namespace Vantor::Words
