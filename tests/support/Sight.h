#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a player can make out on a scene.

namespace vedo::test {

/// `root` and the nodes below it that are not hidden, back to front.
std::vector<engine::Node*> visibleBelow(const engine::Node& root);

/// Empty for a node that shows none.
std::string textOf(const engine::Node& node);
std::string pictureOf(const engine::Node& node);

/// A point at which a finger meets `node`, and nothing that lies in front of it.
std::optional<engine::Vec2> reach(engine::Node& scene, const engine::Node& node);

/// Moves the lists around `node` so that it is in their middle.
void scrollTo(const engine::Node& node);

/// A line for each visible node that has a name, a picture or a text.
std::string describe(const engine::Node& scene);

}  // namespace vedo::test
