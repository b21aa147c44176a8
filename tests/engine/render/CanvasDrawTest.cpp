// Canvas drawing read back as pixels: shapes, sprites, lines, text, sliced images and filled
// shapes.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

// The expected coordinates below are written for this size, with the canvas centre at pixel (200,
// 200). Changing it means reworking them.
constexpr int kW = 400, kH = 400;

struct Pixels
{
    // Three bytes a pixel, rows from top to bottom with no padding between them.
    std::vector<std::uint8_t> rgb;
    // Canvas point (origin bottom-left, one unit a pixel) to its colour.
    Rgba8 At(int x, int y) const
    {
        // Flips y, since the first stored row is the top one. Point (5, 5) lies in row 394 and
        // starts at byte (394 * 400 + 5) * 3 = 472815. Coordinates are not checked, so they must
        // stay within 0 to 399.
        const std::size_t i = (static_cast<std::size_t>(kH - 1 - y) * kW + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2], 255};
    }
    // Pixels in a box that differ from the background.
    int Ink(int x0, int y0, int x1, int y1, Rgba8 background) const
    {
        // The upper bounds are exclusive. The comparison is exact, so even faint antialiased
        // pixels at the rim of a glyph are counted.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += At(x, y) != background;
        return n;
    }
};

// Compares channel by channel and ignores alpha. The tolerance absorbs small rounding differences
// from blending and filtering.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 8)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The position is measured from the parent's centre, as a new UI object has its anchors and pivot
// in the middle.
GameObject* Box(Transform* parent, Vector2 centre, Vector2 size)
{
    auto* go = GameObject::CreateUI("Item", parent);
    go->GetRectTransform()->SetAnchoredPosition(centre);
    go->GetRectTransform()->SetSizeDelta(size);
    return go;
}

Text* Label(Transform* parent, Vector2 centre, const char* text)
{
    auto* label = Box(parent, centre, {200, 40})->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(28);
    label->SetAlignment(TextAnchor::MiddleLeft);
    return label;
}

} // namespace

TEST(CanvasDraw, ShapesSpriteLineAndTextLandWhereTheyShould)
{
    engine::testing::World world;
    // Some machines cannot provide the renderer, so the test is skipped there. It must be chosen
    // before the Step that draws.
    if (!world.UseOffscreenRenderer(kW, kH))
        GTEST_SKIP() << "no SDL renderer here";
    const Rgba8 background{10, 20, 30, 255};
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromBytes(background.r, background.g, background.b));

    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    Transform* canvas = root->GetTransform();
    // Canvas units are pixels here, with (0, 0) at the screen centre (200, 200).
    auto* rounded = Box(canvas, {-100, 100}, {120, 80})->AddComponent<Image>();
    rounded->SetShape(Image::Shape::RoundedRectangle);
    rounded->SetCornerRadius(30);
    rounded->SetColor(Color::Red());
    auto* circle = Box(canvas, {100, 100}, {100, 100})->AddComponent<Image>();
    circle->SetShape(Image::Shape::Circle);
    circle->SetColor(Color::Green());
    auto* sprite = Box(canvas, {-100, -20}, {60, 60})->AddComponent<Image>();
    // A single colour keeps the result the same however the 8x8 texture is filtered when stretched
    // to 60x60.
    sprite->SetSprite(Sprite::Create(Texture::Solid(8, 8, {0, 0, 255, 255})));
    auto* line = Box(canvas, {0, 0}, {10, 10})->AddComponent<UILineRenderer>();
    // Points are relative to the line's own box at the canvas centre, so the line runs from pixel
    // (240, 160) to (360, 160). With thickness 8 it covers y 156 to 164, which leaves 150 outside.
    line->SetPoints({{40, -40}, {160, -40}});
    line->SetLineThickness(8);
    line->SetColor(Color::White());
    Label(canvas, {0, -110}, "Hello");
    Label(canvas, {0, -160}, "Привет");
    // Drawing happens within the frame, so the pixels are read after this call.
    world.Step();
    Pixels p{world.GetRenderer().ReadPixelsRgb(nullptr)};
    ASSERT_EQ(p.rgb.size(), static_cast<std::size_t>(kW * kH * 3));

    EXPECT_TRUE(Near(p.At(5, 5), background));
    EXPECT_TRUE(Near(p.At(100, 300), {255, 0, 0, 255}));   // rounded rectangle
    // The box spans x 40 to 160 and y 260 to 340, and its corner arc is centred on (70, 290). This
    // point is about 39.6 from there, beyond the radius of 30.
    EXPECT_TRUE(Near(p.At(42, 262), background));          // its cut-off corner
    EXPECT_TRUE(Near(p.At(157, 300), {255, 0, 0, 255}));   // just inside its straight edge
    EXPECT_TRUE(Near(p.At(300, 300), {0, 255, 0, 255}));   // circle
    // Lies 46 from the centre on each axis, about 65 in all, beyond the radius of 50 but within
    // the box that starts at 250.
    EXPECT_TRUE(Near(p.At(254, 254), background));         // outside the circle, inside its box
    EXPECT_TRUE(Near(p.At(100, 180), {0, 0, 255, 255}));   // sprite
    EXPECT_TRUE(Near(p.At(300, 160), {255, 255, 255, 255}));  // the line's middle
    EXPECT_TRUE(Near(p.At(300, 150), background));         // beside the line
    // Both texts put ink in their boxes (Latin and Cyrillic glyphs exist in the font).
    EXPECT_GT(p.Ink(100, 75, 300, 105, background), 150);
    // The label sits 160 below the centre, so its box covers y 20 to 60 and the counted area stays
    // inside it. A threshold is used because the exact count depends on the glyph shapes.
    EXPECT_GT(p.Ink(100, 25, 300, 55, background), 150);
    EXPECT_GT(FontLibrary::Instance().MeasureWidth(FontStyle::Regular, 28, "Привет"), 60);
}

