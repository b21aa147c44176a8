/*
 * Collects unique reset functions and hooks one runner to the engine's Stopping event, however
 * many are registered.
 */
#include "foundation/EngineStatics.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace Vantor {

namespace {
std::vector<EngineStatics::Reset>& Resets() {
    static std::vector<EngineStatics::Reset> resets;
    return resets;
}
bool& Hooked() {
    static bool hooked = false;
    return hooked;
}
void RunResets() {
    // The list is kept, but clearing the flag lets the next Register call hook the runner again.
    Hooked() = false;
    for (auto reset : Resets()) reset();
}
}  // namespace

void EngineStatics::Register(Reset reset) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    if (!Hooked()) {
        Hooked() = true;
        engine::Engine::Stopping.Add(&RunResets);
    }
}

}  // namespace Vantor
