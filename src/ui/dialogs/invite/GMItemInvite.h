#pragma once

#include "ui/GMUserInviteData.h"
#include "ui/Layout.h"

namespace vedo {

/// A row of the invitation list: a player, their money and a tick.
class GMItemInvite : public GMImageViewFrame {
public:
    GMItemInvite();

    void set(const GMUserInviteData& player, bool gold);
    void set(const std::string& name, std::int64_t money, bool gold);
    const GMUserInviteData& getInviteData() const { return player_; }
    bool getIsChecked() const { return tick_->isChecked(); }

private:
    engine::Label* name_ = nullptr;
    engine::Label* money_ = nullptr;
    engine::Sprite* currency_ = nullptr;
    GMCheckBoxFrame* tick_ = nullptr;
    GMUserInviteData player_;
};

}  // namespace vedo
