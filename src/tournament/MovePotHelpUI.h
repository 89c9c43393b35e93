#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/lists/LedgerRow.h"
#include "services/lists/ListPopup.h"
#include "ui/GMBaseScene.h"

namespace vedo {

/// The jackpot (hũ) window: its rules, and its latest hits, which are fetched once.
class MovePotHelpUI : public ListPopup {
public:
    /// One hit.
    struct MovePotValue {
        std::int64_t money = 0;
        int points = 0;
        std::string displayName{};
        std::vector<std::string> comboNames{};

        static MovePotValue from(const Fields& hit);
    };

    /// A row of the list of hits, or its heading.
    class MovePotItem : public LedgerRow {
    public:
        void refreshwithInboxData(const MovePotValue& hit);
    };

    static Ref<MovePotHelpUI> create(GMBaseScene* scene) { return engine::create<MovePotHelpUI>(scene); }
    bool init(GMBaseScene* scene);

protected:
    void onEnter() override;

private:
    engine::Node* addTab(const std::string& captionKey);
    /// Thể lệ: the rules.
    static void initTabTheLe(engine::Node* page);
    /// Danh sách: the list.
    void initTabDanhSach(engine::Node* page);

    void requestMovePotData();
    void onGMEventMovePotData(GMJsonMessage message);

    engine::ListView* hits_ = nullptr;
    GMWaitNode* spinner_ = nullptr;
};

}  // namespace vedo
