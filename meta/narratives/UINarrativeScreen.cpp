/*
 * Shows narratives over a dimmed backdrop and steps through their pages as the player taps. The
 * location calls pick a dedicated or generic item and pass it to ShowNarrative or
 * ShowQuestionNarrative, which switch the screen on and let ShowPage change items, fade the
 * backdrop and start the text. Two fields link these steps: _currentNarrativeItem tells a text
 * update from a new entrance, and _tapStep holds what the next tap does. A show requested while a
 * pointer is down waits until LateUpdate sees it released. The last page doesn't switch the screen
 * off; that takes a call to Deactivate.
 */
#include "meta/narratives/UINarrativeScreen.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Input.h"
#include "engine/ui/UITweens.h"
#include "foundation/GameEventsManager.h"
#include "foundation/UnicodeText.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/narratives/UINarrativeScreenPrefab.h"

namespace Vantor::Narratives {

namespace {

// From this alpha on the backdrop counts as dark already, and a page starts without another fade.
constexpr float kFullDimAlpha = 0.95f;

// Splits at each bar and keeps empty parts: "a||b" gives "a", "" and "b". The result has at least
// one page, even for an empty text, so callers may use front() unchecked.
std::vector<std::string> SplitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', start)) {
        pages.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pages.push_back(text.substr(start));
    return pages;
}

}  // namespace

// Returns the existing screen or builds one on demand. While the engine stops it builds nothing
// and may return null, so callers have to test the result.
UINarrativeScreen* UINarrativeScreen::Instance() {
    if (UINarrativeScreen* screen = MonoBehaviourSingleton<UINarrativeScreen>::Instance()) return screen;
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UINarrativeScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UINarrativeScreen>() : nullptr;
}

void UINarrativeScreen::Awake() {
    MonoBehaviourSingleton<UINarrativeScreen>::Awake();
    // An object that isn't the singleton's instance stops here and sets nothing up.
    if (!IsInstance()) return;
    _narratives.clear();
    _questionNarratives.clear();
    // The screen starts hidden, and no NarrativeDisable is logged because nothing has been shown
    // yet.
    Deactivate(false);
}

void UINarrativeScreen::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_fadeTween);
    MonoBehaviourSingleton<UINarrativeScreen>::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// Screen states

void UINarrativeScreen::Activate(bool sendEvent) {
    if (_canvas) _canvas->SetEnabled(true);
    if (_gameObject) _gameObject->SetActive(true);
    if (sendEvent) GameEventsManager::LogActionHandler(EGameAction::NarrativeEnable);
}

void UINarrativeScreen::Deactivate(bool sendEvent) {
    if (_gameObject) _gameObject->SetActive(false);
    if (_canvas) _canvas->SetEnabled(false);
    // The fade is stopped before the alpha is reset; a running tween would write its own value
    // over the 0. The next dimmed show therefore fades in from clear.
    UI::SequenceExtensions::SafeKill(_fadeTween);
    if (_fadeImage) _fadeImage->SetAlpha(0);
    if (sendEvent) GameEventsManager::LogActionHandler(EGameAction::NarrativeDisable);
}

void UINarrativeScreen::FadeBackdrop(float alpha, Callback done) {
    UI::SequenceExtensions::SafeKill(_fadeTween);
    // Without a backdrop image the next step runs at once, so a chain of steps goes on just as it
    // would after a fade.
    if (!_fadeImage) {
        if (done) done();
        return;
    }
    _fadeTween = engine::UITweens::Fade(_fadeImage.Get(), alpha, _fadeTime);
    if (done) _fadeTween.OnComplete(std::move(done));
}

// ---------------------------------------------------------------------------------------------
// Items

