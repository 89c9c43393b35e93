/*
 * Owns an SDL window with its OpenGL ES context and renderer, and turns SDL's events into the
 * engine's input, placed in design space. Both ways of opening set their hints, construct the
 * object, which starts SDL's video, and then call create(), so that a caller gets a usable window
 * or null. Once open, poll() empties the event queue and returns what happened, and the caller
 * acts on it. SDL places the mouse in window points, which may be larger than pixels, so positions
 * pass through pointsToDesign() first.
 */
#include "engine/stage/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/stage/MessageBox.h"

namespace engine {
namespace {

// Reached only while Ctrl is held; a plain letter does not come here.
Key shortcutOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a:
            return Key::SelectAll;
        case SDLK_c:
            return Key::Copy;
        case SDLK_x:
            return Key::Cut;
        case SDLK_v:
            return Key::Paste;
        default:
            return Key::Other;
    }
}

Key keyOf(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            // A letter without Ctrl is Other, because its text arrives separately as
            // SDL_TEXTINPUT.
            return (symbol.mod & KMOD_CTRL) != 0 ? shortcutOf(symbol.sym) : Key::Other;
    }
}

/// The left mouse button is the finger.
std::optional<InputEvent> inputOf(const SDL_Event& event, const Transform& toDesign) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                                toDesign.apply(Vec2{event.button.x, event.button.y})};
        case SDL_MOUSEMOTION:
            // A finger that is not down has no position, so motion counts only while the left
            // button is held.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
                return std::nullopt;
            }
            return PointerEvent{TouchPhase::Moved, toDesign.apply(Vec2{event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL:
            // Both wheel directions are folded into one amount: one notch up gives 1 and one to
            // the right gives -1, so scrolling right acts like scrolling down.
            return WheelEvent{toDesign.apply(Vec2{event.wheel.mouseX, event.wheel.mouseY}),
                              event.wheel.preciseY - event.wheel.preciseX};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Only repeats of Back are dropped. Others, such as Backspace and the arrows, go on
            // repeating while held.
            if (event.key.repeat != 0 && keyOf(event.key.keysym) == Key::Back) {
                return std::nullopt;  // Holding it must not back out of one screen after another.
            }
            return KeyEvent{keyOf(event.key.keysym), event.type == SDL_KEYDOWN,
                            (event.key.keysym.mod & KMOD_SHIFT) != 0};
        case SDL_TEXTINPUT:
            // The flag tells finished text from a word that the input method is still composing,
            // which the next case reports.
            return TextEvent{event.text.text, false};
        case SDL_TEXTEDITING:
            return TextEvent{event.edit.text, true};
        default:
            return std::nullopt;
    }
}

bool showsNothing() {
    // SDL returns null while no video driver is running, and a string_view cannot take null, so
    // this may be asked only once video has started.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// With no display SDL falls back on a driver that shows nothing; that counts only when asked for.
bool wouldRunUnseen() {
    return showsNothing() && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Shrinks but never enlarges, and keeps the aspect. A size of 1280 by 720 with room for 1024 by
// 700 is scaled by 0.8 to 1024 by 576. If the room is unknown, the size stays.
Size fittedToDesktop(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return size;
    }
    const Size available{room.w, room.h};
    return size * std::min({1.0F, available.width / size.width, available.height / size.height});
}

}  // namespace

// Members go in reverse order: the context before its window, and both before the video subsystem
// that they need.
struct Window::Handles {
    // SDL counts the starts of a subsystem, so each successful start is matched by one quit, and a
    // failed one by none.
    struct Video {
        Video() : started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
        ~Video() {
            if (started) {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
        }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;

        bool started;
    } video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

std::unique_ptr<Window> Window::open(const std::string& title, Size size, const SurfaceFormat& format) {
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask an X11 desktop to suspend its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    auto window = std::make_unique<Window>();
    // The test for a started video comes first, because wouldRunUnseen() needs a running driver.
    if (!window->handles_->video.started || wouldRunUnseen()) {
        log::error("There is no display to open a window on. Start the game from a desktop.");
        return nullptr;
    }
    return window->create(title, fittedToDesktop(size), format) ? std::move(window) : nullptr;
}

std::unique_ptr<Window> Window::openOffscreen(Size size) {
    // Given override priority so that it also beats a driver chosen in the environment. It must
    // come before the constructor, which starts video with the driver named here.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to the process. SDL would turn them into quit events, which have
    // no effect unless somebody polls.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto window = std::make_unique<Window>();
    return window->create("", size, {}) ? std::move(window) : nullptr;
}

Window::Window() : handles_(std::make_unique<Handles>()) {}

Window::~Window() = default;

bool Window::create(const std::string& title, Size size, const SurfaceFormat& format) {
    // Set before the window is made, as its pixel format is chosen from them at creation.
    const std::initializer_list<std::pair<SDL_GLattr, int>> attributes{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.red},
        {SDL_GL_GREEN_SIZE, format.green},
        {SDL_GL_BLUE_SIZE, format.blue},
        {SDL_GL_ALPHA_SIZE, format.alpha},
        {SDL_GL_DEPTH_SIZE, format.depth},
        {SDL_GL_STENCIL_SIZE, format.stencil}};
    for (const auto& [attribute, value] : attributes) {
        SDL_GL_SetAttribute(attribute, value);
    }
    handles_->window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (handles_->window) {
        handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
    }
    // Also true when the window itself failed, since no context was tried then. What was made is
    // released with the object, which both callers drop on false.
    if (!handles_->context) {
        log::error("Cannot open an OpenGL ES 2 window: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(handles_->window.get(), 320, 180);
    // Makes present() wait for the display where the driver supports it, which paces the loop as
    // well.
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    // Comes last because the renderer needs a current context, and SDL_GL_CreateContext() has made
    // the new one current.
    return renderer_.emplace().isUsable();
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handles_->window.get(), &width, &height);
    // At least 1 each way, so that scales worked out from the size have no zero to divide by;
    // pointSize() does the same.
    return {std::max(width, 1), std::max(height, 1)};
}

Size Window::pointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handles_->window.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

// Scales points to pixels first and applies the given transform second. With 1280 points over 2560
// pixels, x 100 becomes 200 before it is mapped to the design space.
Transform Window::pointsToDesign(const Transform& toDesign) const {
    const Size points = pointSize();
    const Size pixels = pixelSize();
    return toDesign * Transform{{pixels.width / points.width, 0}, {0, pixels.height / points.height}, {}};
}

Window::News Window::poll(const std::function<Transform(Size pixels)>& frameToDesign) {
    // The sizes are those of the events waiting, once they are in.
    SDL_PumpEvents();
    const Transform toDesign = pointsToDesign(frameToDesign(pixelSize()));
    News news;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            news.closed = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // Any window event counts, including moves and focus changes, so the caller may be
            // told to redraw more often than needed.
            news.exposed = true;
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                // The last such event wins: minimised and restored within one poll gives false.
                // With none of them the value stays empty, which means no news.
                news.minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            }
        } else if (auto input = inputOf(event, toDesign)) {
            news.input.push_back(std::move(*input));
        }
    }
    return news;
}

