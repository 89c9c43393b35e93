#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// Lays its items end to end by their sizes, whatever their anchors, from the top left. It follows
/// changes of size by itself, once a frame.
class ListView : public ScrollView {
public:
    explicit ListView(Axis axis = Axis::Vertical);

    /// Returns the item. A null item is ignored.
    template <class T>
    T* append(Ref<T> item) {
        T* const added = item.get();
        appendItem(std::move(item));
        return added;
    }
    void removeItem(Node* item);
    /// Also goes back to the start.
    void clear();
    const std::vector<Ref<Node>>& items() const { return content().children(); }

    void setItemSpacing(float spacing);
    void layOut();

protected:
    void update(float dt) override;
    void onResize() override;

private:
    void appendItem(Ref<Node> item);

    float spacing_ = 0;
};

}  // namespace engine
