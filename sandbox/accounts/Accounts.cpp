/*
 * Builds the accounts from the data, people first and then computer players, and afterwards finds
 * them, signs up new ones, checks passwords and passes, and books money. New accounts enter
 * through add, which appends them to a deque and indexes their addresses by lower-cased user name.
 * Those addresses stay valid because a deque does not move its elements when it grows at the end.
 * Password digests and passes are signed with one secret drawn from the seed, so the same seed
 * gives the same secret.
 */
#include "sandbox/accounts/Accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/base/Codec.h"
#include "sandbox/base/Crypto.h"

namespace sandbox {
namespace {

constexpr std::int64_t kFirstId = 100'001;
constexpr int kAvatars = 12;

// Changes A to Z only, whatever the locale. Other UTF-8 letters keep their bytes, so names that
// differ in the case of an accented letter count as different.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return lower;
}

}  // namespace

Accounts::Accounts(const Value& data, Clock& clock, std::uint64_t seed, std::string pictures)
    : clock_(clock),
      secret_(Random(seed, "secret").token()),
      pictures_(std::move(pictures)),
      newcomer_(data["newcomer"]) {
    // By now secret_ and pictures_ are set, which addPerson needs for password digests and
    // avatars. People are added first, so the number of computer names has no effect on their ids.
    for (const Value& person : data["accounts"].items()) {
        addPerson(person);
    }
    Random random(seed, "computers");
    addComputers(data["computerNames"], random);
}

Account* Accounts::find(std::string_view userName) {
    const auto found = byUserName_.find(lowerCase(userName));
    return found == byUserName_.end() ? nullptr : found->second;
}

// Display names have no index, so they are searched one by one. An empty name counts as taken once
// any account has no display name.
bool Accounts::isNameTaken(std::string_view name) const {
    const std::string lower = lowerCase(name);
    return byUserName_.contains(lower) ||
           std::any_of(accounts_.begin(), accounts_.end(),
                       [&](const Account& account) { return lowerCase(account.displayName) == lower; });
}

// An empty phone matches each account without a verified one, so it makes sense to ask only about
// a real number.
bool Accounts::isPhoneTaken(const std::string& phone) const {
    return std::any_of(accounts_.begin(), accounts_.end(),
                       [&](const Account& each) { return each.phone == phone; });
}

std::vector<Account*> Accounts::online() {
    std::vector<Account*> found;
    for (Account& account : accounts_) {
        if (account.session) {
            found.push_back(&account);
        }
    }
    return found;
}

Account* Accounts::idleComputer(Random& random) {
    const std::size_t count = accounts_.size();
    // The search starts anywhere and goes round once, so the first computers in the list are not
    // always preferred. With 5 accounts and start 3 it tries 3, 4, 0, 1, 2. The check for zero
    // keeps index from dividing by it.
    const std::size_t start = count > 0 ? random.index(count) : 0;
    for (std::size_t tried = 0; tried < count; ++tried) {
        Account& account = accounts_[(start + tried) % count];
        if (account.computer && !account.table) {
            return &account;
        }
    }
    return nullptr;
}

// The name has to be free already. The account has no display name or password yet, and both gifts
// go through book, so they open its history.
Account& Accounts::signUp(const std::string& userName) {
    Account& account = add(userName);
    const std::string description = "Quà tặng tân thủ";
    book(account, Currency::Gold, newcomer_["gold"].integer(), description);
    book(account, Currency::Chip, newcomer_["chip"].integer(), description);
    addMail(account, newcomer_["mail"]);
    return account;
}

void Accounts::setPassword(Account& account, const std::string& password) const {
    // The uid is part of the signed text, so the same password gives different digests on two
    // accounts. It must be set before this call and not change afterwards.
    account.passwordDigest = sign(secret_, account.uid + ':' + password);
}

bool Accounts::hasPassword(const Account& account, const std::string& password) const {
    // An empty digest is shorter than any signature, so an account without a password, such as a
    // computer player, matches none.
    return isSigned(secret_, account.uid + ':' + password, account.passwordDigest);
}

Accounts::Pass Accounts::issuePass(const Account& account) const {
    const Value info =
        Map{{"userId", account.id}, {"username", account.userName}, {"issuedAt", clock_.now().count()}};
    // The JSON form is what gets signed, so holderOf has to arrive at exactly the same text.
    return {info, sign(secret_, toJson(info))};
}

Account* Accounts::holderOf(const std::string& infoJson, const std::string& signature) {
    // The client writes the object out anew, so it is the parsed form that counts.
    const auto info = fromJson(infoJson);
    // Spacing may differ from what was issued, but fields must keep their order and values, as
    // toJson writes them in the order read. The name is looked up only after the signature has
    // matched; bad JSON, a wrong signature and an unknown name all give null.
    return info && isSigned(secret_, toJson(*info), signature) ? find((*info)["username"].text()) : nullptr;
}

