#pragma once

#include <string>
#include <vector>

#include "engine/scene/StencilNode.h"

namespace vedo {

/// One entry of the marquee. Each part has a colour of its own; an empty one is skipped.
struct GMClippingTextData {
    std::string first{};
    std::string second{};
    std::string third{};
    std::string fourth{};
};

/// The marquee: texts that run through a window from right to left, over and over.
class GMClippingText : public engine::StencilNode {
public:
    static inline std::vector<GMClippingTextData> mVecData;

    /// The sprite is the window, centred on this node's origin. Until then nothing runs.
    void initWithSpriteBG(const engine::Ref<engine::Sprite>& background);
    void runWithText(const std::string& message);
    void runWithData(const std::vector<GMClippingTextData>& entries);

    /// Reaches only the background.
    void setOpacity(std::uint8_t opacity) override;

private:
    void clearRow();
    /// Returns the text's width.
    float addText(const std::string& message, engine::Color color, float x);
    void scroll(float rowLength);

    engine::Sprite* background_ = nullptr;
    engine::Node* row_ = nullptr;
};

}  // namespace vedo
