/*
 * Moves, resizes, fades and flies an item that may pass between canvases drawn by different
 * cameras. SetParent and FlyTo first convert a world position for the other canvas and give up the
 * move when that fails. Both kinds of flight go through StartFlight. Fades and flights run in
 * separate sequences, so an item can fade while it flies, and starting a new one first kills the
 * earlier one of its kind.
 */
#include "gameplay/BaseLetterCellItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Vantor::Words {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kJumpPower = 0.1f;

engine::Canvas* CanvasOf(engine::Transform* transform) {
    return transform->GetGameObject()->GetComponentInParent<engine::Canvas>();
}

}  // namespace

void BaseLetterCellItem::Setup(engine::CanvasGroup* canvasGroup, ECellItemId specialItemId) {
    _canvasGroup = canvasGroup;
    _specialItemId = specialItemId;
}

bool BaseLetterCellItem::TryGetPositionForTargetTransform(engine::Transform* positionTransform,
                                                          engine::Transform* targetTransform,
                                                          engine::Vector3& position) {
    if (!positionTransform || !targetTransform) {
        position = engine::Vector3::Zero();
        return false;
    }
    // Written before the canvases are looked up, so a false answer for a missing canvas still
    // leaves the unconverted world position here.
    position = positionTransform->Position();
    engine::Canvas* from = CanvasOf(positionTransform);
    engine::Canvas* to = CanvasOf(targetTransform);
    if (!from || !to) return false;
    engine::Canvas* fromRoot = from->RootCanvas();
    engine::Canvas* toRoot = to->RootCanvas();
    // When the roots match or a camera is missing, the world position is used as it is and still
    // counts as a success.
    if (fromRoot != toRoot && fromRoot->WorldCamera() && toRoot->WorldCamera()) {
        const engine::Vector3 screen = fromRoot->WorldCamera()->WorldToScreenPoint(position);
        position = toRoot->WorldCamera()->ScreenToWorldPoint(screen);
    }
    return true;
}

void BaseLetterCellItem::SetParent(engine::RectTransform* parent, bool withSize) {
    engine::Vector3 position;
    // Converted before the move, because the source canvas is found through the current parent.
    if (!TryGetPositionForTargetTransform(GetTransform(), parent, position)) return;
    GetTransform()->SetParent(parent, true);
    GetTransform()->SetPosition(position);
    ResetSize(withSize);
}

void BaseLetterCellItem::ResetSize(bool fit) {
    engine::RectTransform* rect = ItemRect();
    if (fit) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
        return;
    }
    // Both are read before the anchors change, since they depend on them. An item stretched to 100
    // by 80 by ResetSize(true) has a size delta of 0, 0; with its anchors at one point it needs a
    // delta of 100, 80 to keep that size.
    const engine::Vector2 size = rect->GetRect().Size();
    const engine::Vector3 position = rect->Position();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetLocalScale(engine::Vector3::One());
    rect->SetPosition(position);
    engine::Vector3 local = rect->LocalPosition();
    // Puts the item in its parent's plane, as restoring the world position can leave a depth
    // offset.
    local.z = 0;
    rect->SetLocalPosition(local);
}

void BaseLetterCellItem::Show(bool animated) {
    _canvasSequence.Kill(false);
    GetGameObject()->SetActive(true);
    if (!_canvasGroup) return;
    if (!animated) {
        _canvasGroup->SetAlpha(1.0f);
        return;
    }
    _canvasGroup->SetAlpha(0.0f);
    _canvasSequence = engine::Sequence::Create().Append(engine::UITweens::Fade(_canvasGroup.Get(), 1.0f, kFadeTime));
    _canvasSequence.SetTarget(this);
}

void BaseLetterCellItem::Hide(bool animated, Callback callback) {
    _canvasSequence.Kill(false);
    // With nothing to fade, or no fade wanted, the item turns off at once and the callback runs
    // before Hide returns.
    if (!animated || !_canvasGroup || _canvasGroup->Alpha() <= 0.0f) {
        GetGameObject()->SetActive(false);
        if (callback) callback(this);
        return;
    }
    // The item may be destroyed before the fade ends; the callback is then skipped.
    engine::Ref<BaseLetterCellItem> self = this;
    _canvasSequence = engine::Sequence::Create()
                          .Append(engine::UITweens::Fade(_canvasGroup.Get(), 0.0f, kFadeTime))
                          .AppendCallback([self, callback = std::move(callback)] {
                              if (!self) return;
                              self->GetGameObject()->SetActive(false);
                              if (callback) callback(self.Get());
                          });
    _canvasSequence.SetTarget(this);
}

void BaseLetterCellItem::StartFlight(engine::Sequence flight, Callback callback) {
    _flySequence.Kill(false);
    BeforeFly();
    engine::Ref<BaseLetterCellItem> self = this;
    flight.SetEase(engine::Ease::InOutSine);
    _flySequence = engine::Sequence::Create().Append(flight).AppendCallback([self, callback = std::move(callback)] {
        if (!self) return;
        self->AfterFly();
        if (callback) callback(self.Get());
    });
    _flySequence.SetTarget(this);
}

void BaseLetterCellItem::FlyTo(engine::Transform* targetTransform, float time, Callback callback) {
    engine::Vector3 target;
    // The arguments are swapped against SetParent: here the target's position is wanted in the
    // item's canvas. On failure neither BeforeFly nor AfterFly runs.
    if (!TryGetPositionForTargetTransform(targetTransform, GetTransform(), target)) {
        if (callback) callback(this);
        return;
    }
    const engine::Vector3 own = GetTransform()->Position();
    FaceTarget(target.x >= own.x);
    // Keeps the item's own depth, so the jump stays in its plane.
    target.z = own.z;
    StartFlight(engine::Tweens::Jump(GetTransform(), target, kJumpPower, 1, time), std::move(callback));
}

void BaseLetterCellItem::FlyToLocal(engine::Vector3 targetPosition, float time, Callback callback) {
    // A local target is compared with the local position, so this flight needs no canvas and no
    // conversion.
    FaceTarget(targetPosition.x >= GetTransform()->LocalPosition().x);
    StartFlight(engine::Tweens::LocalJump(GetTransform(), targetPosition, kJumpPower, 1, time), std::move(callback));
}

}  // namespace Vantor::Words
