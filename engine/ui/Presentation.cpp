#include "engine/ui/Presentation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
bool& InstalledFlag()
{
    static bool installed = false;
    return installed;
}
} // namespace

void Presentation::Install()
{
    if (InstalledFlag())
        return;
    InstalledFlag() = true;
    LayoutRebuilder::Install();
    // Before any other system of the phase: input is read first, pointer events go out after.
    Engine::AddSystem(FramePhase::Input, [] {
        Input::BeginFrame();
        EventSystem::Current().Process();
    }, -100, "ui-input");
    // After the behaviours' Update, as animators and particles follow what scripts set.
    Engine::AddSystem(FramePhase::Update, [] {
        Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
        ParticleSystem::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }, 100, "anim");
    Engine::AddSystem(FramePhase::Layout, [] {
        Graphic::UpdateCrossFades(Time::DeltaTime(), Time::UnscaledDeltaTime());
        Selectable::RefreshAll();
        Canvas::ForceUpdateCanvases();
        LayoutRebuilder::RebuildAll();
    }, 0, "ui-layout");
    // A frame in which nothing visible changed is not drawn: the screen keeps its last picture.
    Engine::AddSystem(FramePhase::Render, [] {
        if (Renderer* renderer = Renderer::Current())
            CanvasDrawer::DrawFrameIfChanged(*renderer);
    }, 0, "ui-render");
    Engine::AddSystem(FramePhase::EndOfFrame, [] { AudioSystem::Instance().Update(Time::UnscaledDeltaTime()); }, 100, "audio");
    static Event<>::Token stopping = 0;
    Engine::Stopping.Remove(stopping);
    stopping = Engine::Stopping.Add([] {
        InstalledFlag() = false;
        LayoutRebuilder::Reset();
        Input::Reset();
        EventSystem::Current().Reset();
        AudioSystem::Instance().Reset();
    });
}

bool Presentation::Installed() { return InstalledFlag(); }

void Presentation::DrawFrame(Renderer& renderer) { CanvasDrawer::DrawFrame(renderer); }

} // namespace engine
