#pragma once

#include <functional>

namespace pellow {

// The desktop executable: a resizable portrait window (or, with --headless, an offscreen frame),
// the engine's frame loop and the first scene the game starts with.
//   pellow [--size WxH] [--data-dir DIR]
//   pellow --headless --seconds S --screenshot FILE [--size WxH] [--data-dir DIR]
// SIGTERM and SIGINT are a quit, in both modes: the game's quit path runs and saves; a second
// signal stops the process at once. A headless run that used up its seconds quits the same way.
class DesktopApp
{
public:
    using StartGame = std::function<void()>;
    // Runs until the window closes (or S seconds headless); the exit code.
    static int Run(int argc, char** argv, const StartGame& startGame);
};

} // namespace pellow
