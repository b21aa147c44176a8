#pragma once
// A narrative item with a character that slides in from its side to the centre, its name, and a
// bubble placed and mirrored for the side.
#include "engine/ui/Image.h"
#include "meta/narratives/ENarrativeCharacter.h"
#include "meta/narratives/UINarrativeItem.h"

namespace Vantor::Narratives {

class UINarrativeCharacterItem : public UINarrativeItem {
public:
    // Scene data.
    ENarrativeCharacter _character = ENarrativeCharacter::Traveler;
    engine::Ref<engine::RectTransform> _characterTransform;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::RectTransform> _characterImageRectTransform;
    engine::Ref<engine::Image> _characterImage;
    engine::Vector2 _characterImageLeftPosition;
    engine::Vector2 _characterImageRightPosition;
    float _charMoveTime = 0.5f;

    ENarrativeShowSide ShowSide() const { return _showSide; }

    void Initialize(ENarrativeShowSide side, bool justUpdateText) override;

    virtual void SetCharacterPosition(ENarrativeShowSide side);
    // The translation of "Narrative_Name_<character>" (nothing for None).
    virtual void SetCharacterName(ENarrativeCharacter character);
    virtual void SetCharacterName(const std::string& text);
    virtual engine::Sequence DOAnchorPos(ENarrativeShowSide side, float time);
    virtual void SetAnchoredPosition(ENarrativeShowSide side);
    void ResetAnchoredPosition() { SetAnchoredPosition(ENarrativeShowSide::FROM_CENTER); }

protected:
    void ShowJustUpdateText(engine::Sequence& sequence) override;
    void ShowFull(engine::Sequence& sequence) override;
    void HideNarrative(engine::Sequence& sequence) override;
    // The location character's look: the narrative type's picture at its own size.
    void ApplyLocationCharacter(ENarrativeType narrativeType, ENarrativeCharacter character, int locationIndex);

    ENarrativeShowSide _showSide = ENarrativeShowSide::FROM_LEFT;
};

}  // namespace Vantor::Narratives
