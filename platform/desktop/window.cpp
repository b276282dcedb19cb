/*
 * Opens a window and runs the app in it until SDL asks to quit. Control passes from run to
 * runInWindow, which builds window, renderer, device and app, each needing the one before, and
 * then hands over to the loop. Each round of the loop updates the app, draws if something changed,
 * and sleeps until an event or the app's next update is due. A failed start comes back as a
 * Status, which run prints and turns into the exit code.
 */
#include "platform/app.h"
#include "platform/desktop/desktop_device.h"

#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path userDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over, as the XDG rules demand. With HOME=/home/me the
    // folder is then /home/me/.local/share.
    if (dataHome != nullptr && *dataHome == '/') return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT: return EditKey::left;
    case SDLK_RIGHT: return EditKey::right;
    case SDLK_HOME: return EditKey::home;
    case SDLK_END: return EditKey::end;
    case SDLK_BACKSPACE: return EditKey::backspace;
    case SDLK_DELETE: return EditKey::erase;
    default: return std::nullopt;
    }
}

class WindowLoop {
public:
    WindowLoop(SDL_Window& window, SdlCanvas& canvas, App& app) : window_(window), canvas_(canvas), app_(app) {}

    void run() {
        while (open_) {
            app_.update();
            followFocus();
            // exposed_ asks for a drawing even if the app has changed nothing. It starts out true,
            // so the first round draws.
            if (exposed_ || app_.needsDrawing()) draw();
            waitForEvents();
        }
    }

private:
    void draw() {
        canvas_.beginFrame();
        app_.draw(canvas_);
        canvas_.endFrame();
        exposed_ = false;
    }

    void followFocus() {
        const bool typing = app_.focusedField() != nullptr;
        // SDL is called only when its state differs from the app's, not in every round.
        if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (typing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

    void waitForEvents() {
        constexpr int forever = -1;
        const std::optional<Millis> timeout = app_.timeToNextUpdate();
        SDL_Event event;
        // 0 means that the time ran out without an event, and the next round then updates the app.
        // With no update due, the wait has no limit and an idle app costs no processor time.
        if (SDL_WaitEventTimeout(&event, timeout ? static_cast<int>(timeout->count()) : forever) == 0) return;
        // Empties the queue before returning, so that a burst of mouse movements leads to one
        // update and at most one drawing.
        do {
            handle(event);
        } while (SDL_PollEvent(&event) != 0);
    }

    // SDL reports a finger on a touch screen as the mouse, too.
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT: exposed_ = true; break;
        case SDL_RENDER_DEVICE_RESET:
            // A reset of the device loses the textures, so they must be made anew before the next
            // drawing, which exposed_ then forces.
            canvas_.forgetTextures();
            exposed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) app_.touchBegan(pointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: app_.touchMoved(pointAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) app_.touchEnded(pointAt(event.button.x, event.button.y));
            break;
        case SDL_TEXTINPUT:
            // Typed text arrives here, already composed by SDL. Without a focused field it is
            // dropped.
            if (TextField* field = app_.focusedField()) field->insert(event.text.text);
            break;
        case SDL_KEYDOWN: press(event.key.keysym.sym); break;
        default: break;
        }
    }

    void press(SDL_Keycode key) {
        TextField* field = app_.focusedField();
        if (field == nullptr) return;
        // Neither this key nor Escape touches SDL's text input: followFocus picks up a change of
        // focus in the next round.
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return app_.submitField();
        if (key == SDLK_ESCAPE) return app_.focus(nullptr);
        if (const auto editKey = editKeyOf(key)) field->press(*editKey);
    }

    Point pointAt(int x, int y) const {
        int width = 1;
        int height = 1;
        // SDL gives mouse positions in window units, which on a high-density screen are not the
        // renderer's pixels, so the window's size is the one to map from. Reading it for each
        // event keeps it right after a resize.
        SDL_GetWindowSize(&window_, &width, &height);
        const Viewport viewport({static_cast<double>(width), static_cast<double>(height)});
        return viewport.toPoints({static_cast<double>(x), static_cast<double>(y)});
    }

    SDL_Window& window_;
    SdlCanvas& canvas_;
    App& app_;
    bool open_ = true;
    bool exposed_ = true;
};

// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool hasDisplay() {
    // Video stays initialised for the window that follows, until run calls SDL_Quit.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

Status runInWindow(const AppInfo& info, const std::function<void(App&)>& start) {
    // SDL reads this hint when its video starts, so it has to come before hasDisplay.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!hasDisplay()) return Failure{"There is no display to open a window on"};

    const sdl::Owned<SDL_Window> window(SDL_CreateWindow(std::string(info.title).c_str(), SDL_WINDOWPOS_CENTERED,
                                                         SDL_WINDOWPOS_CENTERED, static_cast<int>(visibleBand.width),
                                                         static_cast<int>(visibleBand.height),
                                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the renderer is null as well, so the one check below covers both failures.
    const sdl::Owned<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
    if (!renderer) return Failure{std::string("Could not open a window: ") + SDL_GetError()};
    SDL_SetWindowMinimumSize(window.get(), 320, 180);

    const SystemClock clock;
    auto opened =
        DesktopDevice::open(*renderer, clock, userDataFolder() / info.folderName, DesktopDevice::standardError);
    if (!opened) return Failure{opened.reason()};
    DesktopDevice& device = **opened;

    // Locals are destroyed in reverse, so the app goes before its device, and the device before
    // the renderer and the window.
    App app(device);
    start(app);
    WindowLoop(*window, device.canvas(), app).run();
    return success;
}

} // namespace

int run(const AppInfo& info, const std::function<void(App&)>& start) {
    // A limit on the size of files then fails a save, which is reported, and does not end the program.
    std::signal(SIGXFSZ, SIG_IGN);

    const Status outcome = runInWindow(info, start);
    // By now runInWindow has returned and destroyed its window and renderer, which must not
    // outlive SDL.
    SDL_Quit();
    if (outcome) return EXIT_SUCCESS;
    DesktopDevice::standardError(std::string(info.title) + " cannot start. " + outcome.reason() + ".");
    return EXIT_FAILURE;
}

} // namespace platform
