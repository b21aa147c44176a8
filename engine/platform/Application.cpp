/*
 * Keeps the process-wide application state in one AppState behind A(), and answers questions about
 * arguments, folders, language and settings from it. Init stores the command line first and then
 * applies the options it knows; folders and the language are worked out when asked for. Quit and
 * SetPlaying record flags, which the code that runs the frames has to read. OpenURL checks the
 * address before a replacement opener or the desktop gets it.
 */
#include "engine/platform/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <cstdlib>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {
struct AppState {
    std::vector<std::string> args;
    std::filesystem::path dataPath;
    std::filesystem::path tempPath;
    std::optional<SystemLanguage> language;
    bool playing = false;
    // Starts true, and Init can only set it to true, so URLs reach the desktop opener only after
    // SetHeadless(false).
    bool headless = true;
    bool quitting = false;
    int targetFrameRate = 60;
    int qualityLevel = 1;
    int sleepTimeout = -2;
    std::function<void(const std::string&)> opener;
};

AppState& A()
{
    // Built on first use, so it is ready even for calls made during static initialization.
    static AppState state;
    return state;
}

const std::vector<std::string>& Qualities()
{
    static const std::vector<std::string> names{"Low", "Simple", "High"};
    return names;
}

struct LanguageName {
    SystemLanguage language;
    const char* name;
    const char* code;
};
constexpr LanguageName kLanguages[] = {
    {SystemLanguage::Unknown, "Unknown", ""},       {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Russian, "Russian", "ru"},     {SystemLanguage::German, "German", "de"},
    {SystemLanguage::French, "French", "fr"},       {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Italian, "Italian", "it"},     {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"}, {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Kazakh, "Kazakh", "kk"},
};

SystemLanguage FromLocale(std::string_view locale)
{
    // "de_DE.UTF-8" is cut to "de", and the list "ru:en" to its first entry, "ru".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    for (const auto& l : kLanguages)
        if (*l.code && code == l.code)
            return l.language;
    return SystemLanguage::Unknown;
}

SystemLanguage FromEnvironment()
{
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first usable variable decides even if its language is not in the table: LANGUAGE=ja
        // gives Unknown, and LANG is not tried.
        if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
            return FromLocale(v);
    }
    return SystemLanguage::English;
}

std::filesystem::path DefaultDataPath()
{
    // An empty variable counts as unset; with neither set, the folder goes under the temporary
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pellow";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "pellow";
    return std::filesystem::temp_directory_path() / "pellow-data";
}

bool AllowedUrl(const std::string& url)
{
    auto starts = [&](std::string_view p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://") || starts("mailto:")))
        return false;
    // Bytes are read as unsigned; as signed char, UTF-8 bytes from 0x80 up would be negative and
    // fail the 0x20 test.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

// Runs the desktop opener with the URL as its one argument; no shell is involved.
void OpenWithDesktop(const std::string& url)
{
    const pid_t pid = fork();
    if (pid < 0) {
        Debug::LogError("Application.OpenURL: could not start the opener");
        return;
    }
    if (pid == 0) {
        // Detach twice so the game never waits for the browser.
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            // Reached only if the exec failed. _exit leaves without running the exit handlers or
            // flushing the stdio buffers copied from the game process.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Returns quickly, as the first child exits at once. Waiting reaps that child, and the
    // orphaned opener is adopted by the system, so neither stays as a zombie of the game.
    waitpid(pid, &status, 0);
}
} // namespace

const char* ToString(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Headless: return "Headless";
    }
    return "LinuxPlayer";
}

const char* ToString(SystemLanguage language)
{
    for (const auto& l : kLanguages)
        if (l.language == language)
            return l.name;
    return "Unknown";
}

// Takes the name, the code or the enum number, case-sensitive: "Russian", "ru" and "2" give the
// same language. out is left alone when nothing matches, so callers must test the result.
bool TryParse(std::string_view text, SystemLanguage& out)
{
    for (const auto& l : kLanguages)
        if (text == l.name || (*l.code && text == l.code) || text == std::to_string(static_cast<int>(l.language))) {
            out = l.language;
            return true;
        }
    return false;
}

void Application::Init(int argc, const char* const* argv)
{
    // Must come first, as Argument and HasArgument search these stored arguments, program name
    // included.
    A().args.assign(argv, argv + argc);
    if (const std::string dir = Argument("data-dir"); !dir.empty())
        SetPersistentDataPath(dir);
    if (const std::string lang = Argument("language"); !lang.empty()) {
        SystemLanguage l;
        if (TryParse(lang, l))
            SetSystemLanguage(l);
    }
    if (HasArgument("headless"))
        SetHeadless(true);
}

const std::vector<std::string>& Application::CommandLine() { return A().args; }

// Accepts "--name value" and "--name=value", and the first match wins; a bare flag at the very end
// has no value and gives "".
std::string Application::Argument(std::string_view name)
{
    const std::string flag = "--" + std::string(name);
    const auto& args = A().args;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == flag && i + 1 < args.size())
            return args[i + 1];
        if (args[i].rfind(flag + "=", 0) == 0)
            return args[i].substr(flag.size() + 1);
    }
    return {};
}

