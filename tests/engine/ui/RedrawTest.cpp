/*
 * Checks when the UI draws a frame and how much of it is drawn. The first three tests build a
 * small scene of each kind of graphic, change something and compare the running frame count of
 * CanvasDrawer before and after, so that idle frames cost nothing and animated ones are all drawn.
 * The last test draws offscreen and compares the picture, pixel by pixel, with one redrawn from
 * nothing. Its rows share one scene and depend on their order, while the other tables build a new
 * scene for each row.
 */
#include "UiTestScene.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/RedrawCheck.h"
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
    // Must stay the first member: the initialisers below run in declaration order and create their
    // objects in this world, which is also destroyed last.
    uitest::World world;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* canvas = MakeCanvas();
    // Parent of all the graphics below, so the group's alpha, the mask and any move or scale of
    // the panel reach every one of them.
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
        // Two points are needed, since one of the cases overwrites the second in place.
        line->SetPoints({{0, 0}, {50, 50}});
        // Particles that started by themselves would keep frames being drawn, and the idle checks
        // could not hold.
        particles->SetPlayOnAwake(false);
        // Lets the frames caused by building the scene pass, so that counting starts from an idle
        // state.
        world.Step(2);
    }

    // Frames drawn by the next `frames` frames.
    std::uint64_t Drawn(int frames = 1)
    {
        // The count is a running total shared by all scenes, so only its difference means anything
        // here.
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
        // A plain function pointer is enough because the lambdas capture nothing; all they need
        // comes in through the scene.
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
             // The new texture gets a frame of its own first. Without it, the draw counted
             // afterwards could come from assigning the texture and not from changing its pixels.
             s.world.Step();
             // 4 x 4 pixels with four bytes each make 64 bytes.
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
        // A scene that drew while idle would make the count after the change meaningless.
        EXPECT_EQ(scene.Drawn(3), 0u) << "idle before";
        c.change(scene);
        // One frame (a destroy takes effect at the end of the frame, so the next one shows it).
        EXPECT_EQ(scene.Drawn(2), 1u);
        // Catches a change that leaves something marked as changed and so goes on drawing for
        // ever.
        EXPECT_EQ(scene.Drawn(3), 0u) << "idle after";
    }
}

TEST(Redraw, SettingAValueAlreadyHeldDrawsNothing)
{
    // Each setter below repeats the current value: the text comes from the scene's constructor,
    // the position and size from MakeRect. The alpha and the fill amount are never set by the
    // scene, so those two lines rest on both starting at 1.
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
             // A looping system would never fall idle. With looping off, the single burst lives
             // 0.4 seconds and then nothing is left to draw.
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
        // These two frames get the animation going before the count starts. With the ten counted
        // next, twelve frames must fit into the shortest run, the particles' 0.4 seconds, so a
        // test frame may last at most about 0.033 seconds.
        scene.world.Step(2);
        EXPECT_EQ(scene.Drawn(10), 10u) << "while it runs";
        // Twice the longest run of 0.5 seconds, so each animation is over before the idle frames
        // are counted.
        scene.world.Advance(1);
        EXPECT_EQ(scene.Drawn(5), 0u) << "once it is over";
    }
}

namespace {

// A background, twelve cells under a canvas group, a title, a badge and a label, in that draw
// order, on a 1080x1920 canvas drawn offscreen at a third of its size.
struct PictureScene
{
    uitest::World world;
    // Set up after the world and before the objects are made. False means that no renderer could
    // be had, and the test then skips itself.
    bool drawing = world.UseOffscreenRenderer(360, 640);
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* canvas = MakeCanvas();
    Image* background = MakeImage(canvas, "Background", {0, 0}, {1080, 1920}, Color::FromBytes(38, 70, 83));
    GameObject* grid = MakeRect(canvas, "Grid", {0, 200}, {900, 700});
    CanvasGroup* cellsGroup = grid->AddComponent<CanvasGroup>();
    // Filled in draw order by the constructor; the cases pick single cells by index.
    std::vector<Image*> cells;
    Text* title = nullptr;
    Image* badge = nullptr;
    Text* label = nullptr;

    PictureScene()
    {
        for (int i = 0; i < 12; ++i) {
            // The remainder picks the column and the integer division the row, in steps of 200
            // units. Cell 6 is in column 2 of row 1, so x = -300 + 400 = 100 and y = 200 - 200 =
            // 0. Cells of 180 units leave gaps of 20.
            Image* cell = MakeImage(grid, "Cell", {-300.0f + 200.0f * (i % 4), 200.0f - 200.0f * (i / 4)}, {180, 180},
                                    Color::FromBytes(233, 196, 106));
            cell->SetShape(Image::Shape::RoundedRectangle);
            cell->SetCornerRadius(30);
            cells.push_back(cell);
        }
        // The title, badge and label hang from the canvas and not from the grid, so fading the
        // cells' group leaves them alone.
        title = MakeRect(canvas, "Title", {0, 750}, {900, 160})->AddComponent<Text>();
        title->SetText("Level 12");
        title->SetFontSize(110);
        title->SetAlignment(TextAnchor::MiddleCenter);
        badge = MakeImage(canvas, "Badge", {300, -500}, {200, 200}, Color(0.9f, 0.3f, 0.3f, 0.8f));
        badge->SetShape(Image::Shape::Circle);
        label = MakeRect(canvas, "Label", {0, -700}, {900, 200})->AddComponent<Text>();
        label->SetText("Hello");
        label->SetFontSize(90);
        label->SetAlignment(TextAnchor::MiddleCenter);
        world.Step(2);
    }

