#pragma once
// What kind of build this is. A developer build (CMake option PELLOW_DEVELOPER_BUILD) opens the
// developer overlay through its hidden taps, its keyboard prompt and its marker file, reads the
// developer switches back at start and accepts the developer links; an ordinary build opens the
// overlay only through the developer link carrying the access code.
namespace Vantor {

class BuildSettings {
public:
    static bool IsDeveloperBuild();
    // Lets one test program cover both kinds of build: holds until the engine stops.
    static void SetDeveloperBuildForTests(bool developerBuild);
};

}  // namespace Vantor
