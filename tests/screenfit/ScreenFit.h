#pragma once
// The layout rules every screen of the game keeps at every window size: what a player can see or
// touch stays on the screen, a label's text fits its rect, and no two controls a finger can reach
// lie over each other.
#include <string>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vantor::Testing::ScreenFit {

// A rect on the screen, in pixels (origin bottom-left).
struct Box {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    bool Empty() const { return Width() <= 0.5f || Height() <= 0.5f; }
    Box Intersect(const Box& other) const;
};

// The rect as the screen shows it.
Box ScreenBox(const engine::RectTransform* rect);
// Where the object sits in the scene tree, for messages ("Canvas/UIMenuScreen/Main/Play").
std::string PathOf(const engine::GameObject* go);

// Every broken rule on the screen now, one line each (empty when the screen is sound).
std::vector<std::string> Check(int screenWidth, int screenHeight);

}  // namespace Vantor::Testing::ScreenFit
