// Times every frame of a hand that the real client plays against the sandbox.

#include <GLES2/gl2.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "Figures.h"
#include "app/AppDelegate.h"
#include "engine/stage/Stage.h"
#include "engine/stage/Window.h"
#include "net/GMConnection.h"
#include "support/TablePlayer.h"

namespace vedo::bench {
namespace {

using engine::DrawList;

/// What a rasteriser's time goes by.
float paintedArea(const DrawList& list) {
    // Sums the area of the quads as drawn, so pixels that overlapping quads share count once for
    // each quad.
    float area = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        for (const DrawList::Quad& quad : batch.quads) {
            const Vec2 one = quad.corners[2].position - quad.corners[0].position;
            const Vec2 other = quad.corners[3].position - quad.corners[1].position;
            // Half the cross product of the diagonals is a quad's area at any rotation: corners
            // (0,0), (4,0), (4,3), (0,3) give diagonals (4,3) and (-4,3), so |12 + 12| / 2 = 12.
            // Without the absolute value, mirrored quads would subtract.
            area += std::abs(one.x * other.y - one.y * other.x) / 2;
        }
    }
    return area;
}

// Gathers the figures of one hand while measureTable's frame hook passes it each frame.
struct Recording {
    void runFrame(engine::Stage& stage, float dt) {
        const auto start = Clock::now();
        stage.step(dt);
        const DrawList& list = stage.buildFrame();
        // The clock stops here, so the bookkeeping below, including the area sum and the copy of
        // the list, stays out of the measured time.
        const double time = millisecondsSince(start);

        slowest = std::max(slowest, time);
        // A step of no length still counts towards the slowest frame, but not in the series that
        // busiest() slides over.
        if (dt > 0) {
            times.push_back(time);
        }
        mostDrawCalls = std::max(mostDrawCalls, list.batches().size());
        if (const float area = paintedArea(list); area > fullestArea) {
            fullestArea = area;
            // buildFrame returns a reference, so the list is copied to have the frame at hand
            // after the stage has moved on.
            fullest = list;
        }
    }

    /// The median of the worst quarter of a second, which a single interruption cannot move.
    double busiest() const {
        constexpr std::ptrdiff_t kFrames = 15;
        double worst = 0;
        // The window moves on one frame at a time: 20 times give six stretches, starting at 0 to
        // 5. With fewer than 15 times there is none, and the result is 0.
        for (auto first = times.begin(); times.end() - first >= kFrames; ++first) {
            std::vector<double> stretch(first, first + kFrames);
            std::sort(stretch.begin(), stretch.end());
            // Index 7 is the middle of 15 sorted times, so up to seven slow frames in a stretch
            // leave its figure at an ordinary frame's time.
            worst = std::max(worst, stretch[kFrames / 2]);
        }
        return worst;
    }

    std::vector<double> times;
    double slowest = 0;
    std::size_t mostDrawCalls = 0;
    float fullestArea = 0;
    DrawList fullest;
};

/// Draws the whole frame again and again, each time to its end and onto the display.
void measureDrawing(const DrawList& list) {
    const auto window = engine::Window::open("", kDesignSize, AppDelegate().surfaceFormat());
    if (!window) {
        // Ends the section: runInOwnProcess catches it in the child and reports failure.
        throw std::runtime_error("No window");
    }
    const auto drawFor = [&](double milliseconds) {
        const auto start = Clock::now();
        int frames = 0;
        for (; millisecondsSince(start) < milliseconds; ++frames) {
            window->renderer().draw(list, std::array{engine::Rect{{}, kDesignSize}}, window->pixelSize(),
                                    {{}, window->pixelSize()});
            window->present();
            // Waits until the drawing is really done. Without it the loop would count frames
            // handed to GL, not frames drawn.
            glFinish();
        }
        return frames;
    };
    drawFor(500);  // Uploads the textures and compiles the shaders.
    const auto start = Clock::now();
    // std::clock adds up the time of all the process's threads, so a rasteriser with several
    // threads can use more than the elapsed time.
    const std::clock_t cpuBefore = std::clock();
    const int frames = drawFor(2000);
    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    // Divides by the time that really passed, because the last frame may run past the 2000 ms: 130
    // frames in 2010 ms are 64.7 a second.
    reportAtLeast("the fullest frame drawn whole, a second", frames * 1000 / millisecondsSince(start), 60,
                  "");
    report("processor time of one, over all cores", cpu / frames, "ms");
}

void measureTap(test::Player& player, const std::string& button) {
    player.waitFor(button);
    player.advance(1);
    const Vec2 point = player.find(button).worldBounds().centre();
    player.touch(engine::TouchPhase::Began, point);
    const auto handed = [] { return GMConnection::getInstance().traffic().framesQueued; };
    // Taken after the press and before the release, so that only what the release causes ends the
    // loop below.
    const std::size_t before = handed();

    const auto start = Clock::now();
    engine::stage().post(engine::PointerEvent{engine::TouchPhase::Ended, point});
    int framesLate = 0;
    // The first frame after the release is free: a request queued in it gives 0, one queued in the
    // third frame gives 2.
    for (player.stepFrame(); handed() == before; player.stepFrame()) {
        ++framesLate;
    }
    // Compares the server's count for its first link with the client's count from before the tap,
    // so both must number the same frames from the same start.
    while (player.sandbox().traffic().openLinks.at(0).framesHandled == before) {
        std::this_thread::yield();
    }
    const double time = millisecondsSince(start);
    reportAtMost("frames from a tap until the socket has its request", framesLate, 0, "");
    reportAtMost("from the tap until the server has handled it", time, 16.7, "ms");
}

}  // namespace

void measureTable() {
    // Declared before the player, whose frame hook refers to it, so that it outlives the player.
    std::optional<Recording> recording;
    test::PlayerOptions options;
    options.sandbox.casualComputers = true;
    options.runFrame = [&recording](engine::Stage& stage, float dt) {
        // While there is no recording, as during the login, a frame is only stepped: no list is
        // built and nothing is timed.
        recording ? recording->runFrame(stage, dt) : stage.step(dt);
    };
    test::Player player(options);
    player.logIn();
    test::TablePlayer table(player);
    table.sitAtNewTable(4);
    measureTap(player, "res_ready1.png");

    // The hook has built no list so far, so this first build is kept out of the recorded frames.
    engine::stage().buildFrame();
    recording.emplace();
    table.playHand();
    player.advance(3);
    // Emptying the optional sends later frames down the plain branch again, while the figures live
    // on in the copy.
    const Recording hand = *std::exchange(recording, std::nullopt);

    report("frames played", static_cast<double>(hand.times.size()), "");
    reportAtMost("pump, actions and draw list at their busiest", hand.busiest(), 0.3, "ms");
    reportAtMost("the slowest frame, which meets a new sound or new letters", hand.slowest, 16.7, "ms");
    reportAtMost("most draw calls", static_cast<double>(hand.mostDrawCalls), 40, "");
    measureDrawing(hand.fullest);
}

}  // namespace vedo::bench
