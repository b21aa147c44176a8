/*
 * Turns touch and mouse input into pointer events on the objects under each pointer. Process
 * updates a pointer's position, raycasts against the collected draw items, stores the topmost hit
 * in the pointer's data, and then runs the press, move and drag steps on that data. What must last
 * between frames, such as the pressed object, the dragged object and the hovered chain, lives in
 * pointers_, keyed by pointer id. The order of the steps matters, since each reads what the
 * earlier ones left there.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace engine {

namespace {
// Key of the mouse in pointers_; touches are keyed by their finger id.
constexpr int kMousePointer = -1;
constexpr float kDoubleClickTime = 0.3f;

// The objects from `object` up to the root.
std::vector<GameObject*> Chain(GameObject* object)
{
    std::vector<GameObject*> chain;
    for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
        chain.push_back(t->GetGameObject());
    return chain;
}
} // namespace

EventSystem& EventSystem::Current()
{
    static EventSystem system;
    return system;
}

void EventSystem::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Pressed, dragged and hovered objects get their closing events now, because Process does
    // nothing while disabled.
    if (!enabled)
        Reset();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<UIDrawItem> items;
    CanvasDrawer::Collect(items);
    std::vector<RaycastResult> hits;
    // Items come in draw order, so walking backwards puts the topmost graphic first, which is the
    // hit Process takes.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const UIDrawItem& item = items[static_cast<std::size_t>(i)];
        Graphic* g = item.graphic;
        if (!g->RaycastTarget() || !g->IsActiveAndEnabled())
            continue;
        Camera* camera = item.canvas->EventCamera();
        if (!g->Raycast(screenPoint, camera))
            continue;
        RaycastResult r;
        r.gameObject = g->GetGameObject();
        r.graphic = g;
        r.canvas = item.canvas;
        r.eventCamera = camera;
        r.screenPosition = screenPoint;
        r.worldPosition = item.canvas->ScreenToWorld(screenPoint);
        // Index in the draw list, so a higher depth means drawn later: of three items the topmost
        // has depth 2.
        r.depth = i;
        hits.push_back(r);
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

PointerEventData& EventSystem::Pointer(int id)
{
    // An existing pointer keeps its state; only a new entry needs its id filled in.
    auto [it, created] = pointers_.try_emplace(id);
    if (created)
        it->second.pointerId = id;
    return it->second;
}

void EventSystem::Reset()
{
    // Handlers are notified while the entries still exist, and the map is cleared afterwards.
    for (auto& [id, data] : pointers_)
        ReleasePointer(data);
    pointers_.clear();
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter)
{
    // With no old or no new object there is no shared parent to look for, so everything hovered is
    // exited.
    if (!newEnter || !data.pointerEnter) {
        // Loops over a copy, since a handler receives the data and could change the hovered list
        // meanwhile.
        for (const Ref<GameObject>& hovered : std::vector<Ref<GameObject>>(data.hovered))
            ExecuteEvents::Execute<IPointerExitHandler>(hovered.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter)
        return;
    // Exit up to the first object shared with the new chain, enter from the new object up to it.
    const std::vector<GameObject*> newChain = Chain(newEnter);
    // Moving from C in A/B/C to D in A/D exits C and B, stops at A and enters D; A gets no event.
    // If nothing is shared this stays null and the new chain is entered up to its root.
    GameObject* common = nullptr;
    for (GameObject* old : Chain(data.pointerEnter.Get())) {
        if (std::find(newChain.begin(), newChain.end(), old) != newChain.end()) {
            common = old;
            break;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // Also drops entries whose reference has become empty.
        std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return r.Get() == old || !r; });
    }
    // Set between the two loops, so exit handlers still see the old object and enter handlers the
    // new one.
    data.pointerEnter = newEnter;
    for (GameObject* object : newChain) {
        if (object == common)
            break;
        ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(object);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released)
{
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.pressEventCamera = data.pointerCurrentRaycast.eventCamera;
        // A finger enters what it touches at the press; the mouse has already done so in
        // ProcessMove.
        if (data.pointerId != kMousePointer)
            HandleEnterExit(data, hit);
        GameObject* pressHandler = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not presses still becomes the pressed object, which
        // the click test on release needs.
        if (!pressHandler)
            pressHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        const float now = Time::UnscaledTime();
        // Mouse presses on one handler at 1.0 s and 1.2 s count 1 and 2; another at 1.6 s is 0.4 s
        // later and starts again at 1.
        if (pressHandler && pressHandler == data.pointerPress.Get() && now - data.clickTime < kDoubleClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = pressHandler;
        data.rawPointerPress = hit;
        // Looked up separately from the press, so a button inside a draggable parent can be
        // pressed while the parent is the one to drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        if (GameObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        // The release must be over the same handler that was pressed, so sliding off a button
        // before letting go gives no click.
        if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerDrag = nullptr;
        data.dragging = false;
        // A lifted finger no longer hovers over anything, while the mouse stays where it is.
        if (data.pointerId != kMousePointer)
            HandleEnterExit(data, nullptr);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleEnterExit(data, data.pointerCurrentRaycast.gameObject); }

void EventSystem::ProcessDrag(PointerEventData& data)
{
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        const float threshold = dragThreshold_;
        // Compares squared lengths. With a threshold of 10, a move of (6, 7) gives 85 and waits,
        // while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && (data.pressPosition - data.position).SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Stays set until the release, so OnBeginDrag is sent once per drag.
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // A drag takes the pointer from a pressed object that does not drag itself.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // With this and pointerPress cleared, the later release sends neither a second OnPointerUp
        // nor a click.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have changed it.
    if (GameObject* d = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ReleasePointer(PointerEventData& data)
{
    // Ends the press and any running drag without a click, unlike a normal release.
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    HandleEnterExit(data, nullptr);
}

void EventSystem::Process()
{
    if (!enabled_)
        return;
    // Comes before the raycasts so that they test canvases that are up to date.
    Canvas::ForceUpdateCanvases();
    auto raycast = [](PointerEventData& data) {
        const std::vector<RaycastResult> hits = RaycastAll(data.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    };
    if (Input::TouchCount() > 0) {
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch touch = Input::GetTouch(i);
            PointerEventData& data = Pointer(touch.fingerId);
            const bool pressed = touch.phase == TouchPhase::Began;
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // A new touch has no earlier position, so subtracting would report a jump.
            data.delta = pressed ? Vector2{} : touch.position - data.position;
            data.position = touch.position;
            data.scrollDelta = {};
            data.Reset();
            raycast(data);
            ProcessPress(data, pressed, released);
            if (released) {
                // The data reference dangles after the erase, so the move and drag steps must be
                // skipped.
                pointers_.erase(touch.fingerId);
                continue;
            }
            ProcessMove(data);
            ProcessDrag(data);
        }
        // While there is any touch the mouse is not processed.
        return;
    }
    PointerEventData& mouse = Pointer(kMousePointer);
    const Vector3 position = Input::MousePosition();
    mouse.delta = Vector2{position.x, position.y} - mouse.position;
    mouse.position = {position.x, position.y};
    mouse.scrollDelta = Input::MouseScrollDelta();
    mouse.button = PointerEventData::InputButton::Left;
    mouse.Reset();
    raycast(mouse);
    ProcessMove(mouse);
    // Press and release are separate calls around the drag step, so a button pressed and let go
    // within one frame gets both in order, and the last movement reaches OnDrag before OnEndDrag.
    ProcessPress(mouse, Input::GetMouseButtonDown(0), false);
    ProcessDrag(mouse);
    ProcessPress(mouse, false, Input::GetMouseButtonUp(0));
    if (mouse.IsScrolling())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(mouse.pointerCurrentRaycast.gameObject,
                                                        [&](IScrollHandler& h) { h.OnScroll(mouse); });
}

} // namespace engine
