// Drawing and laying out a busy canvas (300 graphics, 100 of them texts) at 1080x1920 offscreen.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

GameObject* Child(Transform* parent, const char* name, Vector2 size)
{
    auto* go = GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta(size);
    return go;
}

// A gameplay-like screen: a background, a top bar, a grid of 140 letter cells (100 with a letter),
// a wheel panel with buttons: 300 graphics, 100 texts, laid out by a vertical group and a grid.
struct BusyCanvas
{
    std::unique_ptr<testing::World> world;
    // False when no offscreen renderer could be had; the drawing benchmark then skips itself,
    // while the layout ones still run.
    bool drawing = false;
    // Top of the laid-out tree, kept so that a benchmark can mark it for rebuilding.
    RectTransform* column = nullptr;

    BusyCanvas()
    {
        world = std::make_unique<testing::World>();
        drawing = world->UseOffscreenRenderer(1080, 1920);
        GameObject::Create("Camera")->AddComponent<Camera>();
        auto* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        Transform* canvas = root->GetTransform();
        // Counts images and texts alike, as the wheel's dots are added until it reaches 300.
        int graphics = 0;
        // Adds the image and counts it in one step; an image added without this helper would be
        // missing from the total and bring one dot too many.
        auto image = [&](GameObject* go, Image::Shape shape, Color color) {
            auto* img = go->AddComponent<Image>();
            img->SetShape(shape);
            img->SetColor(color);
            ++graphics;
            return img;
        };
        auto* background = Child(canvas, "Background", {0, 0});
        // The zero size given above does not matter, as the background is stretched over its
        // parent.
        background->GetRectTransform()->Stretch();
        image(background, Image::Shape::Rectangle, Color::FromBytes(38, 70, 83));

        auto* columnObject = Child(canvas, "Column", {1080, 1920});
        column = columnObject->GetRectTransform();
        auto* layout = columnObject->AddComponent<VerticalLayoutGroup>();
        layout->SetPadding({40, 40, 60, 60});
        layout->SetSpacing(30);
        layout->SetChildForceExpandHeight(false);

        auto* bar = Child(columnObject->GetTransform(), "TopBar", {1000, 160});
        image(bar, Image::Shape::RoundedRectangle, Color::FromBytes(42, 157, 143));
        auto* barRow = bar->AddComponent<HorizontalLayoutGroup>();
        barRow->SetSpacing(20);
        for (int i = 0; i < 4; ++i) {
            auto* item = Child(bar->GetTransform(), "Counter", {200, 120});
            image(item, Image::Shape::RoundedRectangle, Color(1, 1, 1, 0.2f));
        }
        auto* gridObject = Child(columnObject->GetTransform(), "Grid", {1000, 1000});
        auto* grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({90, 90});
        grid->SetSpacing({8, 8});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        // Ten columns put the 140 cells in 14 rows; a row is 10 * 90 + 9 * 8 = 972 wide and fits
        // the grid's 1000.
        grid->SetConstraintCount(10);
        int texts = 0;
        for (int i = 0; i < 140; ++i) {
            auto* cell = Child(gridObject->GetTransform(), "Cell", {90, 90});
            image(cell, Image::Shape::RoundedRectangle, Color::FromBytes(244, 222, 170));
            // Only the first 100 cells get a letter. The alphabet starts over after Z, so cell 26
            // shows A again and cell 99 shows V.
            if (texts < 100) {
                auto* letter = Child(cell->GetTransform(), "Letter", {90, 90});
                auto* text = letter->AddComponent<Text>();
                text->SetText(std::string(1, static_cast<char>('A' + i % 26)));
                text->SetFontSize(60);
                text->SetColor(Color::Black());
                text->SetAlignment(TextAnchor::MiddleCenter);
                ++texts;
                // Texts do not go through the image helper, so they are counted here.
                ++graphics;
            }
        }
        auto* wheel = Child(columnObject->GetTransform(), "Wheel", {600, 500});
        image(wheel, Image::Shape::Circle, Color(1, 1, 1, 0.15f));
        // Fills up to the total: background, bar, 4 counters, 140 cells, 100 letters and the wheel
        // make 247, which leaves 53 dots. Adding a graphic above means one dot fewer, not a larger
        // scene.
        for (int i = 0; graphics < 300; ++i) {
            auto* dot = Child(wheel->GetTransform(), "Dot", {24, 24});
            // Rows of 20 dots, 28 apart: dot 0 lies at (-270, -200), dot 19 at (262, -200), and
            // dot 20 starts the next row at (-270, -172).
            dot->GetRectTransform()->SetAnchoredPosition({static_cast<float>((i % 20) * 28 - 270), static_cast<float>((i / 20) * 28 - 200)});
            image(dot, Image::Shape::Circle, Color::FromBytes(231, 111, 81));
        }
        // Two frames run here, so that the first updates and layout are not part of a timing.
        world->Step(2);
    }
};

// Built at the first call and kept until the program ends, so all three benchmarks work on the
// same tree and its set-up is paid once.
BusyCanvas& Scene()
{
    static BusyCanvas scene;
    return scene;
}

void BM_DrawBusyCanvas(benchmark::State& state)
{
    BusyCanvas& scene = Scene();
    if (!scene.drawing) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    Renderer& renderer = scene.world->GetRenderer();
    for (auto _ : state) {
        CanvasDrawer::DrawFrame(renderer);
        state.counters["draws"] = renderer.Stats().drawCalls;
        // Inside the timed loop on purpose of the measure: the time covers finishing the drawing,
        // not just issuing it.
        renderer.Finish();
    }
}
BENCHMARK(BM_DrawBusyCanvas)->Unit(benchmark::kMillisecond);

// The whole tree laid out again (as after a change at its top).
void BM_LayoutBusyCanvas(benchmark::State& state)
{
    BusyCanvas& scene = Scene();
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        // Without this mark in every round, RebuildAll would find the tree unchanged, which is the
        // case the next benchmark times.
        LayoutRebuilder::MarkLayoutForRebuild(scene.column);
        LayoutRebuilder::RebuildAll();
    }
}
BENCHMARK(BM_LayoutBusyCanvas)->Unit(benchmark::kMicrosecond);

// A frame's layout pass when nothing changed.
void BM_LayoutBusyCanvasUnchanged(benchmark::State& state)
{
    // Called only to make sure the scene exists, as this benchmark may be the first or the only
    // one to run.
    Scene();
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        LayoutRebuilder::RebuildAll();
    }
}
BENCHMARK(BM_LayoutBusyCanvasUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