template <typename Item>
Item* UINarrativeScreen::LoadItem(ENarrativeType type, std::map<ENarrativeType, engine::Ref<Item>>& loaded,
                                  const std::map<ENarrativeType, std::string>& resources) {
    // A made item is kept and reused for its type; an entry whose reference is empty is passed
    // over and the item is made again.
    if (const auto found = loaded.find(type); found != loaded.end() && found->second) return found->second.Get();
    const auto path = resources.find(type);
    // Null here is a normal result: the location calls then fall back to the generic character.
    if (path == resources.end() || !engine::Prefabs::Has(path->second)) return nullptr;
    engine::GameObject* made = engine::Prefabs::Instantiate(path->second, _runtimeRootNarratives.Get());
    Item* item = made ? made->GetComponent<Item>() : nullptr;
    // A prefab without the expected component is destroyed again, so no stray object stays under
    // the root.
    if (!item) {
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    if (item->UseSafeArea() && _safeAreaRootNarratives) made->GetTransform()->SetParent(_safeAreaRootNarratives.Get(), false);
    loaded[type] = item;
    return item;
}

UINarrativeItem* UINarrativeScreen::GetNarrative(ENarrativeType characterType) {
    return LoadItem(characterType, _narratives, _narrativesResources);
}

UINarrativeQuestionCharacterItem* UINarrativeScreen::GetQuestionNarrative(ENarrativeType characterType) {
    return LoadItem(characterType, _questionNarratives, _questionNarrativesResources);
}

// ---------------------------------------------------------------------------------------------
// Shows

bool UINarrativeScreen::PointerHeld() {
    return engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0;
}

bool UINarrativeScreen::WaitForRelease(std::function<void()> show) {
    // True means that the show has been queued and the caller has to return at once. The queued
    // function calls the same method with the same arguments later, when the press that was down
    // at the request has ended.
    if (!PointerHeld()) return false;
    _waitingShows.push_back(std::move(show));
    return true;
}

void UINarrativeScreen::LateUpdate() {
    if (_waitingShows.empty() || PointerHeld()) return;
    // The list is moved out before the loop because a show may queue another one, which would
    // otherwise change the vector while it is being walked. Such a show waits for a later
    // LateUpdate.
    std::vector<std::function<void()>> shows = std::move(_waitingShows);
    _waitingShows.clear();
    for (const auto& show : shows) show();
}

void UINarrativeScreen::ShowLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                                              const std::string& localizedText, int locationIndex, bool sendEvent,
                                              ENarrativeShowSide showSide, bool withFade, Callback callback) {
    // Frames may pass before the queued call runs, so it holds copies of the arguments and a
    // reference to the screen that is tested first.
    if (WaitForRelease([self = engine::Ref<UINarrativeScreen>(this), characterType, character, localizedText,
                        locationIndex, sendEvent, showSide, withFade, callback] {
            if (self)
                self->ShowLocationNarrative(characterType, character, localizedText, locationIndex, sendEvent,
                                            showSide, withFade, callback);
        }))
        return;
    UINarrativeItem* item = GetNarrative(characterType);
    if (!item) item = _locationNarrativeCharacter.Get();
    engine::Ref<UINarrativeScreen> self = this;
    engine::Ref<UINarrativeItem> target = item;
    auto show = [self, target, characterType, character, localizedText, locationIndex, sendEvent, showSide, withFade,
                 callback] {
        if (!self) return;
        // The generic item serves many narrative types, so it takes its type, character and
        // picture right before the show; a dedicated item keeps its scene data.
        if (target && target.Get() == self->_locationNarrativeCharacter.Get())
            self->_locationNarrativeCharacter->SetCharacter(characterType, character, locationIndex);
        self->ShowNarrative(target.Get(), localizedText, sendEvent, showSide, withFade, callback);
    };
    // An item that is already current leaves first, and its new look is applied once it is gone,
    // so the picture doesn't change in view. The hide also clears _currentNarrativeItem, which
    // makes ShowPage play a full entrance instead of a text update.
    if (item && item == _currentNarrativeItem.Get())
        HideCurrentNarrativeItem(false, show);
    else
        show();
}