    // One background, twelve cells, the title, the badge and the label; the grid has no graphic of
    // its own. A graphic added to the scene must be counted here too, or the rows that expect a
    // whole redraw fail.
    std::size_t Items() const { return 16; }

    // Zero means that the picture now on the renderer is exactly what drawing all of it again
    // would give.
    int DifferencesFromAFullRedraw() { return engine::testing::PixelsDifferingFromAFullRedraw(world.GetRenderer()); }
};

} // namespace

TEST(Redraw, AFrameDrawnFromTheKeptPictureEqualsAFullRedraw)
{
    struct Case
    {
        const char* name;
        void (*change)(PictureScene&);
        // Whole expects all the items to be drawn, NotDrawn expects no frame at all.
        enum { Whole, FromKeptPicture, NotDrawn } frame;  // FromKeptPicture: only the items from the first changed one
    };
    // One scene through all the rows: each change moves the first changed item, which decides
    // how much of the kept picture still stands.
    const Case cases[] = {
        {"the label's words", [](PictureScene& s) { s.label->SetText("Forty two"); }, Case::Whole},
        {"the label's words again", [](PictureScene& s) { s.label->SetText("Forty three"); }, Case::FromKeptPicture},
        {"the label's colour", [](PictureScene& s) { s.label->SetColor(Color::FromBytes(244, 162, 97)); },
         Case::FromKeptPicture},
        {"the badge moves", [](PictureScene& s) { s.badge->GetRectTransform()->SetAnchoredPosition({250, -450}); },
         Case::Whole},
        {"the label grows", [](PictureScene& s) { s.label->GetRectTransform()->SetSizeDelta({1000, 300}); },
         Case::FromKeptPicture},
        {"a cell's colour", [](PictureScene& s) { s.cells[4]->SetColor(Color::FromBytes(42, 157, 143)); }, Case::Whole},
        {"the badge is hidden", [](PictureScene& s) { s.badge->GetGameObject()->SetActive(false); },
         Case::FromKeptPicture},
        {"the badge is shown again", [](PictureScene& s) { s.badge->GetGameObject()->SetActive(true); },
         Case::FromKeptPicture},
        {"nothing changed", [](PictureScene&) {}, Case::NotDrawn},
        {"the title in another language", [](PictureScene& s) { s.title->SetText("Уровень 12"); }, Case::Whole},
        {"the background's colour", [](PictureScene& s) { s.background->SetColor(Color::FromBytes(20, 33, 61)); },
         Case::Whole},
        {"the label's words after a whole redraw", [](PictureScene& s) { s.label->SetText("Done"); }, Case::Whole},
        {"and once more", [](PictureScene& s) { s.label->SetText("Done!"); }, Case::FromKeptPicture},
        {"the cells fade", [](PictureScene& s) { s.cellsGroup->SetAlpha(0.5f); }, Case::Whole},
        {"the label's words over faded cells", [](PictureScene& s) { s.label->SetText("Faded"); },
         Case::FromKeptPicture},
        {"the screen is resized",
         [](PictureScene& s) {
             // The drawing target and the reported screen size change together, from 360x640 to
             // 270x480, which keeps the 9 to 16 shape.
             s.world.GetRenderer().Resize(270, 480);
             Screen::SetSize(270, 480);
         },
         Case::Whole},
        {"the label's words at the new size", [](PictureScene& s) { s.label->SetText("Small"); }, Case::Whole},
        {"and once more at the new size", [](PictureScene& s) { s.label->SetText("Smaller"); },
         Case::FromKeptPicture},
        {"a cell scaled", [](PictureScene& s) { s.cells[11]->GetTransform()->SetLocalScale({1.2f, 1.2f, 1}); },
         Case::Whole},
    };
    // The rows cannot be reordered freely, as each relies on the picture the last one left.
    // Counting items from 0, the background is 0, the cells 1 to 12, the title 13, the badge 14
    // and the label 15. The first change to the label draws all 16, the second can build on the
    // kept picture. Moving the badge changes item 14, ahead of the label, so it takes a whole
    // redraw, and the label change after it is partial again.
    PictureScene scene;
    if (!scene.drawing)
        GTEST_SKIP() << "no SDL renderer";
    // Stops the test at once if the picture is wrong before any change, since the later
    // comparisons would then say nothing about their own rows.
    ASSERT_EQ(scene.DifferencesFromAFullRedraw(), 0) << "the first frame";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the change, so that a frame drawn at any point from here on is counted.
        const auto frames = CanvasDrawer::FramesDrawn();
        c.change(scene);
        // One frame is enough, as no row destroys an object and so none has to wait for the end of
        // the frame.
        scene.world.Step();
        EXPECT_EQ(CanvasDrawer::FramesDrawn() - frames, c.frame == Case::NotDrawn ? 0u : 1u);
        // The partial rows only demand fewer items than the total, not an exact number. A NotDrawn
        // row matches neither branch and has no item count checked.
        if (c.frame == Case::FromKeptPicture)
            EXPECT_LT(CanvasDrawer::ItemsDrawnLastFrame(), scene.Items());
        else if (c.frame == Case::Whole)
            EXPECT_EQ(CanvasDrawer::ItemsDrawnLastFrame(), scene.Items());
        // Checked after undrawn frames as well: skipping a frame is right only if the old picture
        // still holds.
        EXPECT_EQ(scene.DifferencesFromAFullRedraw(), 0);
    }
}
