#pragma once
// The engine of a fuzz program, started headless (fake clock, in-memory saved data, the packed
// assets) and silent.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/World.h"

namespace pellow_fuzz {

// The running world. It is never destroyed at exit: the engine's statics go first then, in no
// order a world could follow (its data folder is left in TMPDIR).
inline engine::testing::World*& Slot() {
    static engine::testing::World* world = nullptr;
    return world;
}

inline engine::testing::World& Start() {
    engine::Debug::SetConsoleEnabled(false);
    return *(Slot() = new engine::testing::World());
}

// Begins an input in the running engine: the log and saved data of the last one are gone.
inline engine::testing::World& Begin() {
    engine::testing::World& world = Slot() ? *Slot() : Start();
    world.ClearLogs();
    engine::PlayerPrefs::DeleteAll();
    return world;
}

// Begins an input in a new engine, for code that keeps what it read for the whole run.
inline engine::testing::World& Fresh() {
    delete Slot();
    return Start();
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A broken promise of the code under test: reported and stopped like a crash, so that the
// fuzzer keeps the input.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "fuzz check failed: %.*s %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) Fail(what, detail);
}

}  // namespace pellow_fuzz
