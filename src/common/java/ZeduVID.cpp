/*
 * Wraps the static methods of one Java class in C functions. They pass the method's name and JNI
 * signature to `call`, which goes through the installed bridge.
 */
#include "common/java/ZeduVID.h"

#include "engine/platform/Plugins.h"

namespace vedo {
namespace {

const char* call(const char* method, const char* signature,
                 const std::vector<engine::JavaArgument>& arguments = {}) {
    // Static, so that the returned pointer outlives the function. Calls that return nothing
    // overwrite it too, so copy a text before using any other function here.
    static std::string result;
    result = engine::plugins::java().callStatic({kJavaBridgeClass, method, signature}, arguments);
    return result.c_str();
}

}  // namespace

const char* getDeviceIDJNI() {
    return call("getDeviceID", "()Ljava/lang/String;");
}

const char* getAdvertisingIdInfoJNI() {
    return call("getAdvertisingIdInfo", "()Ljava/lang/String;");
}

void sendSKSJNI(const char* phone, const char* text) {
    if (phone && text) {
        call("sendSMS", "(Ljava/lang/String;Ljava/lang/String;)V", {phone, text});
    }
}

void callNumberJNI(const char* number) {
    if (number) {
        call("callNumber", "(Ljava/lang/String;)V", {number});
    }
}

void logIAPJNI(int amount) {
    call("logPurchase", "(I)V", {amount});
}

void verifyAccountKitJNI() {
    call("verifyAccountKit", "()V");
}

void logoutAccountKitJNI() {
    call("logoutAccountKit", "()V");
}

}  // namespace vedo
