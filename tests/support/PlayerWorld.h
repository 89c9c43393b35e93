#pragma once

#include <filesystem>
#include <optional>

#include "engine/stage/Stage.h"
#include "support/Audit.h"
#include "support/Player.h"
#include "support/TempHome.h"
#include "support/TempKeyring.h"

namespace vedo::test {

/// What a player owns, in the order in which it must come to life.
struct Player::World {
    std::shared_ptr<engine::test::TempHome> home;
    std::optional<engine::test::TempKeyring> keyring;
    Audit audit;
    std::optional<sandbox::Sandbox> sandbox;
    std::optional<engine::Stage> stage;
    double elapsed = 0;
};

/// The folder of the preset that this program was built in.
std::filesystem::path buildFolder();

}  // namespace vedo::test
