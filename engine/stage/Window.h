#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/stage/Application.h"

namespace engine {

/// The desktop's window, its OpenGL ES context and its events.
class Window {
public:
    /// What has happened since the last look.
    struct News {
        std::vector<InputEvent> input;
        bool closed = false;
        bool exposed = false;
        std::optional<bool> minimised;
    };

    /// Null, with the reason in the log, when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> open(const std::string& title, Size size, const SurfaceFormat& format);
    /// A context that needs no display.
    static std::unique_ptr<Window> openOffscreen(Size size);

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size pixelSize() const;
    /// `toDesign` maps the drawable's pixels, from its top left, to the design space.
    /// Maps input by what the frame of its pixel size is in the design space.
    News poll(const std::function<Transform(Size pixels)>& frameToDesign);
    Renderer& renderer() { return *renderer_; }
    void present();

    /// Lets the input method compose beside this area of the design space.
    void setTypingArea(const Rect& area, const Transform& toDesign);
    void setIcon(Image icon);
    void keepScreenOn(bool on);
    /// Until it is confirmed or closed, or the program is asked to end.
    void showMessageBox(const std::string& text, const std::string& title);
    std::string clipboard() const;
    void setClipboard(const std::string& text);

private:
    struct Handles;

    bool create(const std::string& title, Size size, const SurfaceFormat& format);
    Size pointSize() const;
    /// From the window's points, in which events come, through its pixels to the design space.
    Transform pointsToDesign(const Transform& toDesign) const;

    std::unique_ptr<Handles> handles_;
    std::optional<Renderer> renderer_;
    Rect typingArea_;
};

}  // namespace engine
