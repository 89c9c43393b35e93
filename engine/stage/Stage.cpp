/*
 * Runs the game loop: each pass reads the window, steps the scene by the time that has gone by
 * and, unless minimised, draws what has changed. A requested scene is held back until the next
 * step begins, so code of the old scene can ask for it while that scene is still running. Each
 * frame is collected in one draw list and compared with the list last drawn, and the two trade
 * places after a drawing. A headless stage keeps a clock, a clipboard and message boxes of its
 * own, and opens an offscreen window when it first has to draw.
 */
#include "engine/stage/Stage.h"

#include <malloc.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/Changes.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/TextureCache.h"
#include "engine/input/InputRouter.h"
#include "engine/io/Image.h"
#include "engine/platform/Services.h"
#include "engine/stage/Window.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a longer stall (a message box, a suspended machine) the game goes on where it stood, so that
/// no time-out fires before the answers that arrived meanwhile have been read.
constexpr Seconds kLongestStep{0.25};

/// Larger blocks go back to the system when they are freed. Left to itself the allocator raises this
/// bound, and then keeps the memory of every picture that has been decoded.
constexpr int kLargeBlock = 256 * 1024;

Stage* currentStage = nullptr;

}  // namespace

Stage& stage() {
    assert(currentStage);
    return *currentStage;
}

Stage* Stage::current() {
    return currentStage;
}

Stage::Stage(StageOptions options)
    : options_(options),
      designSize_(options.frameSize),
      textures_(std::make_unique<TextureCache>()),
      fonts_(std::make_unique<FontLibrary>()),
      input_(std::make_unique<InputRouter>()),
      frame_(std::make_unique<DrawList>()),
      drawnFrame_(std::make_unique<DrawList>()) {
    assert(!currentStage);
    // Set after the members are built, so stage() is of no use to their constructors.
    currentStage = this;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    if (options_.headless) {
        // Settled once, so that now() can rely on a value and the headless clock moves only with
        // step().
        options_.startTime = options_.startTime.value_or(std::chrono::system_clock::now());
        services::runHeadless();
    }
}

// The scene leaves first, while input, textures and stage() are still there for its exit. The
// pending scene was never entered and is just released. currentStage is cleared last, because
// whatever is torn down before it may still ask for the stage.
Stage::~Stage() {
    leaveScene();
    nextScene_ = nullptr;
    services::shutdown();
    dropPostedTasks();
    textures_ = nullptr;
    currentStage = nullptr;
}

bool Stage::launch(Application& application) {
    // Stored before the call, since openView() asks it for the surface format during onLaunched().
    application_ = &application;
    return application.onLaunched() && viewIsOpen_;
}

void Stage::run() {
    using Clock = std::chrono::steady_clock;
    bool minimised = false;
    auto last = Clock::now();
    for (auto due = last; !quitting_;) {
        const auto start = Clock::now();
        pollWindow(minimised);
        // The time runs from the start of the last pass to the start of this one, so drawing and
        // sleeping count. A stall of 3 seconds is passed on as 0.25.
        step(static_cast<float>(std::min<Seconds>(start - std::exchange(last, start), kLongestStep).count()));
        if (!minimised) {
            drawFrame();
        }
        // A fixed beat, so that late wake-ups do not add up. A frame that overran it, if only by waiting for
        // the display, starts the beat anew.
        due = std::max(due + std::chrono::round<Clock::duration>(Seconds(frameInterval_)), Clock::now());
        // With an interval of 16 ms and a last due time of 100, a pass that woke at 102 and is
        // done at 110 sleeps until 116. One done at 120 goes on at once and counts from 120.
        std::this_thread::sleep_until(due);
    }
}

