#pragma once

#include <cstdio>

#include "support/TempHome.h"

namespace engine::test {

/// A real, unlocked keyring on a session bus of its own, kept inside a temporary home.
class TempKeyring {
public:
    explicit TempKeyring(TempHome& home);
    ~TempKeyring();
    TempKeyring(const TempKeyring&) = delete;
    TempKeyring& operator=(const TempKeyring&) = delete;

private:
    /// The bus lives until this pipe closes, so it also ends with a test that crashes.
    std::FILE* session_ = nullptr;
};

}  // namespace engine::test
