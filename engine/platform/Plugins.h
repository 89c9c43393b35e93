#pragma once

#include <memory>

#include "engine/platform/FacebookPlugin.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PurchasePlugin.h"
#include "engine/platform/PushPlugin.h"

/// The phone's services, which the host program installs before it launches the client. One that is not
/// installed acts as on a phone without it: no Java method exists, logins fail, nothing is for sale and
/// no notification comes. Main thread only.
namespace engine::plugins {

JavaBridge& java();
FacebookPlugin& facebook();
PurchasePlugin& purchases();
PushPlugin& push();

/// A null pointer of the same type uninstalls.
void install(std::unique_ptr<JavaBridge> bridge);
void install(std::unique_ptr<FacebookPlugin> plugin);
void install(std::unique_ptr<PurchasePlugin> plugin);
void install(std::unique_ptr<PushPlugin> plugin);

}  // namespace engine::plugins
