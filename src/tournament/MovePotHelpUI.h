#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/GMBaseScene.h"
#include "ui/dialogs/GMDialogExtend.h"
#include "ui/widgets/TabRow.h"

namespace vedo {

/// The jackpot (hũ) window: its rules, and its latest hits, which are fetched once.
class MovePotHelpUI : public GMDialogExtend {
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
    class MovePotItem : public GMImageViewFrame {
    public:
        MovePotItem() { setTouchable(true); }

        void refreshWithStringData(const std::array<std::string, 4>& texts,
                                   const std::array<Color, 4>& colors, bool bold);
        void refreshwithInboxData(const MovePotValue& hit);
    };

    static Ref<MovePotHelpUI> create(GMBaseScene* scene) { return engine::create<MovePotHelpUI>(scene); }
    bool init(GMBaseScene* scene);

protected:
    void onEnter() override;

private:
    engine::Node* addPage(const std::string& captionKey);
    /// Thể lệ: the rules.
    static void initTabTheLe(engine::Node* page);
    /// Danh sách: the list.
    void initTabDanhSach(engine::Node* page);
    void showPage(int index);

    void requestMovePotData();
    void onGMEventMovePotData(GMJsonMessage message);

    TabRow tabs_{[this](int index) { showPage(index); }};
    std::vector<engine::Node*> pages_;
    engine::ListView* hits_ = nullptr;
    GMWaitNode* spinner_ = nullptr;
};

}  // namespace vedo
