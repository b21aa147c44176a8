/*
 * Builds the sharing popup in code on top of the common popup template: a framed picture, a
 * description, a share button and a full-screen flash layer. The parts are created first, handed
 * to ScreenSharingUI through Setup, and only then is the root activated. Register ties Build to
 * the path that the wrapper also refers to.
 */
#include "gameplay/popups/ScreenSharingUIPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/Palette.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/ScreenSharingUI.h"

namespace Vantor::Words {

using P = UI::Palette;

void ScreenSharingUIPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* ScreenSharingUIPrefab::Build(engine::Transform* parent) {
    auto parts = PopupTemplate::Build<ScreenSharingUI>(parent, "ScreenSharingUI", {920, 1420},
                                                       PopupWidgets::Term("ShareButtonTitle"));

    auto* frame = PopupWidgets::Node(parts.panel, "PictureFrame", {700, 900}, {0, 150});
    PopupWidgets::RoundedImage(frame, engine::Color::White(), 36);
    auto* pictureObject = PopupWidgets::Node(frame->GetTransform(), "Picture", {660, 860});
    auto* picture = pictureObject->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    auto* fitter = pictureObject->AddComponent<engine::AspectRatioFitter>();
    // The picture keeps its proportions inside the 660x860 box. At the starting ratio of 0.5625
    // the height is the limit, giving about 484x860. OnBeforeShow replaces the ratio with that of
    // the real texture.
    fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::FitInParent);
    fitter->SetAspectRatio(0.5625f);

    // Left empty because the text depends on whether a share would earn coins now, which
    // OnBeforeShow decides.
    engine::Text* description = PopupWidgets::Label(parts.panel, "Description", "", 50, P::Ink, {800, 170}, {0, -420});
    engine::Button* share = PopupWidgets::PushButton(parts.panel, "ShareButton", PopupWidgets::Term("ShareButtonTitle"),
                                                     {560, 170}, {0, -590}, P::Green);

    // The flash hangs on the root, not the panel, and stretches over it, so it covers the whole
    // popup area and not just the window.
    auto* flash = engine::GameObject::CreateUI("WhiteFlash", parts.root->GetTransform());
    flash->GetRectTransform()->Stretch();
    PopupWidgets::OwnCanvas(flash, FlashSortingOrder);
    auto* flashCanvas = flash->GetComponent<engine::Canvas>();
    auto* flashImage = flash->AddComponent<engine::Image>();
    flashImage->SetColor(engine::Color(1, 1, 1, 0));
    // The flash must not take touches, or it would block the popup beneath it while fading. Its
    // canvas starts disabled and is switched on by PlayFlash for the length of the flash.
    flashImage->SetRaycastTarget(false);
    flashCanvas->SetEnabled(false);

    // Setup comes before activation so that Start finds the share button and can attach its click
    // handler.
    parts.popup->Setup(flashCanvas, flashImage, share, picture, fitter, description);
    parts.root->SetActive(true);
    return parts.root;
}

engine::GameObject* ScreenSharingUIPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<ScreenSharingUI>(parent, "ScreenSharingUI", Path);
}

}  // namespace Vantor::Words
