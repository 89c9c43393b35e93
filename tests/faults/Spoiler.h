#pragma once

#include <string>

#include "Chance.h"
#include "sandbox/base/Value.h"

namespace vedo::test {

/// Makes hostile values out of honest ones.
class Spoiler {
public:
    explicit Spoiler(std::string_view stream) : chance_(stream) {}

    /// With none, a few or many of its fields and items missing, mistyped, huge, negative or out of order.
    sandbox::Value spoil(const sandbox::Value& honest);
    /// Cut short, or with some bytes changed.
    std::string spoilBytes(std::string bytes);

    Chance& chance() { return chance_; }

private:
    sandbox::Value visit(const sandbox::Value& value, const std::string& key);
    sandbox::Value visitParts(const sandbox::Value& value);
    sandbox::Value replace(const sandbox::Value& value, const std::string& key);
    sandbox::List disorder(sandbox::List items);
    sandbox::Value oddValue();
    sandbox::Value oddNumber();
    std::string oddText();
    sandbox::Value noText();

    Chance chance_;
    /// One value in this many is hit.
    int odds_ = 1;
};

}  // namespace vedo::test
