/*
 * Holds the process-wide list of live renderers, the current one and the bookkeeping shared by the
 * backends. Construction and destruction keep the list right, and NotifyTextureGone walks it so
 * that each renderer can drop its upload. Nothing here locks, so these calls must not overlap
 * between threads.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& LiveRenderers()
{
    static std::vector<Renderer*> live;
    return live;
}
Renderer*& CurrentRenderer()
{
    static Renderer* current = nullptr;
    return current;
}
} // namespace

Renderer::Renderer()
{
    // Counting starts at 1, so no renderer has the id 0.
    static std::uint64_t next = 0;
    id_ = ++next;
    LiveRenderers().push_back(this);
}

Renderer::~Renderer()
{
    auto& live = LiveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Otherwise Current() would return a dangling pointer.
    if (CurrentRenderer() == this)
        CurrentRenderer() = nullptr;
}

Renderer* Renderer::Current() { return CurrentRenderer(); }

void Renderer::SetCurrent(Renderer* renderer) { CurrentRenderer() = renderer; }

int Renderer::TargetWidth() const { return target_ ? target_->Width() : ScreenWidth(); }

int Renderer::TargetHeight() const { return target_ ? target_->Height() : ScreenHeight(); }

void Renderer::NotifyTextureGone(std::uint64_t serial)
{
    for (Renderer* renderer : LiveRenderers())
        renderer->OnTextureGone(serial);
}

void Renderer::CountDraw(int indexCount)
{
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
}

} // namespace engine
