/*
 * Shows a text and an OK button in a window of its own, and holds the caller in a private event
 * loop until that window is done with. The constructor renders the text, lays the box out around
 * its measured size and opens the window; run() then takes turns between drawing and handling
 * events. Window events that belong to other windows are set aside during the loop and pushed back
 * into SDL's queue when it ends. If no window or renderer can be made, the failure is logged and
 * the call returns at once.
 */
#include "engine/stage/MessageBox.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/TtfLibrary.h"
#include "engine/io/Files.h"
#include "engine/io/Handle.h"

namespace engine {
namespace {

constexpr const char* kFont = "fonts/arial.ttf";
constexpr int kFontSize = 15;
constexpr int kMargin = 20;
constexpr int kWidestText = 440;
constexpr int kNarrowestBox = 280;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
/// SDL turns SIGINT and SIGTERM into a quit event only while it pumps, so no wait may last long.
constexpr int kLongestWaitMs = 100;

constexpr SDL_Color kPaper{242, 242, 242, 255};
constexpr SDL_Color kInk{28, 28, 28, 255};
constexpr SDL_Color kEdge{118, 118, 118, 255};
constexpr SDL_Color kButton{226, 226, 226, 255};
constexpr SDL_Color kButtonHovered{208, 222, 242, 255};
constexpr SDL_Color kButtonPressed{178, 198, 228, 255};

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Picture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Without a font, or for an empty text, there is none.
Surface letter(TTF_Font* font, const std::string& text) {
    // The width is measured as if the text were one line: 300 pixels stay 300, while 900 are
    // limited to 440 and wrap.
    int width = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
        return nullptr;
    }
    // Wrapped text is as wide as the wrapping, so a short one wraps at its own width.
    return Surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kInk, std::min(width, kWidestText)));
}

SDL_Rect sizeOf(const Surface& surface) {
    return surface ? SDL_Rect{0, 0, surface->w, surface->h} : SDL_Rect{};
}

struct Layout {
    SDL_Rect text{};
    SDL_Rect button{};
    int width = 0;
    int height = 0;
};

// Stacks text and button with a margin around each. A text of 400 by 40 gives a box 440 wide, the
// text at (20, 20), the button at (172, 80) and a height of 130. With no text its gap goes too:
// the box is 280 by 70 and the button starts at 20.
Layout layOut(const SDL_Rect& text) {
    Layout layout;
    layout.width = std::max(text.w + 2 * kMargin, kNarrowestBox);
    layout.text = {(layout.width - text.w) / 2, kMargin, text.w, text.h};
    const int buttonTop = text.h > 0 ? kMargin + text.h + kMargin : kMargin;
    layout.button = {(layout.width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight};
    layout.height = layout.button.y + kButtonHeight + kMargin;
    return layout;
}

void fill(SDL_Renderer& renderer, const SDL_Rect& area, SDL_Color colour) {
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(&renderer, &area);
}

// A size larger than the area gives an origin to the left of it or above it, which
// placeOverOwner() corrects.
SDL_Rect centred(const SDL_Rect& size, const SDL_Rect& within) {
    return {within.x + (within.w - size.w) / 2, within.y + (within.h - size.h) / 2, size.w, size.h};
}

class Box {
public:
    // The order follows from what depends on what: the rendered text decides the layout, and the
    // layout decides the window's size and place. The font and the surfaces are needed no longer
    // than this constructor, as the textures hold their own copy of the pixels.
    Box(SDL_Window& owner, const std::string& text, const std::string& title) : owner_(owner) {
        const Handle<TTF_Font, TTF_CloseFont> font = openFont();
        const Surface lines = letter(font.get(), text);
        const Surface ok = letter(font.get(), "OK");
        layout_ = layOut(sizeOf(lines));
        const SDL_Rect place = placeOverOwner();
        // Where the platform has a framebuffer of its own, as X11 has, drawing into a texture instead
        // would open a second GL context.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Hidden until its textures are made and it is modal, so that no half-prepared window
        // appears.
        window_.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN));
        if (window_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        // Without flags SDL may pick any driver it has, even one that uses OpenGL, so the caller
        // has to make its own context current again afterwards.
        if (window_ && !renderer_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        }
        // Reached without a window as well as without a renderer. The null renderer is what tells
        // run() that there is nothing to wait for.
        if (!renderer_) {
            log::error("Cannot open a message box: {}", SDL_GetError());
            return;
        }
        // A missing surface leaves its texture null, and draw() skips it. The box can then still
        // be confirmed, only with a blank button or no text.
        text_.reset(lines ? SDL_CreateTextureFromSurface(renderer_.get(), lines.get()) : nullptr);
        label_.reset(ok ? SDL_CreateTextureFromSurface(renderer_.get(), ok.get()) : nullptr);
        labelSize_ = sizeOf(ok);
        SDL_SetWindowModalFor(window_.get(), &owner_);
        SDL_ShowWindow(window_.get());
        SDL_RaiseWindow(window_.get());
    }

    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    /// Until it is done with; then gives the owner what it must still see: window changes, a reason to
    /// redraw, and a request to end.
    void run() {
        if (!renderer_) {
            return;
        }
        // The flag starts set so that the first pass paints, and is cleared as it is read. A wait
        // that times out therefore leads to no new drawing.
        for (bool redraw = true; !done_;) {
            if (std::exchange(redraw, false)) {
                draw();
            }
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kLongestWaitMs) == 0) {
                continue;
            }
            // Then whatever else is waiting, so that a burst of mouse motion costs one drawing.
            for (redraw = handle(event); SDL_PollEvent(&event) != 0;) {
                // handle() is called first, because its effects are needed even when a redraw is
                // already due.
                redraw = handle(event) || redraw;
            }
        }
        handBack();
    }

