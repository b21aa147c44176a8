/*
 * Adds a sliding character to the typing bubble by tweening the anchors of its rectangle.
 * Initialize stores the side and places the picture, bubble and name for it. A full show then
 * starts the rectangle off screen on that side, slides it to the centre and grows the bubble
 * before the text types, and a hide shrinks the bubble and slides back to the stored side. When
 * just the text is updated, the placement is kept and the character stays at the centre.
 */
#include "meta/narratives/UINarrativeCharacterItem.h"

#include "engine/tween/Tweens.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SpriteDataConfigs.h"

namespace Vantor::Narratives {

namespace {

// The character rectangle's anchors for a side: one screen width off to the left or right, or
// over the whole parent.
std::pair<engine::Vector2, engine::Vector2> SideAnchors(ENarrativeShowSide side) {
    // The parent spans 0 to 1 on each axis, so x from -1 to 0 ends at its left edge and x from 1
    // to 2 begins at its right edge.
    switch (side) {
        case ENarrativeShowSide::FROM_LEFT: return {{-1, 0}, {0, 1}};
        case ENarrativeShowSide::FROM_RIGHT: return {{1, 0}, {2, 1}};
        default: return {{0, 0}, {1, 1}};
    }
}

}  // namespace

void UINarrativeCharacterItem::Initialize(ENarrativeShowSide side, bool justUpdateText) {
    UINarrativeItem::Initialize(side, justUpdateText);
    // Stored even for a text update, because the hide slides out to this side.
    _showSide = side;
    if (justUpdateText) return;
    SetCharacterPosition(side);
    SetCharacterName(_character);
}

void UINarrativeCharacterItem::SetAnchoredPosition(ENarrativeShowSide side) {
    if (!_characterTransform) return;
    const auto [min, max] = SideAnchors(side);
    _characterTransform->SetAnchorMin(min);
    _characterTransform->SetAnchorMax(max);
}

engine::Sequence UINarrativeCharacterItem::DOAnchorPos(ENarrativeShowSide side, float time) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!_characterTransform) return sequence;
    const auto [min, max] = SideAnchors(side);
    engine::Tween toMin = engine::Tweens::AnchorMin(_characterTransform.Get(), min, time);
    engine::Tween toMax = engine::Tweens::AnchorMax(_characterTransform.Get(), max, time);
    // Both anchors use the same time and ease, so the rectangle keeps its width on the way; the
    // elastic ease is just for the move to the centre, and the way out keeps the default.
    if (side == ENarrativeShowSide::FROM_CENTER) {
        toMin.SetEase(engine::Ease::OutElastic, 1.7f, 1.5f);
        toMax.SetEase(engine::Ease::OutElastic, 1.7f, 1.5f);
    }
    sequence.Append(toMin).Join(toMax);
    return sequence;
}

void UINarrativeCharacterItem::SetCharacterPosition(ENarrativeShowSide side) {
    SetAnchoredPosition(side);
    if (!_characterImageRectTransform && _characterImage) _characterImageRectTransform = _characterImage->GetRectTransform();
    // Only FROM_LEFT counts as left; FROM_CENTER takes the right positions and the mirrored scale.
    const bool left = side == ENarrativeShowSide::FROM_LEFT;
    const engine::Vector3 mirror = left ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1};
    if (_characterImageRectTransform) {
        _characterImageRectTransform->SetAnchoredPosition(left ? _characterImageLeftPosition
                                                               : _characterImageRightPosition);
        _characterImageRectTransform->SetLocalScale(mirror);
    }
    if (_bubbleTransform && _bubbleImageTransform) {
        _bubbleImageTransform->SetLocalScale(mirror);
        _bubbleTransform->SetPivot(left ? _bubbleTransformLeftPivot : _bubbleTransformRightPivot);
        _bubbleTransform->SetAnchoredPosition(left ? _bubbleTransformLeftPosition : _bubbleTransformRightPosition);
    }
}

void UINarrativeCharacterItem::SetCharacterName(ENarrativeCharacter character) {
    if (character == ENarrativeCharacter::None) return;
    SetCharacterName(LocalizationManager::GetLocalization("Narrative_Name_" + Vantor::Narratives::ToString(character)));
}

void UINarrativeCharacterItem::SetCharacterName(const std::string& text) {
    if (_nameText) _nameText->SetText(text);
}

void UINarrativeCharacterItem::ShowJustUpdateText(engine::Sequence& sequence) {
    ResetAnchoredPosition();
    UINarrativeItem::ShowJustUpdateText(sequence);
}

void UINarrativeCharacterItem::ShowFull(engine::Sequence& sequence) {
    // The start place and the zero bubble scale are set at once, not as steps of the sequence, so
    // the slide begins off screen.
    SetAnchoredPosition(_showSide);
    SetHideBubbleScale();
    sequence.Append(DOAnchorPos(ENarrativeShowSide::FROM_CENTER, _charMoveTime));
    sequence.Append(DOBubbleScale(1, _bubbleScaleTime));
}

void UINarrativeCharacterItem::HideNarrative(engine::Sequence& sequence) {
    // The base appends the bubble's shrink first, so the character starts to slide when the bubble
    // is gone.
    UINarrativeItem::HideNarrative(sequence);
    sequence.Append(DOAnchorPos(_showSide, _charMoveTime));
}

void UINarrativeCharacterItem::ApplyLocationCharacter(ENarrativeType narrativeType, ENarrativeCharacter character,
                                                      int locationIndex) {
    // Type and character are stored before the picture is looked up, so the analytics id follows
    // them even when no picture is found and the old one stays.
    _characterType = narrativeType;
    _character = character;
    SpriteDataConfigs* sprites = SpriteDataConfigs::Instance();
    auto sprite = sprites ? sprites->GetLocationNarrativeSprite(narrativeType, locationIndex) : nullptr;
    if (!_characterImage || !sprite) return;
    _characterImage->SetSprite(sprite);
    _characterImage->SetNativeSize();
}

}  // namespace Vantor::Narratives
