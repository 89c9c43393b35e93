#include "engine/widgets/Panel.h"

#include "engine/gfx/Picture.h"

namespace engine {

void Panel::draw(const DrawContext& context) {
    drawSolid(context, {{}, size()}, background_ * drawColor(context));
}

}  // namespace engine
