#pragma once
// A test world whose packed resources are the fixtures of tests/foundation/data/Resources.
#include <string>

#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "shell/LowerLayersLinks.h"
#include "TestPaths.h"

namespace Vantor::Testing {

inline engine::testing::WorldOptions FixtureWorldOptions() {
    engine::testing::WorldOptions options;
    options.resourcesRoot = std::string(PELLOW_TEST_DATA) + "/Resources";
    return options;
}

// The fixture world on an English device.
class FoundationWorld : public engine::testing::World {
public:
    FoundationWorld() : World(FixtureWorldOptions()) {
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LinkLowerLayers();
    }
};

}  // namespace Vantor::Testing
