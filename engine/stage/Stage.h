#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/stage/Application.h"

namespace engine {

class DrawList;
class FontLibrary;
class InputRouter;
class TextureCache;
class Window;
struct Image;

/// How the design space lies on the frame.
enum class Fit {
    /// Whole and undistorted, scaled to the frame and centred, with black bands where the aspects differ.
    ShowAll,
    /// Stretched over the whole frame, each way on its own: no bands, no cropping, but no kept aspect.
    ExactFit,
};

struct StageOptions {
    /// No window: time is only what step() is given, and a frame is drawn only for a screenshot.
    bool headless = false;
    Size frameSize{1280, 720};
    /// What a headless stage's calendar clock reads before its first step; by default, the real time.
    std::optional<std::chrono::system_clock::time_point> startTime{};
};

/// Runs the loop and the scene. One exists at a time, owned by main() or by a test.
class Stage {
public:
    struct MessageBox {
        std::string text;
        std::string title;
    };

    explicit Stage(StageOptions options = {});
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The stage that exists, or null.
    static Stage* current();

    // --- Loop

    /// Lets the application start; false when it, or the opening of its view, failed.
    bool launch(Application& application);
    /// Steps and draws in real time until quit() or the window is closed.
    void run();
    /// One frame without drawing: the pending change of scene, results of other threads, input,
    /// actions, timers and updates.
    void step(float dt);
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// The calendar clock.
    std::chrono::system_clock::time_point now() const;

    // --- Scene

    Scene* scene() const { return scene_.get(); }
    /// The scene takes over at the start of the next frame; the first one is set the same way.
    void replaceScene(Ref<Scene> next);
    bool isChangingScene() const { return static_cast<bool>(nextScene_); }

    // --- View

    bool hasView() const { return viewIsOpen_; }
    /// What the view's surface is asked for: the application's wish, once the view is open.
    SurfaceFormat surfaceFormat() const { return surfaceFormat_; }
    /// False, with the reason in the log, when there is no display or no OpenGL ES.
    bool openView(const std::string& title);
    /// Gives the open window a picture file as its icon.
    void setIcon(const std::string& file);
    /// The space that scenes are laid out in, and how it covers the frame. Until it is set, it is the
    /// frame's size at the start, shown whole.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size, Fit fit);
    /// The part of the frame that the design space is drawn on, in pixels from the frame's bottom left.
    Rect designArea() const { return designAreaOf(frameSize()); }
    /// From a point of the frame, in pixels from its top left as a window counts them, to the design space.
    Transform frameToDesign() const { return frameToDesignOf(frameSize()); }
    /// The real size in pixels.
    Size frameSize() const { return options_.frameSize; }
    /// For a window's own report, and for a headless stage.
    void setFrameSize(Size size);
    void keepScreenOn(bool on);
    /// Blocks until the player dismisses it; a headless stage only records it.
    void showMessageBox(const std::string& text, const std::string& title);
    const std::vector<MessageBox>& recordedMessageBoxes() const { return messageBoxes_; }

    // --- Drawing

    /// Collects what the scene looks like now; it needs no GL.
    const DrawList& buildFrame();
    /// Builds the frame and draws the parts that differ from the last one drawn. True when it drew.
    bool drawFrame();
    /// An empty image, and a log line, when there is no OpenGL ES.
    Image screenshot();

    // --- Input

    /// Queues an event for the next frame, as the window does.
    void post(InputEvent event);
    InputRouter& input() { return *input_; }
    std::string clipboard() const;
    void setClipboard(const std::string& text);

    TextureCache& textures() { return *textures_; }
    FontLibrary& fonts() { return *fonts_; }

private:
    void changeScene();
    void advanceNodes(float dt);
    void leaveScene();
    void pollWindow(bool& minimised);
    Window* windowForDrawing();
    Rect designAreaOf(Size frame) const;
    Transform frameToDesignOf(Size frame) const;

    StageOptions options_;
    Size designSize_;
    Fit fit_ = Fit::ShowAll;
    SurfaceFormat surfaceFormat_;
    double frameInterval_ = 1.0 / 60;
    std::chrono::duration<double> simulatedTime_{0};
    Application* application_ = nullptr;
    bool viewIsOpen_ = false;
    bool quitting_ = false;
    bool mustRedraw_ = true;
    bool sceneIsNew_ = false;
    std::string headlessClipboard_;
    std::vector<MessageBox> messageBoxes_;

    std::unique_ptr<Window> window_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<DrawList> frame_;
    std::unique_ptr<DrawList> drawnFrame_;
    std::vector<Ref<Node>> activeNodes_;
    std::vector<Ref<Node>> idleAncestors_;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
};

/// The current stage, which must exist.
Stage& stage();

}  // namespace engine
