/*
 * Runs the game as a desktop process, from the command line to the exit code. DesktopApp::Run
 * parses the options, starts the engine, chooses a renderer, calls startGame and then stays in the
 * engine's frame loop until it ends. With a window, a system in the Input phase carries SDL events
 * into Input, Screen and Engine; a headless run has no such system and opens no audio device. Stop
 * signals travel through one flag, set in the handler and read by a Begin-phase system. Run owns
 * the renderer and lends it to the engine as the current one, so shutdown must finish before Run
 * returns.
 */
#include "app/DesktopApp.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/Presentation.h"

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC reports AddressSanitizer with a macro, Clang through __has_feature. That test sits in an #if
// of its own because a compiler without __has_feature could not parse the call.
#define PELLOW_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLOW_LEAK_CHECK 1
#endif
#endif
#ifdef PELLOW_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace pellow {

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

struct Options
{
    bool headless = false;
    // Length of a headless run; a windowed run ignores it.
    double seconds = 1.0;
    // Empty means that no picture is written. A windowed run honours it too, once its loop has
    // ended.
    std::string screenshot;
    std::string dataDir;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

// Reads "540x960" as w = 540 and h = 960, each from 1 to 8192. Both are written before the range
// is checked, so after a failure they may hold refused values.
bool ParseSize(const std::string& text, int& w, int& h)
{
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// Fails on a missing or malformed value of an option known here, and Run then prints the usage.
// Unknown arguments are no error.
bool Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read the
        // value as an option. Fails when the option comes last.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            if (!value(v))
                return false;
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            // strtod leaves end at the first character it cannot use: "2.5" ends at the terminator
            // and passes, "2s" stops at the s and is refused.
            if (*end || o.seconds < 0)
                return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return false;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return false;
        } else if (a.rfind("--", 0) == 0 && i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
            // Only a word that does not start with "--" is skipped as a value, so in "--other
            // --headless" the second option is still read on the next turn.
            ++i;  // an option of the game (--link URL and the like), read through Application
        }
    }
    return true;
}

// Letters, digits and function keys are mapped by their distance from the first of the run, which
// needs KeyCode to number them in the same unbroken order as SDL: SDLK_c is A + 2. A key without a
// match gives None.
engine::KeyCode KeyOf(SDL_Keycode key)
{
    using engine::KeyCode;
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
    }
}

