/*
 * Connects the server's events to the scene's handlers. registerGMEvent is the list of bindings;
 * on and onMove wrap a handler so that dispatch first decodes the message into the Record type the
 * handler takes. A record with an impossible card is dropped, and an empty message goes to the
 * fallback, if there is one. Handlers bound directly with addGMEvent get the raw message and check
 * it themselves.
 */
#include "common/GMAudio.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "table/GMChanScene.h"

namespace vedo {
namespace {

/// A move with a card that no deck has is ignored: the pool would raise a box, and make the card up.
template <class Record>
bool isPossible(const Record& record) {
    // Decided at compile time: a record type without cardsExist() skips the check and always
    // passes.
    if constexpr (requires { record.cardsExist(); }) {
        return record.cardsExist();
    }
    return true;
}

// The record lives only for the duration of the call, so a handler must copy what it wants to
// keep.
template <class Record>
void dispatch(GMJsonMessage message, GMChanScene& scene, void (GMChanScene::*handler)(const Record&),
              const Callback& ifEmpty) {
    if (const Fields fields = message.readFields(); !fields.empty()) {
        if (const Record record(fields); isPossible(record)) {
            (scene.*handler)(record);
        }
    } else if (ifEmpty) {
        // The default Callback is empty and calling it would throw, hence the test.
        ifEmpty();
    }
}

}  // namespace

// Both templates are declared in the header but defined here, so a call from another source file
// would not link unless that Record is also instantiated in this one.
template <class Record>
void GMChanScene::on(const char* event, void (GMChanScene::*handler)(const Record&), Callback ifEmpty) {
    addGMEvent(event, [this, handler, ifEmpty](GMJsonMessage message) {
        dispatch(std::move(message), *this, handler, ifEmpty);
    });
}

template <class Record>
void GMChanScene::onMove(const char* event, const char* logLine, void (GMChanScene::*handler)(const Record&),
                         Callback ifEmpty) {
    addGMEvent(event, [this, logLine, handler, ifEmpty](GMJsonMessage message) {
        engine::log::debug("{}", logLine);
        // Takes a copy, since dispatch moves the message away afterwards. The sound comes before
        // the card check, so it plays even for a move that is then dropped.
        onGMEventSoundInGame(message);
        dispatch(std::move(message), *this, handler, ifEmpty);
    });
}

void GMChanScene::registerGMEvent() {
    GMBaseGameScene::registerGMEvent();
    const auto hideNotices = [this] { hideWaitNotices(); };
    // Used for BOCNOC alone; the other moves without a fallback ignore an empty message silently.
    const auto reportEmpty = [] { engine::stage().showMessageBox("vlMap empty!", "Error"); };

    on(kGMEventROOM_INFO, &GMChanScene::onGMEventROOM_INFO);
    on(kGMEventROOM_USER_TRANSFER, &GMChanScene::onGMEventROOM_USER_TRANSFER);
    on(kGMEventROOM_NEW_OWNER, &GMChanScene::onGMEventROOM_NEW_OWNER);
    on(kGMEventROOM_USER_READY, &GMChanScene::onGMEventROOM_USER_READY);
    on(kGMEventREFRESH_SIT, &GMChanScene::onGMEventREFRESH_SIT);
    on(kGMEventCHAT, &GMChanScene::onGMEventCHAT);
    addGMEvent(kGMEventLEAVE_ROOM, this, &GMChanScene::onGMEventLEAVE_ROOM);

    on(kGMEventRECEIVER_LIST_CARDS, &GMChanScene::onGMEventRECEIVER_LIST_CARDS);
    // These two handlers ignore the content, so they are bound directly: through `on`, an empty
    // message would never reach them.
    addGMEvent(kGMEventCHONNOC, this, &GMChanScene::onGMEventCHONNOC);
    addGMEvent(kGMEventCHONCAI, this, &GMChanScene::onGMEventCHONCAI);
    addGMEvent(kGMEventAUTO_CHONCAI_CHONNOC, this, &GMChanScene::onGMEventAUTO_CHONCAI_CHONNOC);

    onMove(kGMEventCHUYENLUOT, "GMChanScene::onGMEventCHUYENLUOT", &GMChanScene::onGMEventCHUYENLUOT);
    onMove(kGMEventDANHBAI, "GMChanScene::onGMEventDANHBAI", &GMChanScene::onGMEventDANHBAI);
    onMove(kGMEventBOCNOC, "GMChanScene::onGMEventBOCNOC", &GMChanScene::onGMEventBOCNOC, reportEmpty);
    onMove(kGMEventAN, "GMChanScene::onGMEventAN", &GMChanScene::onGMEventAN);
    addGMEvent(kGMEventDUOI, &GMChanScene::onGMEventDUOI);
    onMove(kGMEventCO_THE_CHIU, "GMChanScene::onGMEventCO_THE_CHIU", &GMChanScene::onGMEventCO_THE_CHIU);
    onMove(kGMEventTRACUA, "GMChanScene::onGMEventTRACUA", &GMChanScene::onGMEventTRACUA);
    onMove(kGMEventCO_THE_U, "GMChanScene::onGMEventCO_THE_U", &GMChanScene::onGMEventCO_THE_U);
    // Written out because onMove would also play a sound named in the message.
    addGMEvent(kGMEventUSER_ERROR, [this](GMJsonMessage message) {
        engine::log::debug("GMChanScene::onGMEventUSER_ERROR");
        dispatch(std::move(message), *this, &GMChanScene::onGMEventUSER_ERROR, {});
    });
    onMove(kGMEventBATDAUCHONCUOC_U, "GMChanScene::onGMEventBATDAUCHONCUOC_U",
           &GMChanScene::onGMEventBATDAUCHONCUOC_U, hideNotices);
    // Hides the wait notices even when the result is empty, so that they do not stay on the mat
    // after the hand.
    on(kGMEventENDGAME, &GMChanScene::onGMEventENDGAME, hideNotices);

    on(kGMEventMoneyUpdate, &GMChanScene::onGMEventMoneyUpdate);
    on(kGMEventGOPGA, &GMChanScene::onGMEventGOPGA);
    on(kGMEventCHICKY_MODE, &GMChanScene::onGMEventCHICKY_MODE);
    on(kGMEventGAME_MODE, &GMChanScene::onGMEventGAME_MODE);
    on(kGMEventMovePotFire, &GMChanScene::onGMEventMovePotFire);
    on(kGMEventGDauScoreInGame, &GMChanScene::onGMEventGDauScoreInGame);
    on(kGMEventGDauTimeVaoChungKetLuon, &GMChanScene::onGMEventGDauTimeVaoChungKetLuon);
}

void GMChanScene::onGMEventSoundInGame(GMJsonMessage message) {
    // A message without "sZz" stays silent, which lets onMove call this for each of its events.
    if (const Fields event = message.readFields(); event.has("sZz")) {
        GMAudio::getInstance().chan_InGameByCode(event.integer("sZz"));
    }
}

}  // namespace vedo