TEST(CanvasDraw, NullRendererDrawsNothingButKeepsItsSize)
{
    engine::testing::World world;
    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    Box(root->GetTransform(), {0, 0}, {100, 100})->AddComponent<Image>();
    world.Step();
    Renderer& r = world.GetRenderer();
    // No offscreen renderer was requested, so the world runs on its default one.
    EXPECT_STREQ(r.Name(), "null");
    // Reading pixels still returns a full buffer of three bytes a pixel, so callers need no
    // special case for this renderer.
    EXPECT_EQ(r.ReadPixelsRgb(nullptr).size(), static_cast<std::size_t>(1080 * 1920 * 3));
}

namespace {

// A 30x30 texture in nine 10-pixel squares: red corners, green edges, blue centre.
std::shared_ptr<Texture> NinePatch()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Counts on how many axes the pixel lies in an outer third: 2 is a corner, 1 an edge
            // and 0 the centre. Pixel (5, 15) is outer in x but not in y, so it is green.
            const int onEdge = (x < 10 || x >= 20) + (y < 10 || y >= 20);
            const Rgba8 c = onEdge == 2 ? Rgba8{255, 0, 0, 255} : onEdge == 1 ? Rgba8{0, 255, 0, 255} : Rgba8{0, 0, 255, 255};
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return std::make_shared<Texture>(30, 30, std::move(rgba));
}

// A camera and a canvas drawn one unit a pixel.
Transform* PixelCanvas()
{
    // Needs an existing world, since the objects are created in it. The constant pixel size set
    // below is what lets the tests use pixel distances as canvas units.
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    return root->GetTransform();
}

} // namespace

