#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/widgets/Slider.h"
#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

/// Asks for the seats and the bet of a new table. The lobby hears the server's answer.
class GMCreateTableUI : public GMDialogExtend {
public:
    static Ref<GMCreateTableUI> create(GMBaseScene* scene) { return engine::create<GMCreateTableUI>(scene); }
    bool init(GMBaseScene* scene);

    /// The bets on offer, in the slider's order. The slider goes back to its middle.
    void setRoomData(std::vector<std::int64_t> bets);

private:
    void buildSeatChoice();
    void buildBetSlider();

    void chooseSeats(int seats);
    void onChangeSlider();
    std::int64_t chosenBet() const;
    void submit();

    std::vector<std::int64_t> bets_;
    int seats_ = 0;
    std::map<int, GMCheckBoxFrame*> seatBoxes_;
    engine::Slider* slider_ = nullptr;
    engine::Sprite* bubble_ = nullptr;
    engine::Label* betLabel_ = nullptr;
    engine::Label* lowestLabel_ = nullptr;
    engine::Label* highestLabel_ = nullptr;
};

}  // namespace vedo