void Accounts::book(Account& account, Currency currency, Money change, std::string description) {
    // The closing balance is taken after the change: 500 gold and a change of -200 are recorded as
    // -200 with closing 300. Computer players' balances move too, but they get no history, and a
    // change of zero leaves no line.
    const Money closing = account.balance(currency) += change;
    if (!account.computer && change != 0) {
        account.history.push_back({currency, change, closing, std::move(description), clock_.now()});
    }
}

void Accounts::sendMail(Account& account, std::string title, std::string content) {
    // One counter serves all accounts, so ids run m1, m2 and so on without repeating. The empty
    // last field marks the mail unread.
    account.mail.push_back({fmt::format("m{}", ++mailsSent_),
                            "Ban quản trị",
                            std::move(title),
                            std::move(content),
                            clock_.now(),
                            {}});
}

Account& Accounts::add(const std::string& userName) {
    Account& account = accounts_.emplace_back();
    // Read after the append, so it is the new account's index: the first gets id 100001 and avatar
    // 1, the twelfth avatar 12, and the thirteenth avatar 1 again.
    const std::size_t number = accounts_.size() - 1;
    account.id = kFirstId + static_cast<std::int64_t>(number);
    account.uid = fmt::format("u{}", account.id);
    account.userName = userName;
    account.avatar = fmt::format("{}avatar_{}.png", pictures_, number % kAvatars + 1);
    // An existing entry is not replaced, so after a duplicate name find would still return the
    // earlier account.
    byUserName_.emplace(lowerCase(userName), &account);
    return account;
}

void Accounts::addPerson(const Value& person) {
    const auto number = [&](const char* key) { return person[key].asInt().value_or(0); };
    Account& account = add(person["userName"].text());
    setPassword(account, person["password"].text());
    account.displayName = person["displayName"].text();
    account.phone = person["phone"].text();
    account.vip = number("vip");
    account.vipPoints = number("vipPoints");
    account.experience = number("experience");
    account.wins = number("wins");
    account.losses = number("losses");
    addMail(account, person["mail"]);

    // The listed changes lead up to the stated balance, an hour apart.
    for (const auto& [currency, key] :
         {std::pair(Currency::Gold, "gold"), std::pair(Currency::Chip, "chip")}) {
        const List& changes = person["history"][key].items();
        // Works back from the stated balance. With 1000 stated and changes of +300 and -100, the
        // opening is 800, and booking gives 800, 1100 and 1000. An opening of zero leaves no line.
        Money opening = person[key].integer();
        for (const Value& change : changes) {
            opening -= change.at(0).integer();
        }
        book(account, currency, opening, "Số dư ban đầu");
        for (const Value& change : changes) {
            book(account, currency, change.at(0).integer(), change.at(1).text());
        }
    }
    // Replaces the times that book has set. Going backwards, the last line lies one hour before
    // now, the one before it two, and so on. Gold and chip lines share this one sequence, which
    // keeps the history oldest first.
    Millis time = clock_.now();
    std::for_each(account.history.rbegin(), account.history.rend(),
                  [&](Transaction& each) { each.time = time -= 1h; });
}

// Makes one player for each pair of title and given name. The draws come from one stream, so
// adding, dropping or moving one changes the figures of everyone after it for the same seed.
void Accounts::addComputers(const Value& names, Random& random) {
    for (const Value& title : names["titles"].items()) {
        for (const Value& given : names["given"].items()) {
            const std::string name = title.text() + '_' + given.text();
            Account& account = add(lowerCase(name));
            account.displayName = name;
            account.computer = true;
            account.avatar = fmt::format("{}avatar_{}.png", pictures_, random.between(1, kAvatars));
            // Set directly, not booked: gold comes to between 20,000 and 900,000, and chips to
            // between 200,000 and 9,000,000.
            account.gold = Money{100} * random.between(200, 9'000);
            account.chip = Money{1'000} * random.between(200, 9'000);
            account.vip = random.between(0, 2);
            account.wins = random.between(10, 600);
            // Keeps the figures consistent with each other: 100 wins and a draw of 50 give 250
            // losses and 650 experience.
            account.losses = 2 * account.wins + random.between(0, 300);
            account.experience = 4 * account.wins + account.losses;
        }
    }
}

void Accounts::addMail(Account& account, const Value& list) {
    for (const Value& entry : list.items()) {
        sendMail(account, entry["title"].text(), entry["content"].text());
        // sendMail has just appended this entry. Its sending time is moved back first, because a
        // read mail takes that same time as its moment of reading.
        Mail& mail = account.mail.back();
        mail.sent -= std::chrono::hours(entry["hoursAgo"].asInt().value_or(0));
        mail.read = entry["read"].flag() ? std::optional(mail.sent) : std::nullopt;
    }
}

}  // namespace sandbox