TEST(CanvasDraw, SlicedImageKeepsCornersAndStretchesEdgesAndCentre)
{
    engine::testing::World world;
    if (!world.UseOffscreenRenderer(kW, kH))
        GTEST_SKIP() << "no SDL renderer here";
    Transform* canvas = PixelCanvas();
    // Drawn first, then hidden by the opaque full-screen background.
    Box(canvas, {0, 0}, {100, 100})->AddComponent<Image>()->SetColor(Color::White());
    const Rgba8 background{10, 20, 30, 255};
    auto* backdrop = Box(canvas, {0, 0}, {0, 0});
    // With both anchors at the parent's corners the size comes from the canvas, so the box created
    // with size zero fills the screen.
    backdrop->GetRectTransform()->Stretch();
    backdrop->AddComponent<Image>()->SetColor(Color::FromBytes(background.r, background.g, background.b));
    // 200x100 pixels with 10-pixel borders (100 pixels per unit: one texture pixel a canvas unit).
    auto sprite = Sprite::Create(NinePatch());
    // Matches the 10-pixel squares of the texture, so each of the nine slices has one colour.
    sprite->SetBorder(10, 10, 10, 10);
    auto* sliced = Box(canvas, {0, 0}, {200, 100})->AddComponent<Image>();
    sliced->SetSprite(sprite);
    sliced->SetType(Image::Type::Sliced);
    world.Step();
    Pixels p{world.GetRenderer().ReadPixelsRgb(nullptr)};

    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // The image spans x 100..300, y 150..250; stretched parts are sampled clear of the filtered seams.
    const struct
    {
        // Points chosen to tell slicing from plain scaling. Scaled as a whole, the red corner
        // would be about 67 wide and 33 high, so (130, 155), (130, 180) and (295, 180) would be
        // red instead of green, blue and green.
        int x, y;
        Rgba8 expected;
        const char* where;
    } cases[] = {
        {105, 155, red, "bottom-left corner"},       {295, 245, red, "top-right corner"},
        {130, 155, green, "bottom edge past the corner"}, {200, 245, green, "top edge"},
        {105, 200, green, "left edge"},              {295, 180, green, "right edge past the corner"},
        {130, 180, blue, "centre near its corner"},  {200, 200, blue, "centre"},
        {95, 200, background, "outside"},            {200, 100, background, "hidden white box"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(p.At(c.x, c.y), c.expected)) << c.where;
}

TEST(CanvasDraw, FilledShapesLeaveNoGapsInside)
{
    engine::testing::World world;
    if (!world.UseOffscreenRenderer(kW, kH))
        GTEST_SKIP() << "no SDL renderer here";
    Transform* canvas = PixelCanvas();
    // Each shape is 150x150 at one quarter of the screen; inside tests whether a canvas point lies well within it.
    const struct
    {
        Image::Shape shape;
        Vector2 centre;
        // Takes the offset from the shape's centre in pixels. The limits stay 2 or 3 pixels inside
        // the real edge, which keeps the antialiased rim out of the test.
        bool (*inside)(float dx, float dy);
    } shapes[] = {
        {Image::Shape::Circle, {-100, 100}, [](float dx, float dy) { return dx * dx + dy * dy < 72.0f * 72.0f; }},
        {Image::Shape::RoundedRectangle, {100, 100},
         [](float dx, float dy) {
             // Measures the distance to an inner square reaching 35 from the centre, which is half
             // the size, 75, minus the corner radius of 40. Along the sides the distance is simply
             // what exceeds 35; in the corners it is taken to the arc's centre.
             const float qx = std::max(std::fabs(dx) - 35.0f, 0.0f), qy = std::max(std::fabs(dy) - 35.0f, 0.0f);
             return qx * qx + qy * qy < 38.0f * 38.0f;
         }},
        {Image::Shape::Rectangle, {-100, -100}, [](float dx, float dy) { return std::max(std::fabs(dx), std::fabs(dy)) < 73.0f; }},
    };
    for (const auto& s : shapes) {
        auto* image = Box(canvas, s.centre, {150, 150})->AddComponent<Image>();
        image->SetShape(s.shape);
        // The 35 and 38 in the rounded rectangle's inside function are derived from this radius
        // and must change with it.
        image->SetCornerRadius(40);
        image->SetColor(Color::White());
    }
    // One frame is enough for all three: the centres are at least 200 apart and the shapes 150
    // wide, so none covers another.
    world.Step();
    Pixels p{world.GetRenderer().ReadPixelsRgb(nullptr)};
    for (const auto& s : shapes) {
        const int cx = 200 + static_cast<int>(s.centre.x), cy = 200 + static_cast<int>(s.centre.y);
        int gaps = 0;
        // Visits each of the 150x150 pixels and tests its middle, hence the added half. With a
        // tolerance of 2, even a slight seam where the background shines through counts as a gap.
        for (int y = cy - 75; y < cy + 75; ++y)
            for (int x = cx - 75; x < cx + 75; ++x)
                if (s.inside(x + 0.5f - cx, y + 0.5f - cy) && !Near(p.At(x, y), {255, 255, 255, 255}, 2))
                    ++gaps;
        EXPECT_EQ(gaps, 0) << "shape " << static_cast<int>(s.shape);
    }
}