void Stage::pollWindow(bool& minimised) {
    if (!window_) {
        return;
    }
    // Input that comes with a change of the window's size is mapped by the new size.
    Window::News news = window_->poll([this](Size frame) { return frameToDesignOf(frame); });
    for (auto& event : news.input) {
        post(std::move(event));
    }
    if (news.exposed) {
        // Done for any window event, even if the size is the same, because it also marks the whole
        // frame for redrawing.
        setFrameSize(window_->pixelSize());
    }
    // An empty report leaves the state alone, and the application hears only of a real change:
    // maximising a visible window reports false again and calls nothing.
    if (news.minimised && std::exchange(minimised, *news.minimised) != *news.minimised && application_) {
        minimised ? application_->onEnterBackground() : application_->onEnterForeground();
    }
    if (news.closed) {
        quit();
    }
    // Offered on every pass; the window acts only when the area differs from the last one. Without
    // a focus the area is empty.
    const Node* focus = input_->focus();
    window_->setTypingArea(focus ? focus->worldBounds() : Rect{}, frameToDesign());
}

// The change of scene comes first, so that no input, action or timer of this step reaches the old
// scene. The simulated time moves before that, so callbacks on a headless stage read the time of
// their own step.
void Stage::step(float dt) {
    simulatedTime_ += Seconds(dt);
    if (nextScene_) {
        changeScene();
    }
    runPostedTasks();
    textures_->deliver();
    audio::advance(dt);
    if (scene_) {
        input_->dispatch(*scene_);
        advanceNodes(dt);
    }
}

void Stage::advanceNodes(float dt) {
    // The lists hold every node that is called and all above it, so a callback may remove any of them.
    scene_->collectActive(activeNodes_, idleAncestors_);
    // Taken once before any action runs, so that all nodes are stepped with the same mark.
    const std::uint64_t mark = Node::actionMark();
    for (const auto& node : activeNodes_) {
        node->stepActions(dt, mark);
    }
    // A second loop, so that timers and updates find the actions of every listed node already
    // applied.
    for (const auto& node : activeNodes_) {
        node->stepTimers(dt);
        // Asked after the timers, as one of them may have taken the node off the stage or ended
        // its updates.
        if (node->updating_ && node->onStage_) {
            node->update(dt);
        }
    }
    // Lets go of nodes that were removed during the loops; they may be destroyed here.
    activeNodes_.clear();
    idleAncestors_.clear();
}

std::chrono::system_clock::time_point Stage::now() const {
    using Clock = std::chrono::system_clock;
    return options_.headless ? *options_.startTime + std::chrono::round<Clock::duration>(simulatedTime_)
                             : Clock::now();
}

// The last request before a step wins. Null is ignored, so it cannot withdraw a pending change.
void Stage::replaceScene(Ref<Scene> next) {
    if (next) {
        nextScene_ = std::move(next);
    }
}

void Stage::changeScene() {
    // Emptied before the new scene enters, so that a further scene requested while entering is
    // kept for the next step.
    Ref<Scene> next = std::exchange(nextScene_, nullptr);
    leaveScene();
    scene_ = std::move(next);
    scene_->enter();
    scene_->finishEntering();
    // Both lists still describe the old scene, so they are cleared before unused textures are
    // dropped, and the next frame is drawn whole.
    frame_->reset(designSize_);
    drawnFrame_->reset(designSize_);
    mustRedraw_ = true;
    sceneIsNew_ = true;
    textures_->dropUnused();
}

void Stage::leaveScene() {
    if (scene_) {
        input_->reset();
        scene_->exit();
        scene_->stopEverything();
        scene_ = nullptr;
    }
}

bool Stage::openView(const std::string& title) {
    surfaceFormat_ = application_ ? application_->surfaceFormat() : SurfaceFormat{};
    if (!options_.headless) {
        window_ = Window::open(title, options_.frameSize, surfaceFormat_);
        if (!window_) {
            return false;
        }
        // The real size may differ from the one asked for, as the window is fitted to the desktop
        // and may have several pixels to a point.
        setFrameSize(window_->pixelSize());
    }
    viewIsOpen_ = true;
    return true;
}

void Stage::setIcon(const std::string& file) {
    if (auto icon = Image::load(file); icon && window_) {
        window_->setIcon(std::move(*icon));
    }
}

void Stage::setDesignSize(Size size, Fit fit) {
    designSize_ = size;
    fit_ = fit;
    mustRedraw_ = true;
}

