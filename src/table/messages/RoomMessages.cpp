/*
 * Reads the fields of room events into records: the room's settings and users, seats, balances,
 * chat and the tournament. A snapshot is the largest; besides the settings it may hold the users
 * and an open chíu or win window, each left unset when its part of the message is absent.
 * appliedTo then joins its settings to the identity of the room already known. LeaveResult differs
 * from the rest, as it reads a message value by value instead of by key.
 */
#include "table/messages/RoomMessages.h"

#include "table/messages/Decoding.h"

namespace vedo {
namespace {

// Fills in what the message tells about the room. The server, the zone name, the room id and the
// game id are not among it; appliedTo adds those.
GMRoomInfoData readSettings(const Fields& fields) {
    GMRoomInfoData room;
    room.roomName = fields.text("rn");
    room.bet = fields.int64("b");
    room.maxUsers = fields.integer("Mu");
    room.gameState = fields.integer("gS");
    room.gameMode = fields.integer("gM");
    room.gameSpeed = fields.integer("gSd");
    room.chickenMode = fields.integer("cKM");
    room.turnTime = fields.integer("tft");
    room.dealTime = fields.integer("tFDC");
    room.pickTime = fields.integer("tPC");
    room.resultTime = fields.integer("tfeg");
    room.readyTime = fields.integer("tFRD");
    room.readyTimeLeft = fields.integer("tFR");
    return room;
}

}  // namespace

RoomSnapshot::OpenChiu::OpenChiu(const Fields& fields)
    : timeLeft(fields.integer("tCRM")), uid(fields.text("uid")), card(fields.integer("cs")) {}

RoomSnapshot::RoomSnapshot(const Fields& fields)
    : settings(readSettings(fields)),
      isRealMoney(fields.integer("aid") == 1),
      zoneGroup(fields.integer("grI")),
      isTournament(fields.flag("iTmt")),
      asksPotPayment(fields.integer("cKPt") > 0),
      potUnits(fields.integer("tCkP")),
      stockSize(fields.integer("nSz")),
      mover(fields.text("cP")),
      turnTimeLeft(fields.integer("tRMT")),
      dealer(fields.text("fP")),
      dealTimeLeft(fields.integer("tFSG")),
      chiu(optionalRecord<OpenChiu>(fields, "cIf")) {
    // Without the list users stays unset; an empty list gives an empty vector, so the two can be
    // told apart.
    if (fields.hasList("ps")) {
        users.emplace();
        for (const Fields& user : fields.maps("ps")) {
            users->push_back(GMUserDataChan::createFromSnapshot(user));
        }
    }
    // The list of candidates decides whether a window is open. A time without that list leaves
    // winWindow unset.
    if (const Fields window = fields.map("fLIf"); window.hasList("ps")) {
        winWindow = OpenWinWindow{window.integer("tFLR"), window.texts("ps")};
    }
}

// Starts from the snapshot's settings and puts back the four values that identify the room. The
// parameter is this method's own copy, so its zone name can be moved out without touching the
// caller's.
GMRoomInfoData RoomSnapshot::appliedTo(GMRoomInfoData room) const {
    GMRoomInfoData applied = settings;
    applied.serverId = room.serverId;
    applied.zoneName = std::move(room.zoneName);
    applied.roomId = room.roomId;
    applied.gameId = room.gameId;
    return applied;
}

UserTransfer::UserTransfer(const Fields& fields)
    : entered(fields.integer("t") == 1),
      user(fields.hasMap("p") ? GMUserDataChan::create(fields.map("p")) : engine::make<GMUserDataChan>()),
      unitsPaid(fields.integer("rCP")),
      potUnits(fields.integer("tCkP")) {}

Reseating::Place::Place(const Fields& fields) : uid(fields.text("uid")), seat(fields.integer("sit")) {}

Reseating::Reseating(const Fields& fields) : places(records<Place>(fields, "p")) {}

NewOwner::NewOwner(const Fields& fields) : uid(fields.text("uid")) {}

Readiness::Readiness(const Fields& fields) : uid(fields.text("uid")), isReady(fields.flag("isR")) {}

// The values have no keys, so they must be read in exactly this order.
LeaveResult::LeaveResult(GMJsonMessage message) {
    succeeded = message.readBool();
    // Two numbers that mean nothing to the table.
    message.readInt();
    // Both numbers have to be read although they are dropped, or the reason and the text would be
    // taken from the wrong place.
    message.readInt();
    reason = message.readInt();
    text = message.readUTF();
}

Balances::Entry::Entry(const Fields& fields)
    : uid(fields.text("uid")), money(fields.int64("m")), unitsRefunded(fields.integer("rCP")) {}

Balances::Balances(const Fields& fields) : entries(records<Entry>(fields, "ps")) {}

PotTotal::PotTotal(const Fields& fields) : units(fields.integer("tCkP")) {}

// The same key as chickenMode in the settings of a snapshot.
PotModeChange::PotModeChange(const Fields& fields) : mode(fields.integer("cKM")) {}

// Speed and turn time use the same keys as in a snapshot's settings, but sit in a map of their
// own.
GameModeChange::Pace::Pace(const Fields& fields)
    : speed(fields.integer("gSd")), turnTime(fields.integer("tft")) {}

GameModeChange::GameModeChange(const Fields& fields)
    : mode(fields.integer("gM")), pace(optionalRecord<Pace>(fields, "spd")) {}

ChatLine::ChatLine(const Fields& fields)
    : uid(fields.text("uid")), displayName(fields.text("dn")), text(fields.text("mgs")) {}

Standings::Row::Row(const Fields& fields) : displayName(fields.text("dn")), score(fields.integer("scr")) {}

// A missing list of rows gives an empty vector, not an unset one.
Standings::Standings(const Fields& fields)
    : rows(records<Row>(fields, "uIs")),
      gamesPlayed(fields.integer("trnC")),
      gamesInTotal(fields.integer("tTC")),
      timeLeft(fields.int64("rmT")) {}

// The key is rMT, which differs only in case from the rmT of the standings.
FinalsCountdown::FinalsCountdown(const Fields& fields) : timeLeft(fields.int64("rMT")) {}

JackpotHit::JackpotHit(const Fields& fields)
    : displayName(fields.text("dn")),
      points(fields.integer("p")),
      amount(fields.int64("m")),
      combinations(fields.integers("cIds")) {}

}  // namespace vedo
