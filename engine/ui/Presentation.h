#pragma once

namespace engine {

class Renderer;

// Plugs the presentation into the frame loop: input and pointer events (Input phase), animators
// and particles (after Update), layout (Layout phase), drawing the canvases into the current
// renderer (Render phase) and the audio mixer. Call after Engine::Start; undone by Shutdown.
class Presentation
{
public:
    static void Install();
    static bool Installed();
    // Draws every canvas into the renderer's current target now, changed or not.
    static void DrawFrame(Renderer& renderer);
};

} // namespace engine