void Window::present() {
    SDL_GL_SwapWindow(handles_->window.get());
}

void Window::setTypingArea(const Rect& area, const Transform& toDesign) {
    // Stores the new area while comparing it with the old one, so that input is restarted only on
    // a change and a word being composed is not cut off on every frame.
    if (std::exchange(typingArea_, area) == area) {
        return;
    }
    // SDL wants the rectangle in window points, so the way from points to design space is taken
    // backwards.
    const Rect points = pointsToDesign(toDesign).inverse().apply(area);
    const SDL_Rect rect{static_cast<int>(points.origin.x), static_cast<int>(points.origin.y),
                        static_cast<int>(points.size.width), static_cast<int>(points.size.height)};
    // Restarting makes the input method forget the word that the last box has already taken.
    SDL_StopTextInput();
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

// The surface borrows the pixels of the icon, which was taken by value and so outlives it. SDL
// copies the picture, and both can go when this returns.
void Window::setIcon(Image icon) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, 4 * icon.width,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(handles_->window.get(), surface.get());
}

void Window::keepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::showMessageBox(const std::string& text, const std::string& title) {
    // Nobody could see it, let alone confirm it.
    if (showsNothing()) {
        return;
    }
    showBlockingBox(*handles_->window, text, title);
    // The box may have left another context current, and later drawing would go there.
    SDL_GL_MakeCurrent(handles_->window.get(), handles_->context.get());
}

std::string Window::clipboard() const {
    // SDL hands over a string that the caller must release with SDL_free().
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
