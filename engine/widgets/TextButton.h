#pragma once

#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A label that can be pressed, anchored at its centre and as large as its text.
class TextButton : public Widget {
public:
    TextButton(std::string text, std::string fontFile, float fontSize);

    const std::string& text() const { return label_->text(); }
    void setText(std::string text);
    void setTextColor(Color color) { label_->setTextColor(color); }

protected:
    void onResize() override;

private:
    Ref<Label> label_;
};

}  // namespace engine