private:
    // An empty handle is a valid result: letter() then renders nothing, and the box opens without
    // words.
    static Handle<TTF_Font, TTF_CloseFont> openFont() {
        const auto path = files::find(kFont);
        Handle<TTF_Font, TTF_CloseFont> font(path ? TTF_OpenFont(path->c_str(), kFontSize) : nullptr);
        if (!font) {
            log::error("The message box has no font {}", kFont);
            return font;
        }
        // Centres wrapped lines against each other; layOut() can place only the block as a whole.
        TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
        return font;
    }

    // Runs after the loop, since events pushed back earlier would be read by the loop again. The
    // added exposure makes Window::poll() report a reason to redraw even if nothing else was kept,
    // and the quit goes last.
    void handBack() {
        SDL_Event exposed{};
        exposed.window.type = SDL_WINDOWEVENT;
        exposed.window.windowID = SDL_GetWindowID(&owner_);
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        kept_.push_back(exposed);
        if (quit_) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            kept_.push_back(quit);
        }
        for (SDL_Event& event : kept_) {
            SDL_PushEvent(&event);
        }
    }

    // The corner is held to the owner's own. For a box 280 wide over an owner at x 100 and 200
    // wide, centring gives 60, which becomes 100.
    SDL_Rect placeOverOwner() const {
        SDL_Rect owner{};
        SDL_GetWindowPosition(&owner_, &owner.x, &owner.y);
        SDL_GetWindowSize(&owner_, &owner.w, &owner.h);
        SDL_Rect box = centred({0, 0, layout_.width, layout_.height}, owner);
        box.x = std::max(box.x, owner.x);
        box.y = std::max(box.y, owner.y);
        return box;
    }

    void draw() {
        SDL_Renderer& renderer = *renderer_;
        // A rim of its own, for where no window manager draws a frame.
        fill(renderer, {0, 0, layout_.width, layout_.height}, kEdge);
        fill(renderer, {1, 1, layout_.width - 2, layout_.height - 2}, kPaper);
        if (text_) {
            SDL_RenderCopy(&renderer, text_.get(), nullptr, &layout_.text);
        }
        const SDL_Rect& button = layout_.button;
        fill(renderer, button, kEdge);
        // A button held down looks plain while the pointer is off it and pressed again when the
        // pointer returns, which matches press(): letting go counts only over the button.
        const SDL_Color face = pressed_ && hovered_ ? kButtonPressed : hovered_ ? kButtonHovered : kButton;
        fill(renderer, {button.x + 1, button.y + 1, button.w - 2, button.h - 2}, face);
        if (label_) {
            const SDL_Rect label = centred(labelSize_, button);
            SDL_RenderCopy(&renderer, label_.get(), nullptr, &label);
        }
        SDL_RenderPresent(&renderer);
    }

    /// Whether the box looks different now.
    bool handle(const SDL_Event& event) {
        const Uint32 box = SDL_GetWindowID(window_.get());
        switch (event.type) {
            case SDL_QUIT:
                // Remembered and not pushed back here, as this same loop would read it again.
                quit_ = done_ = true;
                return false;
            case SDL_WINDOWEVENT:
                return event.window.windowID == box ? changeWindow(event.window.event) : noteForOwner(event);
            case SDL_MOUSEMOTION:
                return event.motion.windowID == box && hover(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return event.button.windowID == box && event.button.button == SDL_BUTTON_LEFT &&
                       press(event.button);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (event.key.windowID == box && confirms(event.key.keysym.sym)) {
                    // On release, so that the owner gets neither half of the key.
                    done_ = done_ || (event.type == SDL_KEYUP && keyHeld_);
                    // A release with no press seen by this box before it leaves the box open. One
                    // flag serves all the confirming keys.
                    keyHeld_ = event.type == SDL_KEYDOWN;
                }
                return false;
            default:
                // Whatever else is typed or clicked was meant for the owner, which is blocked.
                return false;
        }
    }

    // Closing the box counts as confirming it and does not end the program. Every change asks for
    // a redraw, since an exposure or a new size may have lost what was painted.
    bool changeWindow(Uint8 change) {
        if (change == SDL_WINDOWEVENT_CLOSE) {
            done_ = true;
        } else if (change == SDL_WINDOWEVENT_LEAVE) {
            hovered_ = false;
        }
        return true;
    }

    // Takes the window events of every window but the box.
    bool noteForOwner(const SDL_Event& event) {
        // Its close button asks to end the program, as it does when the owner is alone.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            quit_ = done_ = true;
        }
        // The close event is kept too, but Window::poll() sees in it just another window change;
        // it is the quit from handBack() that ends the program.
        kept_.push_back(event);
        return false;
    }

    static bool confirms(SDL_Keycode key) {
        return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
    }

    // True only when the pointer crosses the button's edge, so motion within the button or beside
    // it costs no drawing.
    bool hover(int x, int y) {
        const SDL_Point point{x, y};
        const bool wasHovered = std::exchange(hovered_, SDL_PointInRect(&point, &layout_.button) == SDL_TRUE);
        return wasHovered != hovered_;
    }

    bool press(const SDL_MouseButtonEvent& button) {
        // The position is taken from the click itself, as no motion event need have come before
        // it.
        hover(button.x, button.y);
        if (button.type == SDL_MOUSEBUTTONDOWN) {
            pressed_ = hovered_;
        } else {
            // Counts only if the press began on the button and ends there. The exchange clears the
            // press in either case.
            done_ = done_ || (std::exchange(pressed_, false) && hovered_);
        }
        return true;
    }

    SDL_Window& owner_;
    // Comes before the window so that it exists when the constructor's body opens a font and goes
    // after everything declared below it. For the same reason the textures follow the renderer,
    // and the renderer follows the window: they are destroyed in reverse.
    TtfLibrary ttf_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Picture text_;
    Picture label_;
    SDL_Rect labelSize_{};
    Layout layout_;
    std::vector<SDL_Event> kept_;
    bool hovered_ = false;
    bool pressed_ = false;
    bool keyHeld_ = false;
    // Set together with done_ and never alone: done_ ends the box, while this also passes the
    // request to end on to the owner.
    bool quit_ = false;
    bool done_ = false;
};

}  // namespace

// The temporary lives to the end of the statement, so the box's window is gone before this
// returns.
void showBlockingBox(SDL_Window& owner, const std::string& text, const std::string& title) {
    Box(owner, text, title).run();
}

}  // namespace engine
