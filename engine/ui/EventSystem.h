#pragma once

#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;

// Turns Input into pointer events: each frame it raycasts every pointer through the canvases
// (topmost first) and sends enter / exit, down / up / click, potential drag, begin drag / drag /
// end drag and scroll to the handlers of the hit object and its parents. The mouse is pointer -1;
// touches use their finger ids.
class EventSystem
{
public:
    static EventSystem& Current();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Pixels a pointer moves before a press becomes a drag.
    float PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Whether the pointer (mouse -1 or a finger id) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // Every graphic under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // One frame of input (the engine calls this in the input phase).
    void Process();
    // Forgets pointer state (tests, scene changes).
    void Reset();

private:
    PointerEventData& Pointer(int id);
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ReleasePointer(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    bool enabled_ = true;
    float dragThreshold_ = 10.0f;
    Ref<GameObject> selected_;
    std::map<int, PointerEventData> pointers_;
};

} // namespace engine
