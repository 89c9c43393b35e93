#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/lists/ListPopup.h"

namespace vedo {

/// The latest news, one item to a tab; fetched once.
class GMNewsUI : public ListPopup {
public:
    struct GMNewsData {
        std::int64_t createdTime = 0;
        std::string id{};
        std::string title{};
        std::string content{};
        int type = 0;
        /// Opened by a tap on the content.
        std::string url{};
    };

    static Ref<GMNewsUI> create(GMBaseScene* scene) { return engine::create<GMNewsUI>(scene); }
    bool init(GMBaseScene* scene);

    void loadDatas(const std::vector<GMNewsData>& items);
    static std::string cutStringTitle(const std::string& title);

protected:
    void onEnter() override;

private:
    void addItem(const GMNewsData& item);

    engine::ListView* tabColumn_ = nullptr;
    GMWaitNode* spinner_ = nullptr;
};

}  // namespace vedo
