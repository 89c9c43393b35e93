#include "engine/widgets/ScrollView.h"

#include "engine/gfx/Picture.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;

// Speeds are in design units a second; rates are those of an exponential decay, per second.
constexpr float kTopSpeed = 5000;
constexpr float kFlyingSpeed = 150;
constexpr float kRestingSpeed = 10;
constexpr float kSpeedTrackingRate = 30;
constexpr float kFrictionRate = 3;
constexpr float kOvershootFrictionRate = 30;
constexpr float kSpringRate = 12;
/// The share of the finger's way that the content follows past an end.
constexpr float kOvershootGive = 0.4F;

constexpr float kBarSeconds = 0.9F;
constexpr float kBarFadeSeconds = 0.3F;
constexpr float kBarThickness = 5;
constexpr float kBarMargin = 3;
constexpr float kBarLeastLength = 24;
/// Seen on light and dark panels alike.
constexpr Color kBarColor{150, 130, 105, 200};

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis), content_(make<Node>()) {
    setTouchable(true);
    setClipsChildren(true);
    setUpdating(true);
    content_->setCascadesOpacity(true);
    add(content_);
}

void ScrollView::setContentLength(float length) {
    length = length > 0 ? length : 0;
    if (std::exchange(contentLength_, length) != length) {
        ScrollView::onResize();
    }
}

float ScrollView::maxOffset() const {
    return std::max(0.0F, contentLength_ - lengthOf(size()));
}

void ScrollView::jumpTo(float offset) {
    velocity_ = 0;
    offset_ = offset > 0 ? std::min(offset, maxOffset()) : 0;
    placeContent();
}

void ScrollView::onResize() {
    offset_ -= overshoot();
    placeContent();
}

float ScrollView::scrollFor(Vec2 step) const {
    const Vec2 local = toWorld().inverse().turn(step);
    return axis_ == Axis::Vertical ? local.y : -local.x;
}

bool ScrollView::isFlying() const {
    return !held_ && std::abs(velocity_) > kFlyingSpeed;
}

void ScrollView::grab() {
    held_ = true;
    velocity_ = 0;
    draggedThisFrame_ = 0;
}

void ScrollView::drag(Vec2 step) {
    // Where the content would be if it followed the finger all the way.
    const float pulled = offset_ + overshoot() * (1 / kOvershootGive - 1) + scrollFor(step);
    const float inside = std::clamp(pulled, 0.0F, maxOffset());
    const float target = bounces_ ? inside + (pulled - inside) * kOvershootGive : inside;
    draggedThisFrame_ += target - offset_;
    scrollTo(target);
}

void ScrollView::release() {
    held_ = false;
    if (!isFlying()) {
        velocity_ = 0;
    }
}

bool ScrollView::roll(float notches) {
    const float before = offset_;
    jumpTo(offset_ - notches * kWheelStep);
    barSecondsLeft_ = kBarSeconds;
    return offset_ != before;
}

void ScrollView::update(float dt) {
    if (dt <= 0) {
        return;
    }
    barSecondsLeft_ = std::max(0.0F, barSecondsLeft_ - dt);
    if (held_) {
        const float speed = std::clamp(std::exchange(draggedThisFrame_, 0.0F) / dt, -kTopSpeed, kTopSpeed);
        velocity_ = std::lerp(speed, velocity_, std::exp(-kSpeedTrackingRate * dt));
    } else if (velocity_ != 0 || overshoot() != 0) {
        coast(dt);
    }
}

void ScrollView::coast(float dt) {
    // In short slices, so that a long frame cannot carry it far past an end.
    constexpr float kSlice = 1.0F / 120;
    constexpr float kLongestFlight = 4;
    float left = std::min(dt, kLongestFlight);
    while (left > 0) {
        const float slice = std::min(left, kSlice);
        left -= slice;
        offset_ += velocity_ * slice;
        const float past = overshoot();
        velocity_ *= std::exp(-(past == 0 ? kFrictionRate : kOvershootFrictionRate) * slice);
        if (std::abs(velocity_) < kRestingSpeed || (past != 0 && !bounces_)) {
            velocity_ = 0;
        }
        if (!bounces_ || (velocity_ == 0 && std::abs(past) < 0.5F)) {
            offset_ = std::clamp(offset_, 0.0F, maxOffset());
        } else {
            offset_ -= past * (1 - std::exp(-kSpringRate * slice));
        }
    }
    scrollTo(offset_);
}

void ScrollView::scrollTo(float offset) {
    offset_ = offset;
    barSecondsLeft_ = kBarSeconds;
    placeContent();
}

void ScrollView::placeContent() {
    const float length = std::max(contentLength_, lengthOf(size()));
    if (axis_ == Axis::Vertical) {
        content_->setSize({size().width, length});
        content_->setPosition({0, offset_ - maxOffset()});
    } else {
        content_->setSize({length, size().height});
        content_->setPosition({-offset_, 0});
    }
}

void ScrollView::drawTree(const DrawContext& context) {
    Panel::drawTree(context);
    if (showsScrollBar_ && barSecondsLeft_ > 0 && maxOffset() > 0) {
        drawScrollBar(context);
    }
}

void ScrollView::drawScrollBar(const DrawContext& context) const {
    const float track = lengthOf(size()) - 2 * kBarMargin;
    const float share = lengthOf(size()) / (contentLength_ + 4 * std::abs(overshoot()));
    const float length = std::min(track, std::max(kBarLeastLength, track * share));
    const float start = kBarMargin + (track - length) * std::clamp(offset_ / maxOffset(), 0.0F, 1.0F);
    const Rect bar = axis_ == Axis::Vertical
                         ? Rect{{size().width - kBarMargin - kBarThickness, size().height - start - length},
                                {kBarThickness, length}}
                         : Rect{{start, kBarMargin}, {length, kBarThickness}};
    const float fade = std::min(1.0F, barSecondsLeft_ / kBarFadeSeconds);
    drawSolid(context, bar, kBarColor * kWhite.withAlpha(static_cast<std::uint8_t>(fade * context.opacity)));
}

}  // namespace engine
