/*
 * Answers from a test override when one is set, else from a constant fixed at compile time.
 */
#include "foundation/BuildSettings.h"

#include <optional>

#include "foundation/EngineStatics.h"

namespace Vantor {

namespace {

#ifdef PELLOW_DEVELOPER_BUILD
constexpr bool CompiledDeveloperBuild = true;
#else
constexpr bool CompiledDeveloperBuild = false;
#endif

std::optional<bool>& TestOverride() {
    static std::optional<bool> value;
    return value;
}

void ResetOverride() { TestOverride().reset(); }

}  // namespace

bool BuildSettings::IsDeveloperBuild() { return TestOverride().value_or(CompiledDeveloperBuild); }

void BuildSettings::SetDeveloperBuildForTests(bool developerBuild) {
    // Registering the reset is what ends the override when the engine stops.
    EngineStatics::Register(&ResetOverride);
    TestOverride() = developerBuild;
}

}  // namespace Vantor
