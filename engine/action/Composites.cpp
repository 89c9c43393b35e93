// The actions that are made of other actions. Any step may stop the whole, by a callback that stops the
// node's actions, or start it anew, so each loop here checks the epoch before it goes on.

#include <cmath>
#include <limits>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// An action that hands its time to others, and so has no fraction of its own to apply.
class Composite : public Action {
public:
    using Action::Action;

private:
    void update(double) final {}
};

/// Runs `count` steps one after the other, going round the list.
class Chain final : public Composite {
public:
    Chain(std::vector<Step> steps, double seconds, std::size_t count)
        : Composite(seconds), steps_(std::move(steps)), count_(count) {}

private:
    void start() override {
        done_ = 0;
        startOfCurrent_ = 0;
    }

    void advanceTo(double seconds) override {
        for (const unsigned running = epoch(); done_ < count_; ++done_) {
            Action& step = current();
            if (!step.isRunning()) {
                step.begin(target());
            }
            if (seconds < startOfCurrent_ + step.duration()) {
                step.seek(seconds - startOfCurrent_);
                return;
            }
            startOfCurrent_ += step.duration();
            step.finish();
            if (epoch() != running) {
                return;
            }
        }
    }

    void complete() override { advanceTo(kEndless); }

    void stop() override {
        if (done_ < count_) {
            current().cancel();
        }
    }

    Action& current() const { return *steps_[done_ % steps_.size()]; }

    std::vector<Step> steps_;
    std::size_t count_;
    std::size_t done_ = 0;
    double startOfCurrent_ = 0;
};

class Together final : public Composite {
public:
    Together(std::vector<Step> steps, double seconds) : Composite(seconds), steps_(std::move(steps)) {}

private:
    void start() override {
        for (const auto& step : steps_) {
            step->begin(target());
        }
    }

    void advanceTo(double seconds) override {
        const unsigned running = epoch();
        for (std::size_t i = 0; i < steps_.size() && epoch() == running; ++i) {
            const Step& step = steps_[i];
            // The longest steps follow an easing past their end.
            if (seconds < step->duration() || step->duration() == duration()) {
                step->seek(seconds);
            } else {
                step->finish();
            }
        }
    }

    void complete() override {
        const unsigned running = epoch();
        for (std::size_t i = 0; i < steps_.size() && epoch() == running; ++i) {
            steps_[i]->finish();
        }
    }

    void stop() override {
        for (const auto& step : steps_) {
            step->cancel();
        }
    }

    std::vector<Step> steps_;
};

class Eased final : public Composite {
public:
    using Curve = double (*)(double);

    Eased(Step step, Curve curve) : Composite(step->duration()), step_(std::move(step)), curve_(curve) {}

private:
    void start() override { step_->begin(target()); }
    void advanceTo(double seconds) override {
        step_->seek(duration() > 0 ? curve_(seconds / duration()) * duration() : 0);
    }
    void complete() override { step_->finish(); }
    void stop() override { step_->cancel(); }

    Step step_;
    Curve curve_;
};

/// Draws back by a tenth before it sets off.
double backIn(double t) {
    constexpr double kPull = 1.70158;
    return t * t * (t + kPull * (t - 1));
}

}  // namespace

Step sequence(std::vector<Step> steps) {
    std::erase(steps, Step{});
    double seconds = 0;
    for (const auto& step : steps) {
        seconds += step->duration();
    }
    const std::size_t count = steps.size();
    return make<Chain>(std::move(steps), seconds, count);
}

Step together(std::vector<Step> steps) {
    std::erase(steps, Step{});
    double seconds = 0;
    for (const auto& step : steps) {
        seconds = std::max(seconds, step->duration());
    }
    return make<Together>(std::move(steps), seconds);
}

Step repeat(Step step, int times) {
    const double seconds = step->duration() * times;
    return make<Chain>(std::vector<Step>{std::move(step)}, seconds, std::max(times, 0));
}

Step forever(Step step) {
    // A round that took no time would never let the frame end.
    constexpr double kShortestRound = 1.0 / 60;
    if (step->duration() < kShortestRound) {
        step = together(std::move(step), delay(kShortestRound));
    }
    return make<Chain>(std::vector<Step>{std::move(step)}, kEndless, std::numeric_limits<std::size_t>::max());
}

Step easeBackIn(Step step) {
    return make<Eased>(std::move(step), backIn);
}

Step easeBackOut(Step step) {
    return make<Eased>(std::move(step), [](double t) { return 1 - backIn(1 - t); });
}

Step easeExponentialOut(Step step) {
    return make<Eased>(std::move(step), [](double t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine::act
