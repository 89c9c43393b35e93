/*
 * Answers the web commands for mail, news, rankings and account history. The news is prepared
 * once, on construction, while the rest is read from the accounts at each call. Commands about
 * mail and history work on the caller's own account, so a login must have set it. Lists that can
 * grow long are cut by pageOf after they have been put together.
 */
#include "sandbox/web/Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t kRanked = 20;

// Searches only the caller's own mailbox, so another account's id finds nothing. The result is
// end() when there is no match, which must be checked before use.
std::vector<Mail>::iterator mailNamedBy(const Call& call) {
    std::vector<Mail>& mail = call.caller->mail;
    return std::find_if(mail.begin(), mail.end(), [&](const Mail& each) { return each.id == call["id"]; });
}

Value noSuchMail() {
    return failure(Status::Invalid, "Thư này không còn nữa.");
}

/// What "skip" and "limit" ask for.
List pageOf(const List& items, const Call& call) {
    // Any numbers are brought into range: of 5 items, a skip of 3 and a limit of 10 give the last
    // 2, and a negative skip counts as 0. A missing or unreadable limit is 0 too and gives an
    // empty page.
    const auto size = static_cast<std::int64_t>(items.size());
    const std::int64_t skip = std::clamp<std::int64_t>(call.number("skip"), 0, size);
    const std::int64_t limit = std::clamp<std::int64_t>(call.number("limit"), 0, size - skip);
    return List(items.begin() + skip, items.begin() + skip + limit);
}

}  // namespace

// Dates the news backwards from the start, one day apart, so the first item in the data is the
// newest. The ids count from n1 in the same order.
Content::Content(const Value& data, const Clock& clock, Accounts& accounts)
    : clock_(clock), accounts_(accounts) {
    Millis published = clock.now();
    for (const Value& item : data["news"].items()) {
        published -= 24h;
        Map fields = item.fields();
        append(
            fields,
            {{"id", fmt::format("n{}", news_.size() + 1)}, {"type", 2}, {"createdTime", published.count()}});
        news_.emplace_back(std::move(fields));
    }
}

Value Content::fetchInbox(const Call& call) {
    const Account& account = *call.caller;
    List items;
    // From the back of the mailbox, so that what was added last comes first. Unread mail has a
    // "readTime" of 0.
    for (auto mail = account.mail.rbegin(); mail != account.mail.rend(); ++mail) {
        items.emplace_back(Map{{"id", mail->id},
                               {"sender", mail->sender},
                               {"receiver", account.name()},
                               {"title", mail->title},
                               {"content", mail->content},
                               {"sendTime", mail->sent.count()},
                               {"read", mail->read.has_value()},
                               {"readTime", mail->read.value_or(0ms).count()}});
    }
    return success(Map{{"unread", account.unreadMail()}, {"items", items}});
}

Value Content::readMessage(const Call& call) {
    const auto mail = mailNamedBy(call);
    if (mail == call.caller->mail.end()) {
        return noSuchMail();
    }
    // Keeps the time of the first reading when a message is opened again.
    mail->read = mail->read.value_or(clock_.now());
    return success();
}

Value Content::deleteMessage(const Call& call) {
    const auto mail = mailNamedBy(call);
    if (mail == call.caller->mail.end()) {
        return noSuchMail();
    }
    call.caller->mail.erase(mail);
    return success();
}

Value Content::news(const Call& call) {
    return success(Map{{"items", pageOf(news_, call)}});
}

Value Content::ranking(const Call&) {
    return success(Map{{"gold", richest(Currency::Gold)}, {"chip", richest(Currency::Chip)}});
}

Value Content::history(const Call& call) {
    // Refuses other names here, so that below whatever is not gold can only be chip.
    if (call["assetName"] != "gold" && call["assetName"] != "chip") {
        return failure(Status::Invalid, "Loại tiền không hợp lệ.");
    }
    const Currency currency = call["assetName"] == "gold" ? Currency::Gold : Currency::Chip;
    const std::vector<Transaction>& history = call.caller->history;
    List items;
    for (auto line = history.rbegin(); line != history.rend(); ++line) {
        if (line->currency == currency) {
            // Whole seconds, unlike the milliseconds of mail and news: 1,500 ms becomes 1.
            items.emplace_back(Map{{"createdTime", line->time / 1s},
                                   {"description", line->description},
                                   {"exchangeValue", line->change},
                                   {"closingValue", line->closing}});
        }
    }
    // The count covers all lines in this currency, not just the page, so a client can tell how
    // much there is to fetch.
    return success(Map{{"count", items.size()}, {"items", pageOf(items, call)}});
}

// Accounts without a display name are left out, as that is the name shown. Those with equal
// balances keep the order in which the accounts are stored.
Map Content::richest(Currency currency) const {
    std::vector<Account*> ranked;
    for (Account& account : accounts_.all()) {
        if (!account.displayName.empty()) {
            ranked.push_back(&account);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](Account* a, Account* b) { return a->balance(currency) > b->balance(currency); });
    // The minimum matters: with fewer than 20 accounts, a plain resize to 20 would add null
    // pointers, which the loop below would follow.
    ranked.resize(std::min(ranked.size(), kRanked));
    List items;
    for (Account* account : ranked) {
        items.emplace_back(Map{{"username", account->displayName}, {"value", account->balance(currency)}});
    }
    return {{"items", items}};
}

}  // namespace sandbox
