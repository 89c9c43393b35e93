#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GMServerConfig.h"
#include "common/GM_ME_Data.h"
#include "common/Singleton.h"
#include "common/TextTable.h"
#include "common/Texts.h"
#include "engine/scene/Scene.h"
#include "net/GMJsonMessage.h"

namespace vedo {

/// What every screen shares: the player, the configuration, the texts and the web service, and the
/// helpers for numbers, times and popups. What needs no state is static.
class GMCommon : public Singleton<GMCommon> {
public:
    /// Gets the parsed answer, or an empty map when the exchange failed. May take `const Fields&`.
    using WebCallback = std::function<void(GMValueMap)>;

    GM_ME_Data me;
    GMServerConfig config;

    /// The server's broadcasts, which scroll through the header bar.
    const std::string& getServerMessageSlide() const { return serverMessageSlide_; }
    void setServerMessageSlide(std::string message) { serverMessageSlide_ = std::move(message); }
    std::string GetCurrentZone() const { return me.room.zoneName; }

    // --- The web service. The callback runs once, in a later frame, and `node` (which may be null)
    // lives until then. An expired token is refreshed and the request repeated, once.

    static void API_HttpGET(const std::string& url, const std::string& token, WebCallback callback,
                            engine::Node* node);
    static void API_HttpPOST(const std::string& url, const std::string& token, engine::Node* node,
                             WebCallback callback, const std::string& body);
    /// A plain GET; the callback gets the unparsed answer, and only when there is one.
    static void API_Minigame(const std::string& url, std::function<void(std::string)> callback,
                             engine::Node* node);

    // --- Texts; see also Texts.h.

    std::string getStringforKey(const std::string& key) { return localisation_.get(key); }
    std::string GetStringHelpByKey(const std::string& key) { return help_.get(key); }
    /// From the extension pack's table; "" until the pack is there.
    std::string getZudevizForKey(const std::string& key);
    const TextTable& localisation() const { return localisation_; }
    const TextTable& packTexts();

    // --- Numbers and money

    static std::string intToStr(int value) { return std::to_string(value); }
    static std::string longToStr(std::int64_t value) { return std::to_string(value); }
    static std::string floatToStr(float value);
    static std::string doubleToStr(double value);
    static std::string boolToStr(bool value) { return value ? "1" : "0"; }
    /// "1.234.567"
    static std::string addDot(std::int64_t value);
    static void addDot(std::string& digits);
    /// "1.23M"; the decimals are cut, not rounded.
    static std::string convertMoney(std::int64_t value);
    /// `convertMoney` with a sign in front, "+" too.
    static std::string convertSmartMoney(std::int64_t value);

    /// These read the number that the text starts with, 0 if none; integers saturate.
    static int strToInt(const std::string& text);
    static std::int64_t strToLong(const std::string& text);
    static float strToFloat(const std::string& text);
    static double strTodouble(const std::string& text);
    static bool strToBool(const std::string& text) { return strToInt(text) != 0; }
    /// From `low` to `high`, both included.
    static int random(int low, int high);

    // --- Editing texts

    /// Empty pieces stay, so there is always one more piece than there are delimiters.
    static std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
    static void replaceString(std::string& text, const std::string& from, const std::string& to);
    static void replaceSpace(std::string& text);
    /// At most `maxBytes` bytes, ending on a whole letter.
    static std::string cutString(const std::string& text, std::size_t maxBytes);
    /// Only ASCII letters change.
    static void toLower(std::string& text);
    static void toUpper(std::string& text);
    /// Whether the text holds anything but ASCII letters, digits, "_" and ".".
    static bool IsSpecialCharacter(const std::string& text);

    // --- Time, by the stage's calendar clock

    static std::int64_t getCurrentTimeMillisecs();
    static std::int64_t getTimeSecs1970() { return getCurrentTimeMillisecs() / 1000; }
    /// Local time, as "13h:05:09-31/12/24".
    static std::string GetDateByMillisecs(std::int64_t milliseconds);
    void saveCurrentTimeMillisecs() { lastSaveTime_ = getCurrentTimeMillisecs(); }
    std::int64_t getDeltaTimeLastSaveMillisecs() const { return getCurrentTimeMillisecs() - lastSaveTime_; }
    std::int64_t getDeltaTimeLastSave() const { return getDeltaTimeLastSaveMillisecs() / 1000; }
    /// True, and saves the time, when six seconds have passed since the last save.
    bool ennableReconnect();

    // --- Screens

    /// The scale at which a node looks evenly scaled by `scale`, although the layout is stretched.
    static engine::Vec2 getScaleSmoothly(float scale);
    /// Undoes the stretch of the layout on one node, which may be null.
    static void autoScaleNode(engine::Node* node);
    static void createActionShowPopup(engine::Node* node, float seconds);
    static void createActionHiddenPopup(engine::Node* node, float seconds);
    /// `oldScene` dispatches no further message. Does nothing when either scene is null.
    static void replaceScene(engine::Scene* oldScene, engine::Ref<engine::Scene> newScene);
    static float getDistance(engine::Vec2 a, engine::Vec2 b) { return (b - a).length(); }
    static float smoothlyMoveTime(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// The node's unscaled box, centred on its position.
    static engine::Rect getRect(const engine::Node* node);
    /// No emoticons are defined for the chat.
    static std::vector<std::string> getEmotionDesc() { return {}; }

    // --- Local events, which queue behind the server's messages

    static void notificationGMEvent(const GMJsonMessage& message);
    /// `vipPoint` and `vip` are taken only when above 0.
    void notificationUpdateMoney(std::int64_t gold, std::int64_t chip, std::int64_t vipPoint,
                                 std::int64_t vip);
    void notificationAddMoney(std::int64_t goldChange, std::int64_t chipChange);

private:
    struct WebCall;

    void onCreate() override;

    static void sendWebCall(const WebCall& call, const std::string& token);
    static void API_HttpRefreshToken(const WebCall& call);
    static void API_HttpRefreshTokenForPOST(const WebCall& call);
    static void refreshAndRepeat(WebCall call, const char* logName);

    std::string serverMessageSlide_;
    TextTable localisation_;
    TextTable help_;
    TextTable packTexts_;
    std::int64_t lastSaveTime_ = 0;
};

inline GM_ME_Data& myData() {
    return GMCommon::getInstance().me;
}

inline GMRoomInfoData& currentRoom() {
    return myData().room;
}

inline GMServerConfig& serverConfig() {
    return GMCommon::getInstance().config;
}

}  // namespace vedo
