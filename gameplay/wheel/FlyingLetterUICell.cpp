/*
 * Flies one letter from a start to a target and reports back when it has arrived. The Initialize
 * that takes a source rectangle scales the cell to match that rectangle and then calls the one
 * that takes a position, which sets the letter and builds the flight. During the flight the scale
 * returns to 1, so the letter starts at its source's size and lands at its own. Setup supplies the
 * parts, and _sequence holds the current flight.
 */
#include "gameplay/wheel/FlyingLetterUICell.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/SpriteDataConfigs.h"
#include "foundation/UnicodeText.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

namespace {

// The rectangle's size measured in `space`'s local units.
engine::Vector2 SizeIn(const engine::RectTransform* rect, const engine::Transform* space) {
    // Corners 0 and 2 are opposite ones, so their difference gives both width and height.
    const auto corners = rect->GetWorldCorners();
    engine::Vector3 bl = corners[0], tr = corners[2];
    if (space) {
        // Converting the corners takes out the scale of `space`: a world width of 2 under a scale
        // of 0.5 becomes 4. With a null `space` the result stays in world units.
        bl = space->InverseTransformPoint(bl);
        tr = space->InverseTransformPoint(tr);
    }
    // A mirrored rectangle would give negative differences, hence the absolute values.
    return {std::abs(tr.x - bl.x), std::abs(tr.y - bl.y)};
}

}  // namespace

engine::Vector3 FlyingLetterUICell::WorldPosition() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->Position() : GetTransform()->Position();
}

void FlyingLetterUICell::Initialize(char32_t letter, bool isSweet, engine::RectTransform* from,
                                    engine::Vector3 moveTo, float timeToFly, bool useDuplicateForSizeDetect,
                                    FinishCallback finishCallback) {
    engine::RectTransform* own = _rectTransform ? _rectTransform.Get() : GetRectTransform();
    engine::RectTransform* image = _imageRectTransform ? _imageRectTransform.Get() : own;
    // Without a source nothing starts and `finishCallback` is not called.
    if (!from || !own || !image) return;
    engine::Vector2 size;
    if (useDuplicateForSizeDetect) {
        // The cell's local scale applies inside its parent, so the source is measured in the
        // parent's units. This takes in the scales of all the source's ancestors.
        size = SizeIn(from, own->Parent());
    } else {
        const engine::Rect rect = from->GetRect();
        // The cheaper measure counts only the source's own scale, so it fits when source and cell
        // sit under equally scaled parents.
        size = {from->LocalScale().x * rect.width, from->LocalScale().y * rect.height};
    }
    const engine::Rect imageRect = image->GetRect();
    // Guards the division: an image without a size leaves the cell's scale as it was. Otherwise a
    // source of 120 by 120 and an image of 80 by 80 give a starting scale of 1.5.
    if (imageRect.width > 0 && imageRect.height > 0)
        own->SetLocalScale({size.x / imageRect.width, size.y / imageRect.height, 1});
    // Called after the scale is set, because the flight animates from the current scale to 1.
    Initialize(letter, isSweet, from->Position(), moveTo, timeToFly, std::move(finishCallback));
}

void FlyingLetterUICell::Initialize(char32_t letter, bool isSweet, engine::Vector3 worldPosition,
                                    engine::Vector3 moveTo, float timeToFly, FinishCallback finishCallback) {
    // A reused cell may still be flying; two sequences would pull it in different directions.
    UI::SequenceExtensions::SafeKill(_sequence);
    SetLetter(letter, isSweet);
    engine::Transform* transform = GetTransform();
    // The cell keeps its own z at the start and the end, so the flight doesn't change its depth;
    // the z of both given positions is ignored.
    const float depth = transform->Position().z;
    transform->SetPosition({worldPosition.x, worldPosition.y, depth});
    _sequence = engine::Sequence::Create().SetTarget(this);
    _sequence.Append(engine::Tweens::Move(transform, {moveTo.x, moveTo.y, depth}, timeToFly).SetEase(_moveEase));
    // Joined to the move, so both end together after `timeToFly`.
    _sequence.Join(engine::Tweens::Scale(transform, 1.0f, timeToFly));
    // The letter rests at the target before the callback: a flight of 0.5 and a _timeAnimation of
    // 0.2 report after 0.7.
    _sequence.AppendInterval(_timeAnimation);
    _sequence.AppendCallback([this, finishCallback = std::move(finishCallback)] {
        // Passes the cell itself, so one callback can serve several letters in flight.
        if (finishCallback) finishCallback(this);
    });
}

void FlyingLetterUICell::SetLetter(char32_t letter, bool isSweet) {
    engine::Image* image = _letterImage.Get();
    engine::Text* text = _letterText.Get();
    // Sweet letters prefer the sprite and plain ones the text; each falls back to the other when
    // its part is missing. The part not chosen keeps its old content.
    if (image && (isSweet || !text)) {
        SpriteDataConfigs* sprites = SpriteDataConfigs::Instance();
        image->SetSprite(sprites ? sprites->GetLetterSprite(letter, isSweet) : nullptr);
    } else if (text) {
        text->SetText(UnicodeText::ToUtf8(letter));
    }
}

void FlyingLetterUICell::Setup(engine::RectTransform* rectTransform, engine::RectTransform* imageRectTransform,
                               engine::Image* letterImage, engine::Text* letterText) {
    _rectTransform = rectTransform;
    _imageRectTransform = imageRectTransform;
    _letterImage = letterImage;
    _letterText = letterText;
}

// The sequence's callback uses `this`, so it must not outlive the cell.
void FlyingLetterUICell::OnDestroy() { UI::SequenceExtensions::SafeKill(_sequence); }

}  // namespace Vantor::Words
