#pragma once
// The narrative screen of a scene: it dims the screen, brings in a character item with its speech
// bubble, types the text page by page (pages split by "|"), advances on a tap anywhere, and
// hides the character again. It publishes NarrativeEnable and NarrativeDisable. A narrative that
// comes due while a finger is down (a word being traced) waits until the finger is lifted.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "meta/narratives/LocationNarrativeCharacterUI.h"
#include "meta/narratives/LocationNarrativeQuestionCharacterUI.h"

namespace Vantor::Narratives {

class UINarrativeScreen : public MonoBehaviourSingleton<UINarrativeScreen> {
public:
    using Callback = std::function<void()>;
    using AnswerCallback = std::function<void(ENarrativeAnswer)>;

    // Scene data.
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Image> _fadeImage;
    engine::Ref<engine::RectTransform> _runtimeRootNarratives;
    engine::Ref<engine::RectTransform> _safeAreaRootNarratives;
    engine::Ref<LocationNarrativeCharacterUI> _locationNarrativeCharacter;
    engine::Ref<LocationNarrativeQuestionCharacterUI> _locationNarrativeQuestionCharacter;
    std::map<ENarrativeType, std::string> _narrativesResources;
    std::map<ENarrativeType, std::string> _questionNarrativesResources;
    float _fadeTime = 0.5f;
    float _fadeValue = 0.8f;

    // The scene's screen, else a new one built as its own canvas root.
    static UINarrativeScreen* Instance();

    void ShowLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                               const std::string& localizedText, int locationIndex, bool sendEvent,
                               ENarrativeShowSide showSide, bool withFade, Callback callback);
    void ShowQuestionLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                                       const std::string& localizedText, int locationIndex,
                                       ELocalizationItem yesAnswer, ELocalizationItem noAnswer, bool sendEvent,
                                       ENarrativeShowSide showSide, bool withFade, AnswerCallback callback);
    // The pages of a message; `callback` runs when the last page is tapped past.
    void ShowNarrative(UINarrativeItem* narrative, const std::string& localizedText, bool sendEvent,
                       ENarrativeShowSide showSide, bool withFade, Callback callback);
    // A question (not split into pages); answered by its buttons, NO at once without an item.
    void ShowQuestionNarrative(UINarrativeQuestionCharacterItem* narrative, const std::string& localizedText,
                               bool sendEvent, ENarrativeShowSide showSide, bool withFade, AnswerCallback callback);

    // The type's dedicated item, loaded on first use; none when the type has none.
    UINarrativeItem* GetNarrative(ENarrativeType characterType);
    UINarrativeQuestionCharacterItem* GetQuestionNarrative(ENarrativeType characterType);

    void HideCurrentNarrativeItem(bool fadeOut, Callback callback);
    void Activate(bool sendEvent);
    void Deactivate(bool sendEvent);
    void HideNarrativeItem(bool sendEvent) { Deactivate(sendEvent); }

    UINarrativeItem* CurrentNarrativeItem() const { return _currentNarrativeItem.Get(); }
    bool IsOpen() const { return _gameObject && _gameObject->ActiveSelf(); }
    // A tap on the screen behind the bubble.
    void OnBackButtonClick();
    // Shows asked while a finger was down, waiting for its release.
    bool HasWaitingShows() const { return !_waitingShows.empty(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // After every Update of the frame the finger is lifted in (the drag's release is handled then).
    void LateUpdate() override;

private:
    void ShowPage(UINarrativeItem* narrative, const std::string& text, ENarrativeShowSide showSide, bool withFade,
                  Callback shown);
    void ActivateNarrative(UINarrativeItem* narrative, ENarrativeShowSide showSide, bool justUpdateText);
    void SetFadeButtonCallback(Callback next);
    void ClearFadeButtonCallback() { _tapStep = nullptr; }
    void FadeBackdrop(float alpha, Callback done);
    // True when the show was put off until the finger is lifted.
    bool WaitForRelease(std::function<void()> show);
    static bool PointerHeld();
    template <typename Item>
    Item* LoadItem(ENarrativeType type, std::map<ENarrativeType, engine::Ref<Item>>& loaded,
                   const std::map<ENarrativeType, std::string>& resources);

    std::map<ENarrativeType, engine::Ref<UINarrativeItem>> _narratives;
    std::map<ENarrativeType, engine::Ref<UINarrativeQuestionCharacterItem>> _questionNarratives;
    engine::Ref<UINarrativeItem> _currentNarrativeItem;
    engine::Tween _fadeTween;
    Callback _tapStep;
    std::vector<std::function<void()>> _waitingShows;
};

}  // namespace Vantor::Narratives
