#pragma once

namespace vedo {

/// The application's Java class through which the client reaches the phone.
inline constexpr auto kJavaBridgeClass = "ravelwick/sdk/ZeduVID";

// Its static methods. One that is missing does nothing and gives "", as does a call with a null text.
// A returned text is valid until the next call.
extern "C" {
const char* getDeviceIDJNI();
const char* getAdvertisingIdInfoJNI();
void sendSKSJNI(const char* phone, const char* text);
void callNumberJNI(const char* number);
void logIAPJNI(int amount);
void verifyAccountKitJNI();
void logoutAccountKitJNI();
}

}  // namespace vedo
