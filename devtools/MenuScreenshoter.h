#pragma once
// High-resolution screenshots of a camera: on request, or when the key K goes down, the camera is
// drawn into an off-screen picture of resWidth x resHeight and written as a PNG next to the data
// folder (in the folder above it).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Vantor {

class MenuScreenshoter : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    int resWidth = 2550;
    int resHeight = 3300;

    void TakeHiResShot() { takeHiResShot = true; }
    // "<data folder>/../screen_<w>x<h>_<yyyy-MM-dd_HH-mm-ss>.png" at the local time.
    static std::string ScreenShotName(int width, int height);
    // The file written last, empty before the first shot or after a failure.
    const std::string& LastShotPath() const { return _lastShotPath; }

protected:
    void LateUpdate() override;

private:
    void TakeShot();

    bool takeHiResShot = false;
    std::string _lastShotPath;
};

}  // namespace Vantor
