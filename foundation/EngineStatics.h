#pragma once
// Process state of the services that must start afresh when the engine restarts (each test
// world runs its own engine): registered resets run when the engine stops.
namespace Vantor {

class EngineStatics {
public:
    using Reset = void (*)();

    // Adds a reset once and makes sure it runs at the current engine's stop.
    static void Register(Reset reset);
};

}  // namespace Vantor
