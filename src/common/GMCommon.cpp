/*
 * Covers the shared start-up, the texts of the extension pack, the clock and the player's
 * balances. Start-up loads texts and configuration and saves the time, from which the pause
 * between reconnects is measured. Balance changes are written to the player's data first and then
 * announced by an event.
 */
#include "common/GMCommon.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/stage/Stage.h"
#include "net/EventNames.h"
#include "net/GMExtensionResponse.h"
#include "net/Numbers.h"

namespace vedo {
namespace {

constexpr auto kPackTextsFile = "zudeviz.plist";
constexpr std::int64_t kReconnectPauseMs = 6000;

}  // namespace

void GMCommon::onCreate() {
    // The game speaks Vietnamese whatever the language of the device.
    localisation_.load("res_config/string_vi.xml");
    help_.load("res_config/string_help.xml");

    const engine::Plist host = engine::loadPlist("res_config/host_config.plist");
    config.webHost = host["http_host"].asString();
    config.versionCode = host["client_version_code_android"].asInt();
    config.versionName = host["client_version_name"].asString();

    // This save also starts the reconnect pause, and it has to precede the seeding, which reads
    // the saved time.
    saveCurrentTimeMillisecs();
    std::srand(static_cast<unsigned>(lastSaveTime_));
}

const TextTable& GMCommon::packTexts() {
    // An empty table means not loaded yet, so each call looks for the file again until it has
    // arrived.
    if (packTexts_.empty() && engine::files::exists(kPackTextsFile)) {
        packTexts_.load(kPackTextsFile);
    }
    return packTexts_;
}

std::string GMCommon::getZudevizForKey(const std::string& key) {
    return packTexts().empty() ? std::string() : packTexts_.get(key);
}

std::int64_t GMCommon::getCurrentTimeMillisecs() {
    // Without a current stage the system clock stands in.
    const auto* stage = engine::Stage::current();
    const auto now = stage ? stage->now() : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

std::string GMCommon::GetDateByMillisecs(std::int64_t milliseconds) {
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    // Tests the milliseconds, because -1 / 1000 is 0 and would pass for a valid second.
    if (milliseconds < 0 || !localtime_r(&seconds, &local)) {
        return "Invalid Date.";
    }
    // tm_mon counts from 0 and tm_year from 1900, so 2024 is held as 124 and shown as 24.
    return fmt::format("{:02}h:{:02}:{:02}-{:02}/{:02}/{:02}", local.tm_hour, local.tm_min, local.tm_sec,
                       local.tm_mday, local.tm_mon + 1, local.tm_year - 100);
}

// A refusal leaves the saved time alone, so repeated attempts do not prolong the pause.
bool GMCommon::ennableReconnect() {
    if (getDeltaTimeLastSaveMillisecs() < kReconnectPauseMs) {
        return false;
    }
    saveCurrentTimeMillisecs();
    return true;
}

void GMCommon::notificationGMEvent(const GMJsonMessage& message) {
    GMExtensionResponse::getInstance().onExtensionResponse(message);
}

void GMCommon::notificationUpdateMoney(std::int64_t gold, std::int64_t chip, std::int64_t vipPoint,
                                       std::int64_t vip) {
    me.gold = gold;
    me.chip = chip;
    if (vipPoint > 0) {
        me.vipPoint = vipPoint;
    }
    if (vip > 0) {
        me.vip = vip;
    }
    // Sent after the fields are set, so listeners that read them find the new balances.
    notificationGMEvent(GMJsonMessage(kGMEventUpdateMyMoney));
}

void GMCommon::notificationAddMoney(std::int64_t goldChange, std::int64_t chipChange) {
    const auto changed = [](std::int64_t balance, std::int64_t change) {
        // A balance of 100 with a change of -250 becomes 0, and a huge gain saturates instead of
        // wrapping.
        return std::max<std::int64_t>(0, saturatingAdd(balance, change));
    };
    // The two -1 values leave the VIP fields unchanged.
    notificationUpdateMoney(changed(me.gold, goldChange), changed(me.chip, chipChange), -1, -1);
}

}  // namespace vedo
