#pragma once

#include <deque>
#include <map>

#include "sandbox/accounts/Account.h"
#include "sandbox/base/Random.h"

namespace sandbox {

/// Everyone the web service and the game servers know, and their money.
class Accounts {
public:
    /// `pictures` is the URL that the avatars' file names are appended to.
    Accounts(const Value& data, Clock& clock, std::uint64_t seed, std::string pictures);

    /// User and display names are matched regardless of case.
    Account* find(std::string_view userName);
    bool isNameTaken(std::string_view name) const;
    bool isPhoneTaken(const std::string& phone) const;
    std::deque<Account>& all() { return accounts_; }
    std::vector<Account*> online();
    /// A computer player who is at no table.
    Account* idleComputer(Random& random);

    /// With the newcomer's gift and mail.
    Account& signUp(const std::string& userName);
    void setPassword(Account& account, const std::string& password) const;
    bool hasPassword(const Account& account, const std::string& password) const;

    /// What the web login hands out, and the game login shows again.
    struct Pass {
        Value info;
        std::string signature;
    };
    Pass issuePass(const Account& account) const;
    Account* holderOf(const std::string& infoJson, const std::string& signature);

    /// Changes a balance and writes the line of a person's history.
    void book(Account& account, Currency currency, Money change, std::string description);
    void sendMail(Account& account, std::string title, std::string content);

private:
    Account& add(const std::string& userName);
    void addPerson(const Value& person);
    void addComputers(const Value& names, Random& random);
    void addMail(Account& account, const Value& list);

    Clock& clock_;
    const std::string secret_, pictures_;
    const Value newcomer_;
    std::deque<Account> accounts_;
    std::map<std::string, Account*> byUserName_;
    int mailsSent_ = 0;
};

}  // namespace sandbox
