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

/// Makes the game that starts in this home use that web service.
void pointAt(const std::string& webHost, const engine::test::TempHome& home);

/// The folder of the preset that this program was built in.
std::filesystem::path buildFolder();

}  // namespace vedo::test
