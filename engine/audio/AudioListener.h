#pragma once

namespace engine {

// The ears of the game: the master volume and the pause of all audio.
class AudioListener
{
public:
    static bool Pause();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace engine
