#pragma once

namespace pellow {

// The scene shown until the game's own scenes are built: the title over a wheel of letters.
class TitleScene
{
public:
    static void Start();
};

} // namespace pellow
