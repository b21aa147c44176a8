#pragma once
// The screenshot sharing popup: a white flash, the picture of the level, and a share button that
// hands the picture to the phone's share sheet. Sharing unlocks with the first finished shuffle;
// one share a day is rewarded with coins, paid when the popup closes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/IActionHandler.h"
#include "foundation/ui/IResourcesPopupScreen.h"

namespace Vantor::Words {

class ScreenSharingUI : public UI::IResourcesPopupScreen<ScreenSharingUI> {
public:
    static inline bool EnableLogs = false;
    static constexpr const char* ScreenshotFileName = "helpscreen.png";

    // Raised with CanReward() when the last share time is set.
    static inline engine::Event<bool> onChangeRewardState;
    // Raised with the new value when the unlocked state changes.
    static inline engine::Event<bool> onChangeShownState;

    // A day has passed since the last rewarded share.
    static bool CanReward();
    static bool CanShown() { return CanShareScreen(); }
    static bool CanShareScreen() { return _canShareScreen; }
    static void SetCanShareScreen(bool value);
    // Loaded on first use; a player who never shared counts as having shared a day ago.
    static engine::DateTime LastTimeSharing();
    static void SetLastTimeSharing(engine::DateTime value);

    // Opens the popup; with cameras, the picture is taken from them first.
    virtual void Show(const std::vector<engine::Camera*>& cameras);
    using UI::IResourcesPopupScreen<ScreenSharingUI>::Show;

    virtual void OnShareButtonClick();
    void OnCloseClick() override;

    // Template wiring.
    void Setup(engine::Canvas* flashCanvas, engine::Graphic* flashImage, engine::Button* shareButton,
               engine::RawImage* rawImage, engine::AspectRatioFitter* fitter, engine::Text* description);

    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

    virtual void OnShuffledHandler(IActionHandler* handler);
    virtual void AddCoins();

private:
    void CreateScreenshot(const std::vector<engine::Camera*>& cameras);
    void PlayFlash();
    void ReleaseRenderTexture();

    engine::Ref<engine::Canvas> _waiteFadeCanvas;
    engine::Ref<engine::Graphic> _whiteFadeImage;
    engine::Ref<engine::Button> _shareButton;
    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<engine::AspectRatioFitter> _aspectRatioFitter;
    engine::Ref<engine::Text> _descriptionText;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    bool _shared = false;
    bool _sharedForReward = false;
    engine::Sequence _screenSequence;
    std::vector<std::uint8_t> _textureData;  // RGB rows of the picture, read once per showing
    std::shared_ptr<IActionHandler> _shuffledBySessionHandler;

    static inline engine::DateTime _lastTimeSharing = engine::DateTime::MinValue();
    static inline bool _canShareScreen = false;
};

}  // namespace Vantor::Words
