#pragma once

#include <string>
#include <string_view>

#include "common/GMCommon.h"
#include "common/Query.h"
#include "net/Fields.h"

namespace vedo {

class GMBaseScene;

/// How long the wallet's toasts stay.
inline constexpr float kWalletToastSeconds = 2;

Query paymentQuery(std::string_view command);

/// Sends `query` in the player's name. A window passes its scene as `keptAlive`, and so outlives the
/// request too.
void askAsPlayer(const Query& query, engine::Node* keptAlive, GMCommon::WebCallback onAnswer);

/// Takes the spinner off the running scene, which need not be the one that asked, and returns that
/// scene; null when none is running.
GMBaseScene* endWaiting();

/// What the service has to tell the player. A refusal without a reason gets a general one.
std::string messageOf(const Fields& answer);

}  // namespace vedo