// A design of 1280 by 720 on a frame of 1024 by 768 is scaled by 0.8 to 1024 by 576, with bands of
// 96 pixels above and below. A design size without extent cannot be scaled and takes the whole
// frame.
Rect Stage::designAreaOf(Size frame) const {
    if (fit_ == Fit::ExactFit || designSize_.width <= 0 || designSize_.height <= 0) {
        return {{}, frame};
    }
    // In whole pixels, so that the bands have sharp edges.
    const float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    // At least one pixel each way, as frameToDesignOf() divides by this size.
    const Size size{std::max(std::round(designSize_.width * scale), 1.0F),
                    std::max(std::round(designSize_.height * scale), 1.0F)};
    return {{std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)}, size};
}

// Turns y around, since the frame counts from the top and the design space from the bottom. In the
// example of designAreaOf() the scale is 1.25 and the y offset 840, so y 96 becomes 720 and y 672
// becomes 0.
Transform Stage::frameToDesignOf(Size frame) const {
    const Rect area = designAreaOf(frame);
    const Vec2 scale{designSize_.width / area.size.width, designSize_.height / area.size.height};
    return {{scale.x, 0}, {0, -scale.y}, {-area.left() * scale.x, (frame.height - area.bottom()) * scale.y}};
}

void Stage::setFrameSize(Size size) {
    options_.frameSize = size;
    mustRedraw_ = true;
}

void Stage::keepScreenOn(bool on) {
    if (window_) {
        window_->keepScreenOn(on);
    }
}

void Stage::showMessageBox(const std::string& text, const std::string& title) {
    log::warn("{}: {}", title, text);
    if (options_.headless) {
        messageBoxes_.push_back({text, title});
    } else if (window_) {
        window_->showMessageBox(text, title);
    }
}

const DrawList& Stage::buildFrame() {
    const Size area = designArea().size;
    // The larger scale is used, so that under ExactFit text is fine enough for the direction that
    // is stretched more.
    fonts_->setPixelDensity(std::max(area.width / designSize_.width, area.height / designSize_.height));
    frame_->reset(designSize_);
    if (scene_) {
        scene_->render({*frame_, {}, 255});
    }
    return *frame_;
}

bool Stage::drawFrame() {
    Window* window = windowForDrawing();
    if (!window) {
        return false;
    }
    buildFrame();
    const auto changed =
        mustRedraw_ ? std::vector{Rect{{}, designSize_}} : changedAreas(*drawnFrame_, *frame_);
    // Nothing is presented and the lists stay as they are, so drawnFrame_ still matches the
    // screen.
    if (changed.empty()) {
        return false;
    }
    window->renderer().draw(*frame_, changed, frameSize(), designArea());
    window->present();
    // After this drawnFrame_ is what the screen shows, and the older list is reused for the next
    // build.
    std::swap(frame_, drawnFrame_);
    mustRedraw_ = false;
    if (std::exchange(sceneIsNew_, false) && !options_.headless) {
        log::info("The scene is on the screen");
        // Once for each scene, after its first drawing, free heap memory left over from loading
        // goes back to the system.
        malloc_trim(0);
    }
    return true;
}

Image Stage::screenshot() {
    Window* window = windowForDrawing();
    if (!window) {
        return {};
    }
    // The lists are not swapped, so a screenshot does not disturb the comparison made by the next
    // drawFrame().
    return window->renderer().capture(buildFrame(), frameSize(), designArea());
}

Window* Stage::windowForDrawing() {
    if (!window_ && options_.headless) {
        window_ = Window::openOffscreen(frameSize());
    }
    return window_.get();
}

void Stage::post(InputEvent event) {
    input_->post(std::move(event));
}

std::string Stage::clipboard() const {
    // Headless is tested on its own because such a stage may have an offscreen window, and must
    // still leave the desktop's clipboard alone.
    return options_.headless || !window_ ? headlessClipboard_ : window_->clipboard();
}

void Stage::setClipboard(const std::string& text) {
    if (options_.headless || !window_) {
        headlessClipboard_ = text;
    } else {
        window_->setClipboard(text);
    }
}

}  // namespace engine
