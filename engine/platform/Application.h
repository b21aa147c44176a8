#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 0, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Headless };
const char* ToString(RuntimePlatform platform);

enum class SystemLanguage { Unknown = 0, English, Russian, German, French, Spanish, Italian, Portuguese, Ukrainian, Belarusian, Kazakh };
const char* ToString(SystemLanguage language);
bool TryParse(std::string_view text, SystemLanguage& out);

// The running application: folders, platform, language, frame rate, quality, URLs, quit.
class Application {
public:
    // Reads the command line: --data-dir DIR, --language NAME, --headless; keeps all arguments.
    static void Init(int argc, const char* const* argv);
    static const std::vector<std::string>& CommandLine();
    // The value after `--name` on the command line, or "" .
    static std::string Argument(std::string_view name);
    static bool HasArgument(std::string_view name);

    // The player's data folder: --data-dir, else $XDG_DATA_HOME/pellow, else ~/.local/share/pellow.
    // Created on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    static const std::filesystem::path& TemporaryCachePath();
    static RuntimePlatform Platform();
    static bool IsMobilePlatform() { return false; }
    static const std::string& Version();
    static const std::string& Identifier(); // application id
    // From --language, a setting, else LANGUAGE / LC_ALL / LC_MESSAGES / LANG.
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    static bool IsPlaying();
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    static bool IsQuitting();
    // Ends the application after the current frame (OnApplicationQuit runs first).
    static void Quit();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Quality levels by name ("Low", "Simple", "High"); index into QualityNames().
    static int QualityLevel();
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& QualityNames();
    // Keeps the screen on (-1) or lets it sleep (-2), as the phone did.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);

    // Opens a URL with the desktop opener (one argument, no shell); only logged when headless.
    // The URL must be http(s) or mailto; anything else is refused and logged.
    static void OpenURL(const std::string& url);
    // Replaces how URLs are opened (tests record them); null restores the default.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Engine internals.
    static void SetPlaying(bool playing);
    static void Reset();
};

} // namespace engine
