#pragma once

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;
class RenderTexture;
class TextRasterCache;

// One graphic as the canvases draw it, in draw order.
struct UIDrawItem
{
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose order it is drawn in
    std::optional<PixelRect> clip;
    float alpha = 1.0f;
    bool draw = true;  // false for a mask's hidden graphic
};

// Walks the canvases in draw order: overlay canvases over camera canvases, each kind by sorting
// order, then by scene order; inside a canvas, parents before children in sibling order.
class CanvasDrawer
{
public:
    // Canvases that draw on their own (root canvases and nested ones with override sorting).
    static std::vector<Canvas*> SortedCanvases();
    // Every graphic to draw (or hit) this frame; only those of canvases seen by `camera` when set.
    static void Collect(std::vector<UIDrawItem>& out, const Camera* onlyCamera = nullptr);
    // Draws the collected graphics into the renderer's current target, their screen pixels scaled
    // by `scale` (a target smaller than the screen).
    static void Draw(Renderer& renderer, const std::vector<UIDrawItem>& items, TextRasterCache& text,
                     float scale = 1.0f);
    // Items [from, to) only.
    static void Draw(Renderer& renderer, const std::vector<UIDrawItem>& items, std::size_t from, std::size_t to,
                     TextRasterCache& text, float scale = 1.0f);
    // The frame afresh: clear with the first camera's colour, draw every canvas, present.
    static void DrawFrame(Renderer& renderer);
    // The frame, unless nothing visible changed since this renderer last drew one; whether it drew.
    // The renderer's kept picture stands for the items before the first that changed (see
    // Renderer::KeepPicture), so only the items from there on are drawn again.
    static bool DrawFrameIfChanged(Renderer& renderer);
    // Frames drawn so far, by either of the two.
    static std::uint64_t FramesDrawn();
    // Items the last DrawFrameIfChanged drew itself (not from the kept picture).
    static std::size_t ItemsDrawnLastFrame();
    // What a camera shows, into its target texture (or the screen).
    static void DrawCamera(Renderer& renderer, Camera& camera);
    // The overlay canvases (those no camera draws) over what the target holds, scaled from the
    // screen to the target's size: with the cameras drawn first, the picture the player sees.
    static void DrawOverlays(Renderer& renderer, RenderTexture& target);
    static TextRasterCache& SharedTextCache();
};

} // namespace engine