void UINarrativeScreen::ShowQuestionLocationNarrative(ENarrativeType characterType, ENarrativeCharacter character,
                                                      const std::string& localizedText, int locationIndex,
                                                      ELocalizationItem yesAnswer, ELocalizationItem noAnswer,
                                                      bool sendEvent, ENarrativeShowSide showSide, bool withFade,
                                                      AnswerCallback callback) {
    if (WaitForRelease([self = engine::Ref<UINarrativeScreen>(this), characterType, character, localizedText,
                        locationIndex, yesAnswer, noAnswer, sendEvent, showSide, withFade, callback] {
            if (self)
                self->ShowQuestionLocationNarrative(characterType, character, localizedText, locationIndex, yesAnswer,
                                                    noAnswer, sendEvent, showSide, withFade, callback);
        }))
        return;
    UINarrativeQuestionCharacterItem* item = GetQuestionNarrative(characterType);
    if (!item) item = _locationNarrativeQuestionCharacter.Get();
    engine::Ref<UINarrativeScreen> self = this;
    engine::Ref<UINarrativeQuestionCharacterItem> target = item;
    auto show = [self, target, characterType, character, localizedText, locationIndex, yesAnswer, noAnswer, sendEvent,
                 showSide, withFade, callback] {
        if (!self) return;
        // Just the generic question item takes its button texts from the arguments, and NONE hides
        // that button. For a dedicated item both answer arguments have no effect, and its buttons
        // keep their own texts.
        if (target && target.Get() == self->_locationNarrativeQuestionCharacter.Get()) {
            self->_locationNarrativeQuestionCharacter->SetCharacter(characterType, character, locationIndex);
            target->SetButtonsText(ENarrativeAnswer::YES, yesAnswer);
            target->SetButtonsText(ENarrativeAnswer::NO, noAnswer);
        }
        self->ShowQuestionNarrative(target.Get(), localizedText, sendEvent, showSide, withFade, callback);
    };
    // As with plain narratives, a question item in use leaves before it is set up again.
    if (item && item == _currentNarrativeItem.Get())
        HideCurrentNarrativeItem(false, show);
    else
        show();
}

void UINarrativeScreen::ShowNarrative(UINarrativeItem* narrative, const std::string& localizedText, bool sendEvent,
                                      ENarrativeShowSide showSide, bool withFade, Callback callback) {
    if (WaitForRelease([self = engine::Ref<UINarrativeScreen>(this), target = engine::Ref<UINarrativeItem>(narrative),
                        localizedText, sendEvent, showSide, withFade, callback] {
            if (self) self->ShowNarrative(target.Get(), localizedText, sendEvent, showSide, withFade, callback);
        }))
        return;
    // The old tap step is dropped first, so a tap during the coming fade can't run the previous
    // page's step.
    ClearFadeButtonCallback();
    Activate(sendEvent);
    // With no item to show, the callback still runs, so a flow that waits for it goes on; the
    // screen is already switched on by then.
    if (!narrative) {
        if (callback) callback();
        return;
    }
    const std::vector<std::string> pages = SplitPages(localizedText);
    Callback next = callback;
    // Only the first page is shown now. The rest is joined again and becomes the tap step, which
    // calls this method once more: "Hi|How are you|Bye" shows "Hi" and passes on "How are
    // you|Bye". On the last page the tap step is the caller's callback.
    if (pages.size() > 1) {
        std::string rest = pages[1];
        for (size_t i = 2; i < pages.size(); ++i) rest += "|" + pages[i];
        engine::Ref<UINarrativeScreen> self = this;
        engine::Ref<UINarrativeItem> item = narrative;
        next = [self, item, rest, sendEvent, showSide, withFade, callback] {
            if (self) self->ShowNarrative(item.Get(), rest, sendEvent, showSide, withFade, callback);
        };
    }
    engine::Ref<UINarrativeScreen> self = this;
    // The tap step is set after the page's show has started, so its first use can already complete
    // the typing.
    ShowPage(narrative, UnicodeText::Trim(pages.front()), showSide, withFade, [self, next] {
        if (self) self->SetFadeButtonCallback(next);
    });
}

void UINarrativeScreen::ShowQuestionNarrative(UINarrativeQuestionCharacterItem* narrative,
                                              const std::string& localizedText, bool sendEvent,
                                              ENarrativeShowSide showSide, bool withFade, AnswerCallback callback) {
    if (WaitForRelease([self = engine::Ref<UINarrativeScreen>(this),
                        target = engine::Ref<UINarrativeQuestionCharacterItem>(narrative), localizedText, sendEvent,
                        showSide, withFade, callback] {
            if (self) self->ShowQuestionNarrative(target.Get(), localizedText, sendEvent, showSide, withFade, callback);
        }))
        return;
    ClearFadeButtonCallback();
    Activate(sendEvent);
    if (!narrative) {
        // A question that can't be asked is answered with NO, so the caller still gets a reply.
        if (callback) callback(ENarrativeAnswer::NO);
        return;
    }
    narrative->SetCallback(std::move(callback));
    engine::Ref<UINarrativeScreen> self = this;
    // Question texts aren't split into pages. The tap step has no follow-up, so a tap can complete
    // the typing, but the answer comes only from a button.
    ShowPage(narrative, UnicodeText::Trim(localizedText), showSide, withFade, [self] {
        if (self) self->SetFadeButtonCallback(nullptr);
    });
}

