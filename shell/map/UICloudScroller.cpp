/*
 * Turns scroll movement into a vertical offset on the cloud material. Setup has to come before
 * Awake, which hands the raw image to the material it creates. Start puts the rest off until the
 * first frame has ended, then fits the picture and subscribes to the scroll view. From there
 * scroll changes go through SetProgress, which adds to one running offset.
 */
#include "shell/map/UICloudScroller.h"
#include <cmath>
#include "engine/render/Texture.h"

namespace Vantor::Screens::LevelsMap {

void UICloudScroller::Setup(const Parts& parts) {
    _rectTransform = parts.rectTransform;
    _rawImage = parts.rawImage;
    _scrollView = parts.scrollView;
    _speed = parts.speed;
    _limitY = parts.limitY;
    _active = parts.active;
}

int UICloudScroller::OffsetId() {
    static const int id = CloudMaterial::PropertyToID("_Offset");
    return id;
}

void UICloudScroller::Awake() { _material = std::make_unique<CloudMaterial>(_rawImage.Get()); }

void UICloudScroller::Start() { StartCoroutine(StartAfterFirstFrame()); }

engine::Routine UICloudScroller::StartAfterFirstFrame() {
    co_await engine::WaitForEndOfFrame();
    if (_rawImage && _rectTransform && _rawImage->GetTexture() && _rawImage->GetTexture()->Height() > 0) {
        engine::Rect uv = _rawImage->UvRect();
        // The height check above guards this division. A 1920-unit rect over a 3840-texel picture
        // gives 0.5, so half of the picture fills the layer.
        uv.height = _rectTransform->GetRect().height / static_cast<float>(_rawImage->GetTexture()->Height());
        _rawImage->SetUvRect(uv);
    }
    if (_active && _scrollView) {
        SetProgress(_scrollView->VerticalNormalizedPosition());
        _scrollView->onValueChanged.Add(this, &UICloudScroller::OnScrollValueChanged);
    }
}

void UICloudScroller::OnDestroy() {
    if (_scrollView) _scrollView->onValueChanged.Remove(this, &UICloudScroller::OnScrollValueChanged);
    if (_active && _material) _material->SetFloat(OffsetId(), 0);
}

void UICloudScroller::OnScrollValueChanged(engine::Vector2 value) {
    // Old minus new: going from 0.6 to 0.5 passes +0.1.
    SetProgress(_currentValue.y - value.y);
    _currentValue = value;
}

void UICloudScroller::SetProgress(float delta) {
    const float height = _scrollView && _scrollView->Content() ? _scrollView->Content()->GetRect().height : 0;
    // Without content the height is 0 and the offset stays put. With speed 0.5 / 1920 and content
    // 19200 high, a delta of 0.1 adds 0.5.
    float y = _currentY + height * delta * _speed;
    // Into [0, limit), also after a change of more than one limit either way.
    if (_limitY > 0) {
        y = std::fmod(y, _limitY);
        // fmod keeps the sign: with limit 7, -15 becomes -1 and then 6.
        if (y < 0) y += _limitY;
    }
    _currentY = y;
    if (_material) _material->SetFloat(OffsetId(), y);
}

}  // namespace Vantor::Screens::LevelsMap
