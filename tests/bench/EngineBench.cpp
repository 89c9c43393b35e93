/*
 * Times the engine on one crowded scene, first in motion and then at rest. Both benchmarks build
 * the scene and step it once by 0 before their loop, which keeps the setup out of the time. Their
 * counters help to explain a change in the figures: draw calls and newly rasterised letters for
 * the moving scene, frames really drawn for the still one.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/stage/Stage.h"

namespace engine {
namespace {

Ref<Scene> busyScene() {
    auto scene = make<Scene>();
    const auto sheet = make<Texture>(1024, 1024, Texture::Format::Rgba);
    for (int i = 0; i < 250; ++i) {
        const auto card = make<SpriteFrame>("", sheet, Rect{{i % 25 * 40, 0}, {40, 140}}, 1.0F);
        // Cards stand in rows of 25: number 27 is in column 2 of row 1, at {150, 145}, and shows
        // the strip of the sheet that starts at 80.
        const Vec2 home{60 + i % 25 * 45, 90 + i / 25 * 55};
        const auto away = act::together(act::moveBy(0.7, {40, 30}), act::rotateBy(0.7, 45));
        // Each round ends with a move to home, so the cards do not drift off however long the
        // benchmark runs.
        scene->addAt(Sprite::create(card), home)
            ->run(act::forever(act::sequence(away, act::easeBackOut(act::moveTo(0.5, home)))));
    }
    for (int i = 0; i < 40; ++i) {
        const auto label = Label::create(fmt::format("Người chơi {}", i), Label::kDefaultFont, 22);
        label->setOutline(kBlack, i % 2 == 0 ? 2 : 0);
        scene->addAt(label, {90 + i % 8 * 155, 80 + i / 8 * 140});
    }
    return scene;
}

/// Actions and the draw list of 250 moving sprites and 40 labels. The budget is 0.3 ms.
void busyFrame(benchmark::State& state) {
    Stage stage({.headless = true});
    stage.replaceScene(busyScene());
    stage.step(0);
    stage.buildFrame();
    // Counted after the first frame has been built, so the counter below shows only letters
    // rasterised during the timed loop.
    const std::size_t rasterised = stage.fonts().rasterisedCount();
    for ([[maybe_unused]] auto iteration : state) {
        stage.step(1.0F / 60);
        benchmark::DoNotOptimize(&stage.buildFrame());
    }
    state.counters["drawCalls"] = static_cast<double>(stage.buildFrame().batches().size());
    state.counters["lettersRasterised"] = static_cast<double>(stage.fonts().rasterisedCount() - rasterised);
}
BENCHMARK(busyFrame)->Unit(benchmark::kMillisecond);

/// What it costs to find that the same scene, standing still, need not be drawn.
void stillFrame(benchmark::State& state) {
    Stage stage({.headless = true});
    stage.replaceScene(busyScene());
    stage.step(0);
    // The first frame has to be drawn, so false here means that there is no GL to draw with. After
    // SkipWithError the loop below makes no passes.
    if (!stage.drawFrame()) {
        state.SkipWithError("no OpenGL ES");
    }
    double drawn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        drawn += stage.drawFrame() ? 1 : 0;
    }
    state.counters["framesDrawn"] = drawn;
}
BENCHMARK(stillFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
