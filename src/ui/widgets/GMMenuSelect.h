#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/ListView.h"
#include "ui/widgets/GMImageViewFrame.h"

namespace vedo {

/// A drop-down list of texts. The owner opens it by making it visible; a choice, or a touch beside it,
/// hides it again.
class GMMenuSelect : public GMImageViewFrame {
public:
    struct GMMenuSelectData {
        std::string text{};
        int value = 0;
        /// Carried for the owner.
        std::string extra{};
    };
    using SelectCallback = std::function<void(GMMenuSelectData)>;

    GMMenuSelect(const Art& background, engine::Size rowSize, int visibleRows);
    static engine::Ref<GMMenuSelect> create(const std::string& key, const std::string& frame, float rowWidth,
                                            float rowHeight, int visibleRows) {
        return engine::make<GMMenuSelect>(Art{key, frame}, engine::Size{rowWidth, rowHeight}, visibleRows);
    }

    /// Replaces the rows, and with `reportDefault` selects the default one. No rows change nothing.
    void pushback(const std::vector<GMMenuSelectData>& rows, bool reportDefault);
    /// Also gives back the room that a short list took away.
    void clear();

    // The look of the rows that are added from now on.
    engine::Color getFontColorItems() const { return fontColor_; }
    void setFontColorItems(engine::Color color) { fontColor_ = color; }
    int getFontSizeItems() const { return fontSize_; }
    void setFontSizeItems(int size) { fontSize_ = size; }
    const std::string& getFontNameItems() const { return fontFile_; }
    void setFontNameItems(std::string file) { fontFile_ = std::move(file); }
    const std::string& getPathItems() const { return rowArt_.normal; }
    void setPathItems(std::string frame) { rowArt_.normal = std::move(frame); }
    const std::string& getKeyItems() const { return rowArt_.sheet; }
    void setKeyItems(std::string key) { rowArt_.sheet = std::move(key); }

    const GMMenuSelectData& getDataDefault() const { return default_; }
    void setDataDefault(GMMenuSelectData row) { default_ = std::move(row); }
    SelectCallback getCallBackOnSelect() const { return onSelect_; }
    void setCallBackOnSelect(SelectCallback callback) { onSelect_ = std::move(callback); }

protected:
    bool touchBegan(const engine::Touch& touch) override;

private:
    void fitRows(int count);
    void appendRow(const GMMenuSelectData& row, bool odd);

    engine::Size rowSize_;
    int visibleRows_;
    engine::ListView* list_ = nullptr;
    engine::Color fontColor_ = engine::kTransparent;
    int fontSize_ = 0;
    std::string fontFile_;
    ButtonArt rowArt_;
    GMMenuSelectData default_;
    SelectCallback onSelect_;
};

}  // namespace vedo
