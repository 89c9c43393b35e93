#include "ui/widgets/notices/GMChatToast.h"

#include "ui/Layout.h"

namespace vedo {
namespace {

constexpr auto kShownName = "GMChatToast_show";
constexpr int kZBubble = 776;

/// Near an edge of the screen a bubble reaches inwards.
float reachFrom(float targetX, float textWidth) {
    constexpr float kNearEdge = kDesignSize.width / 4;
    if (std::abs(targetX) <= kNearEdge) {
        return 0;
    }
    return targetX > 0 ? -textWidth / 2 : textWidth / 2;
}

}  // namespace

GMChatToast::GMChatToast() {
    bubble_ = addSprite(this, {kKeyRes, "res_chat_text.png"}, {});
    bubble_->setNineSlice();
    label_ = addLabel(this, "", {.size = 30, .align = engine::Align::Centre}, {});
    setVisible(false);
    setScale(0.1F);
}

bool GMChatToast::IsFreeTarget(const engine::Node* target) {
    return !target->childNamed(kShownName);
}

void GMChatToast::show(engine::Node* target, const std::string& message) {
    const Ref<GMChatToast> self(this);
    target->removeChild(kShownName);
    setName(kShownName);
    target->addAt(self, {}, kZBubble);
    setVisible(true);

    label_->setText(message);
    bubble_->setSize(label_->size() + Size{40, 20});
    const float reach = reachFrom(target->position().x, label_->size().width);
    bubble_->setX(reach);
    label_->setX(reach);
    run(act::sequence(act::scaleTo(0.15, 1), act::delay(3), act::removeSelf()));
}

}  // namespace vedo
