#include "engine/widgets/ListView.h"

namespace engine {

ListView::ListView(Axis axis) : ScrollView(axis) {}

void ListView::appendItem(Ref<Node> item) {
    content().add(std::move(item));
    layOut();
}

void ListView::removeItem(Node* item) {
    if (item && item->parent() == &content()) {
        item->removeFromParent();
        layOut();
    }
}

void ListView::clear() {
    content().removeChildren();
    layOut();
    jumpToStart();
}

void ListView::setItemSpacing(float spacing) {
    spacing_ = spacing;
    layOut();
}

void ListView::layOut() {
    float length = -spacing_;
    for (const auto& item : items()) {
        length += lengthOf(item->size()) + spacing_;
    }
    setContentLength(items().empty() ? 0 : length);

    Vec2 topLeft{0, content().size().height};
    for (const auto& item : items()) {
        const Size box = item->size();
        item->setPosition(topLeft + Vec2{item->anchor().x * box.width, (item->anchor().y - 1) * box.height});
        const float pitch = lengthOf(box) + spacing_;
        topLeft += axis() == Axis::Vertical ? Vec2{0, -pitch} : Vec2{pitch, 0};
    }
}

void ListView::update(float dt) {
    layOut();
    ScrollView::update(dt);
}

void ListView::onResize() {
    ScrollView::onResize();
    layOut();
}

}  // namespace engine
