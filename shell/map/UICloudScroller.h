/*
 * Holds the state of a cloud layer that follows a scroll view. Setup copies Parts into the fields,
 * the lifecycle methods create the material and the subscription, and SetProgress adds movement to
 * _currentY. Scene objects are held through Ref, while the material is owned here.
 */
#pragma once
#include <memory>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "shell/map/CloudMaterial.h"

namespace Vantor::Screens::LevelsMap {

// The cloud layer over the map: slides a tiled cloud picture as the map scrolls.
class UICloudScroller : public engine::Behaviour {
public:
    struct Parts {
        engine::RectTransform* rectTransform = nullptr;
        engine::RawImage* rawImage = nullptr;
        engine::ScrollRect* scrollView = nullptr;
        float speed = 1;
        // Length after which the offset starts again from zero; zero or less turns the wrapping
        // off.
        float limitY = 7;
        bool active = true;
    };
    void Setup(const Parts& parts);

    static int OffsetId();

    void SetProgress(float delta);
    float CurrentY() const { return _currentY; }
    // Null until Awake has run.
    const CloudMaterial* Material() const { return _material.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartAfterFirstFrame();
    void OnScrollValueChanged(engine::Vector2 value);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<engine::ScrollRect> _scrollView;
    float _speed = 1;
    float _limitY = 7;
    bool _active = true;
    // Scroll position of the last event, from which the next delta is measured.
    engine::Vector2 _currentValue;
    float _currentY = 0;
    std::unique_ptr<CloudMaterial> _material;
};

}  // namespace Vantor::Screens::LevelsMap
