#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/ui/UISceneLoadingItem.h"

namespace Vantor::UI {

// The curtain over a scene switch: its pieces slide in (1 s) over a fading canvas group and out again.
class UISceneLoadingScreen : public MonoBehaviourSingleton<UISceneLoadingScreen> {
public:
    static constexpr float MoveTime = 1.0f;

    void Setup(engine::GameObject* root, engine::Canvas* canvas, engine::CanvasGroup* canvasGroup,
               std::vector<UISceneLoadingItem*> items);

    void Show();
    void Hide();
    void ShowAnimated(std::function<void()> callback);
    void HideAnimated(float delay, std::function<void()> callback);
    void ShowHideAnimated(float duration, std::function<void()> showCallback, std::function<void()> hideCallback);

    void ShowItems();
    void HideItems();
    void ShowItems(engine::Sequence& sequence, float delay, float duration);
    void HideItems(engine::Sequence& sequence, float delay, float duration);


protected:
    void Awake() override;

private:
    void StartSequence();
    void InsertFade(float delay, float alpha);
    void Close();  // root off and canvas off after an opening

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<UISceneLoadingItem>> _items;
    engine::Sequence _sequence;
};

}  // namespace Vantor::UI
