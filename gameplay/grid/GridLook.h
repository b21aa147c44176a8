#pragma once
// The colours and shapes shared by the words grids' prefabs.
#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Vantor::Words::GridLook {

inline constexpr engine::Color TileRim = engine::Color::FromBytes(196, 160, 112);
inline constexpr engine::Color TileFace = engine::Color::FromBytes(255, 244, 222);
inline constexpr engine::Color CompleteRim = engine::Color::FromBytes(214, 104, 28);
inline constexpr engine::Color CompleteFace = engine::Color::FromBytes(250, 150, 48);
inline constexpr engine::Color Flash = engine::Color::FromBytes(255, 255, 236);
inline constexpr engine::Color Highlight = engine::Color::FromBytes(120, 214, 255);
inline constexpr engine::Color LetterDark = engine::Color::FromBytes(92, 54, 26);
inline constexpr engine::Color LetterLight = engine::Color::White();
inline constexpr engine::Color PanelBack = engine::Color::FromBytes(255, 236, 200, 235);
inline constexpr float CornerRadius = 18.0f;

// A rounded rectangle child stretched over its parent with insets (left, bottom, right, top).
engine::Image* RoundedChild(const char* name, engine::Transform* parent, engine::Color color, float left = 0,
                            float bottom = 0, float right = 0, float top = 0);
// A tile of two layers: a darker rim and a lighter face lifted off its bottom edge.
engine::Image* Tile(const char* name, engine::Transform* parent, engine::Color rim, engine::Color face);

}  // namespace Vantor::Words::GridLook
