#pragma once

namespace Vantor::Screens::LevelsMap {

// Builds the roots of the map scene "L11_Map": the camera, and a canvas (1080x1920 reference,
// match 0.5) holding the sky, the levels map with its scroller, the clouds, the menu, the settings
// popup and the toast; and the scene-switch curtain when none is up.
void BuildMapScene();

// The prefabs the map scene instantiates (view templates, chunk art, settings, toast).
void RegisterMapPrefabs();

}  // namespace Vantor::Screens::LevelsMap
