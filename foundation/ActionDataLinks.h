#pragma once
// The log text of the bus actions' data kinds of the layers above foundation (a level, a
// booster), none for other kinds. Set at the game's start (LinkLowerLayers); GameEventsManager's
// log lines use it.
#include <any>
#include <optional>
#include <string>

namespace Vantor {

struct ActionDataLinks {
    static inline std::optional<std::string> (*describeData)(const std::any& data) = nullptr;
};

}  // namespace Vantor