void UINarrativeScreen::ShowPage(UINarrativeItem* narrative, const std::string& text, ENarrativeShowSide showSide,
                                 bool withFade, Callback shown) {
    UINarrativeItem* current = _currentNarrativeItem.Get();
    // Items are compared by narrative type: if the type on screen matches, the character stays and
    // just the bubble's text changes.
    const bool justUpdateText = current && current->CharacterType() == narrative->CharacterType();
    // The backdrop isn't faded out here, so it stays dark while the speaker changes.
    if (current && !justUpdateText) HideCurrentNarrativeItem(false, nullptr);
    ActivateNarrative(narrative, showSide, justUpdateText);
    _currentNarrativeItem = narrative;
    // Taps are blocked until showNow runs, since the item has no show to complete before that.
    if (_backButton) _backButton->SetInteractable(false);
    // A running fade is stopped here so that the alpha read below no longer changes.
    UI::SequenceExtensions::SafeKill(_fadeTween);

    engine::Ref<UINarrativeScreen> self = this;
    engine::Ref<UINarrativeItem> item = narrative;
    Callback showNow = [self, item, text, justUpdateText, shown] {
        // With a fade this runs later, when the screen or the item may be gone.
        if (!self || !item) return;
        if (self->_backButton) self->_backButton->SetInteractable(true);
        item->Show(text, justUpdateText);
        if (shown) shown();
    };
    // Without a fade the backdrop clears while the text starts. With one, a backdrop at alpha 0.4
    // is first dimmed to _fadeValue and the text waits for it, while one at alpha 1, or a missing
    // image, lets the text start at once.
    if (!withFade) {
        FadeBackdrop(0, nullptr);
        showNow();
    } else if (_fadeImage && _fadeImage->GetColor().a < kFullDimAlpha) {
        FadeBackdrop(_fadeValue, showNow);
    } else {
        showNow();
    }
}

void UINarrativeScreen::ActivateNarrative(UINarrativeItem* narrative, ENarrativeShowSide showSide,
                                          bool justUpdateText) {
    // Other dedicated items are switched off at once, so they don't stay visible under the new
    // one.
    for (const auto& [type, item] : _narratives)
        if (item && item.Get() != narrative) item->Deactivate(true);
    narrative->Initialize(showSide, justUpdateText);
}

void UINarrativeScreen::HideCurrentNarrativeItem(bool fadeOut, Callback callback) {
    engine::Ref<UINarrativeItem> item = _currentNarrativeItem;
    // Cleared before the animation ends, so a show started meanwhile, or from the callback, finds
    // no current item.
    _currentNarrativeItem = nullptr;
    engine::Ref<UINarrativeScreen> self = this;
    if (item) {
        // The order is the item's leave animation, the backdrop's fade if asked for, the item's
        // deactivation and then the callback.
        item->Hide([self, item, fadeOut, callback] {
            Callback finish = [item, callback] {
                // Hide was given a callback, so the item doesn't deactivate by itself and it is
                // done here.
                if (item) item->Deactivate(true);
                if (callback) callback();
            };
            if (fadeOut && self)
                self->FadeBackdrop(0, finish);
            else
                finish();
        });
    } else if (fadeOut) {
        // With no item to hide, the remaining steps still run, so the callback isn't lost.
        FadeBackdrop(0, callback);
    } else if (callback) {
        callback();
    }
}

// ---------------------------------------------------------------------------------------------
// Tap area

void UINarrativeScreen::SetFadeButtonCallback(Callback next) {
    // The flag is shared because the closures are copied; a plain bool would be copied with them
    // and each copy could run the follow-up again. This way further taps on the same step do
    // nothing.
    auto done = std::make_shared<bool>(false);
    engine::Ref<UINarrativeScreen> self = this;
    _tapStep = [self, next, done] {
        Callback run = [next, done] {
            if (*done) return;
            *done = true;
            if (next) next();
        };
        // The item is read at tap time, not when the step is set. It decides what the tap means:
        // completing a running show, or going on to the follow-up.
        UINarrativeItem* item = self ? self->_currentNarrativeItem.Get() : nullptr;
        if (item)
            item->OnClick(run);
        else
            run();
    };
}

void UINarrativeScreen::OnBackButtonClick() {
    if (!_tapStep) return;
    // The step runs through a copy, because it may clear or replace _tapStep by showing the next
    // page, and that would destroy the function while it is running.
    Callback step = _tapStep;
    step();
}

}  // namespace Vantor::Narratives
