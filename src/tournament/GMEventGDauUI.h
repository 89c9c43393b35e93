#pragma once

#include <cstdint>
#include <string>

#include "tournament/Clock.h"
#include "ui/GMBaseScene.h"
#include "ui/dialogs/GMDialogExtend.h"

namespace vedo {

/// The zone selection's window on the current tournament (giải đấu), where the player registers and later
/// joins. Hidden or not, it drives the two clocks on the button that opens it.
class GMEventGDauUI : public GMDialogExtend {
public:
    /// Either clock may be null.
    static Ref<GMEventGDauUI> create(GMBaseScene* scene, engine::Label* registrationClock,
                                     engine::Label* startClock) {
        return engine::create<GMEventGDauUI>(scene, registrationClock, startClock);
    }
    bool init(GMBaseScene* scene, engine::Label* registrationClock, engine::Label* startClock);

    /// Also asks for fresh information.
    void show() override;

    static std::string convertTime(std::int64_t seconds) { return convertTimeGDau(seconds); }

protected:
    void onEnter() override;

private:
    enum class Offer { Nothing, Registration, Joining };

    void buildButtons();
    void offer(Offer what);
    void loadDatas(const std::string& name, const std::string& description);

    /// Đăng ký: registers.
    void cbDangKy();
    /// Tham gia: joins.
    void cbThamGia();
    void showNotice(const std::string& content);

    void onGMEventThongTinGDau(GMJsonMessage message);
    void onGMEventDangkyGDau(GMJsonMessage message);
    void presentTournament(const Fields& tournament, const std::vector<std::string>& registeredIds);

    /// Counts down to the end of registration (hết hạn đăng ký).
    void runActionTimeHetHanDangKy(std::int64_t seconds);
    /// Takes a second off the time to the start (bắt đầu).
    void updateTimeBatDau();

    /// Empty unless the player is registered.
    std::string registeredName_;
    std::string offeredId_;
    std::int64_t secondsToStart_ = 0;

    engine::ListView* list_ = nullptr;
    GMWaitNode* spinner_ = nullptr;
    // The buttons exist in the full mode only.
    GMButtonFrame* joinButton_ = nullptr;
    GMButtonFrame* registerButton_ = nullptr;
    engine::Weak<engine::Label> registrationClock_;
    engine::Weak<engine::Label> startClock_;
};

}  // namespace vedo
