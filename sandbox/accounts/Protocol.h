#pragma once

namespace sandbox {

constexpr const char* kZoneName = "Vorkl";
constexpr int kGameId = 20;

/// The first element of a request, and the second of an answer.
namespace type {
constexpr int kLogin = 1, kLogout = 2, kJoin = 3, kLeave = 4, kTable = 5, kPlugin = 6, kPing = 7;
constexpr int kEvent = 5, kPong = 6;
}  // namespace type

/// The "cmd" numbers; an answer or event mostly has the number of the request behind it.
namespace cmd {
constexpr int kLoginData = 100, kWelcome = 104;

constexpr int kEnterZone = 300, kQuitZone = 301, kHeadCount = 302, kInviteList = 303, kInvite = 304,
              kInvited = 305, kQuickPlay = 307, kCreateTable = 308, kDisplayName = 309, kBalances = 310;

constexpr int kFixDeal = -1, kRefusal = 1, kKick = 3, kReady = 5, kChat = 102, kTransfer = 200,
              kSnapshot = 202, kNewOwner = 203, kSeatMoney = 205, kGameMode = 5017, kPotMode = 5018,
              kPotTotal = 5019, kSeats = 5042;

constexpr int kDeal = 5000, kPickCai = 5001, kTurn = 5002, kWin = 5003, kBarred = 5004, kChiu = 5005,
              kDeclare = 5007, kResults = 5008, kDeclaration = 5009, kTraCua = 5010, kDraw = 5011,
              kEat = 5012, kDiscard = 5013, kPass = 5014, kAutoPick = 5015, kPickStock = 5016;

constexpr int kTournamentStart = 5021, kRegister = 5022, kTournamentInfo = 5025, kTournamentRooms = 5026,
              kTournamentScores = 5032, kTournamentEnd = 5033, kTimeToFinal = 5036,
              kTournamentStartData = 5043;

constexpr int kJackpotSubscribe = 5030, kJackpotUnsubscribe = 5034, kJackpotHit = 5039,
              kJackpotHistory = 5040, kJackpotValue = 5041;
}  // namespace cmd

}  // namespace sandbox