bool Application::HasArgument(std::string_view name)
{
    const std::string flag = "--" + std::string(name);
    for (const auto& a : A().args)
        if (a == flag || a.rfind(flag + "=", 0) == 0)
            return true;
    return false;
}

const std::filesystem::path& Application::PersistentDataPath()
{
    if (A().dataPath.empty())
        A().dataPath = DefaultDataPath();
    std::error_code ec;
    // Runs on every call, so a deleted folder comes back. Errors are dropped, so the returned path
    // may not exist.
    std::filesystem::create_directories(A().dataPath, ec);
    return A().dataPath;
}

// Call before TemporaryCachePath, which keeps the path it first worked out until Reset.
void Application::SetPersistentDataPath(std::filesystem::path path) { A().dataPath = std::move(path); }

const std::filesystem::path& Application::TemporaryCachePath()
{
    if (A().tempPath.empty()) {
        A().tempPath = PersistentDataPath() / "cache";
        std::error_code ec;
        std::filesystem::create_directories(A().tempPath, ec);
    }
    return A().tempPath;
}

RuntimePlatform Application::Platform() { return RuntimePlatform::LinuxPlayer; }

const std::string& Application::Version()
{
    static const std::string version = PELLOW_VERSION;
    return version;
}

const std::string& Application::Identifier()
{
    static const std::string id = "com.vantor.pellow";
    return id;
}

// The environment is read again at each call; only a language set explicitly is kept.
SystemLanguage Application::GetSystemLanguage() { return A().language.value_or(FromEnvironment()); }
void Application::SetSystemLanguage(SystemLanguage language) { A().language = language; }

bool Application::IsPlaying() { return A().playing; }
bool Application::IsHeadless() { return A().headless; }
void Application::SetHeadless(bool headless) { A().headless = headless; }
bool Application::IsQuitting() { return A().quitting; }

void Application::Quit()
{
    if (A().quitting)
        return;
    // Nothing is stopped here. A second call returns above, so the log line appears once.
    A().quitting = true;
    Debug::Log("Application.Quit");
}

int Application::TargetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
int Application::QualityLevel() { return A().qualityLevel; }

void Application::SetQualityLevel(int level)
{
    // Levels out of range are ignored: with three names, 0 to 2 are taken.
    if (level >= 0 && level < static_cast<int>(Qualities().size()))
        A().qualityLevel = level;
}

const std::vector<std::string>& Application::QualityNames() { return Qualities(); }
int Application::SleepTimeout() { return A().sleepTimeout; }
void Application::SetSleepTimeout(int value) { A().sleepTimeout = value; }

void Application::OpenURL(const std::string& url)
{
    if (!AllowedUrl(url)) {
        Debug::LogWarningFormat("Application.OpenURL: refused '{}'", url);
        return;
    }
    // Comes after the check, so a replacement opener gets only allowed URLs, and it is used even
    // when headless.
    if (A().opener) {
        A().opener(url);
        return;
    }
    Debug::LogFormat("Application.OpenURL: {}", url);
    if (!A().headless)
        OpenWithDesktop(url);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { A().opener = std::move(opener); }

void Application::SetPlaying(bool playing) { A().playing = playing; }

void Application::Reset()
{
    // The command line and data folder belong to the process; the rest starts over.
    AppState fresh;
    fresh.args = std::move(A().args);
    fresh.dataPath = std::move(A().dataPath);
    // Carried over too, as a fresh state would turn a windowed run headless.
    fresh.headless = A().headless;
    A() = std::move(fresh);
}

} // namespace engine
