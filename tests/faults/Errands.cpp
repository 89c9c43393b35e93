/*
 * Lists the short tours that tests take through the client's screens. Each names a screen to start
 * from, a user to log in as, and steps that either tap a control or type into a field. Controls
 * are named by picture file, by field name or by the caption they show. Some tours belong to every
 * mode, and the rest are added only in full mode.
 */
#include "Errands.h"

#include "common/GMDocsdk.h"

namespace vedo::test {
namespace {

using Steps = std::vector<Errand::Step>;

// Pictures shared by several tours. A step with one of these names is a tap, as it brings no text
// to type.
constexpr auto kOk = "pop_ok1.png";
constexpr auto kClose = "pop_close1.png";
constexpr auto kMenu = "sl_setting1.png";
constexpr auto kTopUp = "sl_kap1.png";
constexpr auto kShop = "data_taphoa1.png";
constexpr auto kGetCode = "res_btntab1.png";
constexpr auto kActivate = "data_kh_1.png";

// Most tours inside the village can use demo01. Choosing a display name and activating a phone go
// through other users, "newbie" and "nophone".
Errand inVillage(Steps steps, const std::string& userName = "demo01") {
    return {Screen::ZoneSelection, std::move(steps), userName};
}

// One string in a step means a tap, two mean typing the second into the first. The password tour
// types the mistaken password as the old one and "demo123" twice as the new one, so demo01 can
// still log in afterwards. A tour without steps, such as the first one at the table, just visits
// its screen.
std::vector<Errand> basicErrands() {
    return {
        {Screen::Login, {{"username", "demo01"}, {"password", "demo123"}, {"res_login1.png"}}},
        {Screen::Login, {{"res_facebook1.png"}}},
        {Screen::Login,
         {{"res_register1.png"},
          {"res_dangkyrf.png"},
          {"newUsername", "visitor"},
          {"newPassword", "visitor123"},
          {"repeatedPassword", "visitor123"},
          {"captchaAnswer", "1234"},
          {"res_ok1.png"}}},
        inVillage({{kMenu}, {"sl_email1.png"}, {"Quà đầu xuân"}, {"pop_inbox_del.png"}, {kClose}}),
        inVillage({{"sl_tintuc1.png"}, {"Quà đầu xuân"}, {kClose}}),
        inVillage({{"sl_huongdan1.png"}, {kClose}, {"sl_sukien1.png"}, {kClose}}),
        inVillage({{"sl_rank1.png"}, {"data_xu1.png"}, {kClose}}),
        inVillage({{"avatar"}, {"pop_lichsu_1.png"}, {"Xu"}, {kClose}}),
        inVillage({{"avatar"},
                   {"pop_doimk1.png"},
                   {"change_pass_tf1", kMistakenPassword},
                   {"change_pass_tf2", "demo123"},
                   {"change_pass_tf3", "demo123"},
                   {kOk}}),
        inVillage({{"displayName", "Ba_Kien"}, {kOk}}, "newbie"),
        inVillage({{kTopUp}, {"data_iap1.png"}, {"pop_kap1.png"}}),
        {Screen::Lobby, {{"res_tab_swap1.png"}, {"res_taoban1.png"}, {kClose}}},
        {Screen::Table},
        {Screen::Table, {{"res_btn_chat1.png"}}},
        {Screen::Table, {{kMenu}}},
    };
}

// The captions from `text` and `packText` are looked up while this list is built, so it cannot be
// a constant made before the texts are loaded. The shop is toured twice: demo01 confirms the card
// and later taps it again by way of two more pictures, while "nophone" has to enter a phone number
// and a code after confirming.
std::vector<Errand> packErrands() {
    return {
        {Screen::Login,
         {{text("forgot_pass")},
          {"resetUsername", "demo02"},
          {"resetPhone", "0900000002"},
          {kGetCode},
          {"resetCode", "1"},
          {"resetPassword", "demo123"},
          {kOk}}},
        inVillage({{"avatar"}, {kActivate}}, "nophone"),
        inVillage({{"data_gc2.png"}, {"giftCode", "LANGCHAN"}, {"res_ok1.png"}}),
        inVillage({{kTopUp},
                   {"provider"},
                   {"Sen Việt"},
                   {"faceValue"},
                   {"20.000"},
                   {"cardSerial", "10000002"},
                   {"cardCode", "222222222222"},
                   {"data_kapz1.png"},
                   {kOk}}),
        inVillage({{kTopUp}, {"data_s1.png"}, {"data_zudeviz2b.png"}, {"data_kapz1.png"}}),
        inVillage({{kShop},
                   {"Thẻ Cò Trắng 50K"},
                   {kOk},
                   {"data_vp1.png"},
                   {"data_lsd1.png"},
                   {"Thẻ Cò Trắng 50K"},
                   {kOk},
                   {kClose}}),
        inVillage({{kShop},
                   {"Thẻ Cò Trắng 50K"},
                   {kOk},
                   {"phone", "0912345678"},
                   {kGetCode},
                   {"oneTimeCode", "1"},
                   {kActivate}},
                  "nophone"),
        inVillage({{"data_coffer.png"}, {text("movehelp_tab2")}}),
        {Screen::TournamentLobby, {{packText("gdau_tab2")}}},
    };
}

}  // namespace

// The basic tours come first, so they keep their positions in both modes, and the others are not
// even built outside full mode.
std::vector<Errand> errands() {
    std::vector<Errand> all = basicErrands();
    if (isFullMode()) {
        const std::vector<Errand> more = packErrands();
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

}  // namespace vedo::test
