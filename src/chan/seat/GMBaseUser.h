#pragma once

#include <cstdint>
#include <string>

#include "common/Callback.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace vedo {

class GMAvatarCircles;
class GMButtonFrame;

/// A seat at a table, whatever the game: avatar, name plate, markers, turn ring, invite and kick buttons.
class GMBaseUser : public engine::Node {
public:
    static constexpr int kSlotCount = 4;

    /// The display slot: 0 is the own player at the bottom, 1 right, 2 top, 3 left.
    int getGMIndex() const { return slot_; }
    void setGMIndex(int slot) { slot_ = slot; }

    /// Makes the seat look empty.
    virtual void reset();
    void showUserData();
    void setUserName(const std::string& name);
    void setUserMoney(std::int64_t amount);
    void setUserVip(int level);
    void setUserAvatarUrl(const std::string& url);
    const std::string& shownName() const { return nameLabel_->text(); }
    const std::string& shownMoney() const { return moneyLabel_->text(); }

    // --- Markers

    virtual void setOwner(bool on);
    virtual bool IsOwner() const = 0;
    virtual void setReady(bool on);
    virtual bool IsReady() const = 0;
    /// Bắt báo: the player is penalised for a foul.
    void setDisplayBatBao(bool on) { batBaoMarker_->setVisible(on); }
    bool getIsBatBao() const { return batBaoMarker_->isVisible(); }
    /// Đang xem: the player only watches this hand.
    void setDisplayDangXem(bool on) { watchingMarker_->setVisible(on); }
    /// Chọn cái: the player picks the piles, and has `seconds` to do so.
    void setDisplayChonCai(bool on, float seconds);

    // --- Turn ring

    /// Runs the ring down over the `seconds` that are left of `total`, then calls the time-out callback.
    void turnMe(float seconds, float total);
    /// Hides the ring; the time-out callback is not called.
    void nextTURN();
    const engine::ProgressTimer& turnRing() const { return *ring_; }
    const Callback& getCallbackTimeoutTurn() const { return timeoutCallback_; }
    void setCallbackTimeoutTurn(Callback callback) { timeoutCallback_ = std::move(callback); }

    // --- Buttons

    void blockTouchMe(bool block);
    /// Nobody is kicked from a tournament table.
    void setEnableKickUser(bool on);
    virtual void onKickUser();
    virtual void onInviteUser();
    virtual void onGetInfoUser();

protected:
    /// Where the owner's marker, the kick button or the tournament score stands.
    static constexpr engine::Vec2 kBadgePosition{49.97, 45.44};

    /// A subclass ends its own constructor with `reset`.
    GMBaseUser();

    static bool isTournamentTable();

private:
    void buildAvatar();
    void buildNamePlate();
    void listenToButtons();

    engine::ProgressTimer* ring_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* moneyLabel_ = nullptr;
    engine::Sprite* namePlate_ = nullptr;
    engine::Sprite* vipText_ = nullptr;
    GMButtonFrame* avatarFrame_ = nullptr;
    GMButtonFrame* inviteButton_ = nullptr;
    GMButtonFrame* kickButton_ = nullptr;
    engine::Sprite* ownerMarker_ = nullptr;
    engine::Sprite* readyMarker_ = nullptr;
    engine::Sprite* pickerMarker_ = nullptr;
    engine::Sprite* batBaoMarker_ = nullptr;
    engine::Sprite* watchingMarker_ = nullptr;
    GMAvatarCircles* avatar_ = nullptr;
    int slot_ = 0;
    Callback timeoutCallback_;
};

}  // namespace vedo
