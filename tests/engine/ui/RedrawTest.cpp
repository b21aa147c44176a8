#include "UiTestScene.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

// A camera and a canvas with one of each kind of graphic under a faded, masked panel.
struct RedrawScene
{
    uitest::World world;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect(canvas, "Panel", {0, 0}, {600, 600});
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Mask* mask = panel->AddComponent<Mask>();
    Image* image = MakeImage(panel, "Image", {-100, 0}, {100, 100});
    Text* text = MakeRect(panel, "Label", {100, 0}, {200, 80})->AddComponent<Text>();
    UILineRenderer* line = MakeRect(panel, "Line", {0, 0}, {100, 100})->AddComponent<UILineRenderer>();
    RawImage* raw = MakeRect(panel, "Raw", {0, 200}, {64, 64})->AddComponent<RawImage>();
    ParticleSystem* particles = MakeRect(panel, "Sparks", {0, -200}, {10, 10})->AddComponent<ParticleSystem>();

    RedrawScene()
    {
        text->SetText("Hello");
        line->SetPoints({{0, 0}, {50, 50}});
        particles->SetPlayOnAwake(false);
        world.Step(2);
    }

    // Frames drawn by the next `frames` frames.
    std::uint64_t Drawn(int frames = 1)
    {
        const auto before = CanvasDrawer::FramesDrawn();
        world.Step(frames);
        return CanvasDrawer::FramesDrawn() - before;
    }
};

} // namespace

TEST(Redraw, AFrameIsDrawnOnlyAfterSomethingVisibleChanged)
{
    struct Case
    {
        const char* name;
        void (*change)(RedrawScene&);
    };
    const Case cases[] = {
        {"an image's colour", [](RedrawScene& s) { s.image->SetColor(Color::Black()); }},
        {"an image's fill", [](RedrawScene& s) { s.image->SetType(Image::Type::Filled); }},
        {"an image's sprite", [](RedrawScene& s) { s.image->SetSprite(Sprite::Create(Texture::Solid(4, 4, {1, 2, 3, 255}))); }},
        {"a texture's pixels",
         [](RedrawScene& s) {
             auto texture = Texture::Solid(4, 4, {1, 2, 3, 255});
             s.raw->SetTexture(texture);
             s.world.Step();
             texture->SetPixels(std::vector<std::uint8_t>(4 * 4 * 4, 200));
         }},
        {"a text's words", [](RedrawScene& s) { s.text->SetText("World"); }},
        {"a text's size", [](RedrawScene& s) { s.text->SetFontSize(12); }},
        {"a line's points changed in place", [](RedrawScene& s) { s.line->MutablePoints()[1] = {80, 10}; }},
        {"a canvas group's alpha", [](RedrawScene& s) { s.group->SetAlpha(0.5f); }},
        {"a mask's graphic", [](RedrawScene& s) { s.mask->SetShowMaskGraphic(false); }},
        {"an object hidden", [](RedrawScene& s) { s.image->GetGameObject()->SetActive(false); }},
        {"a graphic disabled", [](RedrawScene& s) { s.text->SetEnabled(false); }},
        {"a move", [](RedrawScene& s) { s.panel->GetRectTransform()->SetAnchoredPosition({5, 0}); }},
        {"a parent's scale", [](RedrawScene& s) { s.panel->GetTransform()->SetLocalScale({2, 2, 1}); }},
        {"a rotation", [](RedrawScene& s) { s.image->GetTransform()->SetLocalEulerAngles({0, 0, 30}); }},
        {"a size", [](RedrawScene& s) { s.image->GetRectTransform()->SetSizeDelta({120, 100}); }},
        {"draw order", [](RedrawScene& s) { s.image->GetTransform()->SetAsLastSibling(); }},
        {"a new object", [](RedrawScene& s) { MakeImage(s.canvas, "New", {0, 0}, {10, 10}); }},
        {"an object destroyed", [](RedrawScene& s) { Object::Destroy(s.image->GetGameObject()); }},
        {"a canvas's order", [](RedrawScene& s) { s.canvas->GetComponent<Canvas>()->SetSortingOrder(5); }},
        {"the camera's background", [](RedrawScene& s) { s.camera->SetBackgroundColor(Color::Black()); }},
        {"the screen's size", [](RedrawScene&) { Screen::SetSize(1080, 1600); }},
        {"an instant tint", [](RedrawScene& s) { s.image->CrossFadeColor(Color::Black(), 0, true, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedrawScene scene;
        EXPECT_EQ(scene.Drawn(3), 0u) << "idle before";
        c.change(scene);
        // One frame (a destroy takes effect at the end of the frame, so the next one shows it).
        EXPECT_EQ(scene.Drawn(2), 1u);
        EXPECT_EQ(scene.Drawn(3), 0u) << "idle after";
    }
}

TEST(Redraw, SettingAValueAlreadyHeldDrawsNothing)
{
    RedrawScene scene;
    scene.image->SetColor(scene.image->GetColor());
    scene.text->SetText("Hello");
    scene.group->SetAlpha(1);
    scene.panel->GetRectTransform()->SetAnchoredPosition({0, 0});
    scene.panel->GetRectTransform()->SetSizeDelta({600, 600});
    scene.image->GetGameObject()->SetActive(true);
    scene.image->SetFillAmount(1);
    EXPECT_EQ(scene.Drawn(), 0u);
}

TEST(Redraw, AnimationsDrawEveryFrameWhileTheyRunAndStopWithThem)
{
    struct Case
    {
        const char* name;
        void (*start)(RedrawScene&);
    };
    const Case cases[] = {
        {"a move tween", [](RedrawScene& s) { Tweens::AnchorPos(s.image->GetRectTransform(), {0, 100}, 0.5f); }},
        {"a fade tween", [](RedrawScene& s) { UITweens::Fade(s.group, 0.2f, 0.5f); }},
        {"a tint cross-fade", [](RedrawScene& s) { s.image->CrossFadeColor(Color::Black(), 0.5f, true, true); }},
        {"particles",
         [](RedrawScene& s) {
             s.particles->SetLooping(false);
             s.particles->SetDuration(0.1f);
             s.particles->SetStartLifetime(0.4f, 0.4f);
             s.particles->SetBursts({{0.0f, 5}});
             s.particles->Play();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RedrawScene scene;
        c.start(scene);
        scene.world.Step(2);
        EXPECT_EQ(scene.Drawn(10), 10u) << "while it runs";
        scene.world.Advance(1);
        EXPECT_EQ(scene.Drawn(5), 0u) << "once it is over";
    }
}