// Window events into Input: the mouse acts as the one pointer (y flipped to bottom-up).
void PumpEvents(engine::Renderer& renderer)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Read anew for each event, since a resize earlier in the same queue changes the height
        // the flip relies on. With h = 960, an SDL y of 100 becomes 860.
        const float h = static_cast<float>(renderer.ScreenHeight());
        switch (e.type) {
        case SDL_QUIT:
            engine::Application::Quit();
            break;
        case SDL_MOUSEMOTION:
            engine::Input::FeedMousePosition({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Left is 0, right is 1, and whatever else is pressed counts as 2.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes in before the button, so the press or release belongs to the place
            // of this event and not to that of the last motion.
            engine::Input::FeedMousePosition({static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
            engine::Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            engine::Input::FeedWheel({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats key-down while a key is held; only the first one is passed on.
            if (e.key.repeat == 0)
                engine::Input::FeedKey(KeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                renderer.Resize(e.window.data1, e.window.data2);
                // Screen takes the size the renderer reports after resizing, so this has to follow
                // Resize.
                engine::Screen::SetSize(renderer.ScreenWidth(), renderer.ScreenHeight());
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The window lost its picture (uncovered, restored): draw the next frame again.
                engine::ChangeTracker::MarkVisible();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                engine::Engine::SendApplicationFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                engine::Engine::SendApplicationPause(e.window.event == SDL_WINDOWEVENT_MINIMIZED);
            }
            break;
        default:
            break;
        }
    }
}

// A stop signal (SIGTERM, SIGINT) asks for the game's own quit: the frame loop runs the quit path,
// which saves. A second signal stops the process at once.
volatile std::sig_atomic_t stopRequested = 0;

// Does only what a signal handler may do: set the flag and restore the default action. Both
// signals are restored, so SIGINT after SIGTERM also ends the process. Logging and quitting wait
// for the frame loop.
void OnStopSignal(int)
{
    stopRequested = 1;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void InstallStopSignals()
{
    // The word struct is needed, because a function of the same name hides the type.
    struct sigaction action = {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    engine::Engine::AddSystem(
        engine::FramePhase::Begin,
        [] {
            // The flag is never cleared, so IsQuitting keeps later frames from asking for the quit
            // again.
            if (stopRequested && !engine::Application::IsQuitting()) {
                engine::Debug::Log("pellow: stop signal received; quitting");
                engine::Application::Quit();
            }
        },
        -1000, "stop-signals");
}

} // namespace

// Returns 0 on success, 1 when the window cannot be opened or the screenshot cannot be written,
// and 2 for a bad command line.
int DesktopApp::Run(int argc, char** argv, const StartGame& startGame)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: pellow [--size WxH] [--data-dir DIR]\n"
                     "       pellow --headless --seconds S --screenshot FILE [--size WxH] [--data-dir DIR]\n");
        return 2;
    }
    engine::Application::Init(argc, argv);
    engine::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    engineOptions.dataDir = options.dataDir;
    engine::Engine::Start(std::move(engineOptions));

    std::unique_ptr<engine::Renderer> renderer;
    if (options.headless) {
        renderer = engine::SdlRenderer::CreateOffscreen(options.width, options.height);
        if (!renderer) {
            // The run goes on without a picture. The null renderer keeps the asked size and gives
            // the code below a valid object, which it uses without checking.
            engine::Debug::LogWarningFormat("No offscreen renderer ({}); drawing nothing", engine::SdlRenderer::LastError());
            renderer = std::make_unique<engine::NullRenderer>(options.width, options.height);
        }
    } else {
        renderer = engine::SdlRenderer::CreateWindowed("Pellow", options.width, options.height);
        if (!renderer) {
            std::fprintf(stderr, "pellow: cannot open a window: %s\n", engine::SdlRenderer::LastError().c_str());
            // The engine is already running here, so this early return has to shut it down itself.
            engine::Engine::Shutdown();
            return 1;
        }
        engine::AudioSystem::Instance().OpenDevice();
    }
    // The renderer and the screen size are set before startGame, so the first scene can rely on
    // both.
    engine::Renderer::SetCurrent(renderer.get());
    engine::Screen::SetSize(renderer->ScreenWidth(), renderer->ScreenHeight());
    engine::Presentation::Install();
    if (!options.headless) {
        // The system borrows a plain pointer; the unique_ptr lives until Run returns, past the
        // loop and the shutdown.
        engine::Renderer* r = renderer.get();
        engine::Engine::AddSystem(engine::FramePhase::Input, [r] { PumpEvents(*r); }, -200, "window-events");
    }

    // After the window's own set-up, which installs handlers of its own for these signals.
    InstallStopSignals();
    startGame();
    // A headless run gets at least a sixtieth of a second, even with "--seconds 0". A window
    // passes 0.0, which sets no time limit.
    engine::Engine::Run(options.headless ? std::max(options.seconds, 1.0 / 60.0) : 0.0);

    int code = 0;
    if (!options.screenshot.empty()) {
        // A whole frame drawn afresh, whatever the last frames left out.
        engine::Presentation::DrawFrame(*renderer);
        const std::vector<std::uint8_t> rgb = renderer->ReadPixelsRgb(nullptr);
        if (!engine::ImageFile::SavePngRgb(options.screenshot, renderer->ScreenWidth(), renderer->ScreenHeight(), rgb)) {
            // A failed write changes only the exit code; the quit path below still runs.
            std::fprintf(stderr, "pellow: cannot write %s\n", options.screenshot.c_str());
            code = 1;
        }
    }
    // A headless run that used up its seconds ends through the same quit path.
    engine::Engine::SendApplicationQuit();
    engine::AudioSystem::Instance().CloseDevice();
    engine::Engine::Shutdown();
    // Cleared after Shutdown, which still has a current renderer, and before the unique_ptr frees
    // the object.
    engine::Renderer::SetCurrent(nullptr);
#ifdef PELLOW_LEAK_CHECK
    // Leaks are looked for now: the game has shut down, and the window's system libraries (the GL
    // driver) are still loaded, so what they hold until they are unloaded is not taken for a leak.
    __lsan_do_leak_check();
#endif
    return code;
}

} // namespace pellow
