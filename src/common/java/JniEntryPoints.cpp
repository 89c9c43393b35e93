// What a Java host sees of libvedo.so. It calls the natives on the engine's main thread.

#include <jni.h>

#include <memory>

#include "common/Constants.h"
#include "common/GMEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Settings.h"
#include "engine/platform/Plugins.h"

namespace vedo {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
// The top six bits tell which half of a surrogate pair a unit is; the lower ten carry a part of
// the letter.
constexpr char32_t kSurrogateMask = 0xFC00;
constexpr char32_t kFirstPairedLetter = 0x10000;
constexpr char32_t kReplacementLetter = 0xFFFD;

// Texts cross as UTF-16, because what JNI calls UTF-8 writes emoji and NUL in a way of its own.
jstring toJava(JNIEnv& env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t letter : engine::utf8::decode(text)) {
        if (letter < kFirstPairedLetter) {
            units.push_back(static_cast<jchar>(letter));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and the lower
            // ten, 0x200, give 0xDE00. The second line may mask the letter itself, because 0x10000
            // has none of the lower ten bits set.
            units.push_back(static_cast<jchar>(kHighSurrogate + ((letter - kFirstPairedLetter) >> 10U)));
            units.push_back(static_cast<jchar>(kLowSurrogate + (letter & 0x3FFU)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

// A null reference gives "", so the natives below need no check of their own.
std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) {
        return {};
    }
    std::vector<jchar> units(static_cast<std::size_t>(env.GetStringLength(text)));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string letters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t kind = units[i] & kSurrogateMask;
        if (kind == kHighSurrogate && i + 1 < units.size() &&
            (units[i + 1] & kSurrogateMask) == kLowSurrogate) {
            // The reverse of `toJava`: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra step of `i` then passes over the second half.
            letters += static_cast<char32_t>(kFirstPairedLetter + ((units[i] - kHighSurrogate) << 10U) +
                                             (units[i + 1] - kLowSurrogate));
            ++i;
        } else {
            // Half a pair on its own is no letter and has no valid UTF-8 form, so U+FFFD takes its
            // place.
            letters +=
                kind == kHighSurrogate || kind == kLowSurrogate ? kReplacementLetter : char32_t{units[i]};
        }
    }
    return engine::utf8::encode(letters);
}

/// The bridge to the virtual machine that loaded the library.
class JniBridge final : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM& machine) : machine_(machine) {}

    std::string callStatic(const engine::JavaMethod& method,
                           const std::vector<engine::JavaArgument>& arguments) override {
        void* attached = nullptr;
        // A `JNIEnv` belongs to one thread, so it is asked for in each call and not kept. The
        // machine can be kept, as it is the same for all threads.
        if (machine_.GetEnv(&attached, JNI_VERSION_1_6) != JNI_OK) {
            engine::log::error("Java method {} was called from a thread that Java does not know",
                               method.name);
            return {};
        }
        JNIEnv& env = *static_cast<JNIEnv*>(attached);
        std::string result;
        // The frame takes every local reference of the call with it.
        if (env.PushLocalFrame(static_cast<jint>(arguments.size() + 2)) == JNI_OK) {
            // The frame has room for the class, the returned object and at most one string per
            // argument. The result is a copy in a `std::string`, so it outlives the frame.
            result = invoke(env, method, arguments);
            env.PopLocalFrame(nullptr);
        }
        // A missing class or method, or a Java method that throws, leaves an exception pending.
        // Left there, it would make the next JNI calls illegal, so it is dropped here and the
        // caller just gets "".
        env.ExceptionClear();
        return result;
    }

private:
    static std::string invoke(JNIEnv& env, const engine::JavaMethod& method,
                              const std::vector<engine::JavaArgument>& arguments) {
        jclass owner = env.FindClass(method.className.c_str());
        // A failed `FindClass` gives null, which must not be passed on to `GetStaticMethodID`.
        jmethodID id =
            owner ? env.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str()) : nullptr;
        if (!id) {
            return {};
        }
        std::vector<jvalue> values;
        for (const auto& argument : arguments) {
            const auto* text = std::get_if<std::string>(&argument);
            values.push_back(text ? jvalue{.l = toJava(env, *text)}
                                  : jvalue{.i = std::get<std::int32_t>(argument)});
            // Making the string can fail for lack of memory. The method must not be called with
            // that exception pending.
            if (env.ExceptionCheck()) {
                return {};
            }
        }
        // What follows the ")" is the return type, so "(I)V" returns nothing. Anything else is
        // called as returning an object and read as a string; a method that returns a number does
        // not fit here.
        if (method.signature.ends_with('V')) {
            env.CallStaticVoidMethodA(owner, id, values.data());
            return {};
        }
        jobject returned = env.CallStaticObjectMethodA(owner, id, values.data());
        // After an exception the returned reference means nothing, so it is not read.
        return env.ExceptionCheck() ? std::string() : fromJava(env, static_cast<jstring>(returned));
    }

    JavaVM& machine_;
};

void store(const char* key, const std::string& value) {
    engine::settings::setString(key, value);
    engine::settings::flush();
}

}  // namespace

extern "C" {

// The virtual machine calls this while it loads the library, so the bridge is in place before Java
// calls a native. The returned version is the one that `callStatic` asks `GetEnv` for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::plugins::install(std::make_unique<JniBridge>(*machine));
    return JNI_VERSION_1_6;
}

// Java finds a native by its symbol, made of package, class and method: here
// `nativeOnGetPartnerIDComplete` of `ravelwick.sdk.ZeduVID`. A rename on one side only breaks the
// link.
JNIEXPORT void JNICALL Java_ravelwick_sdk_ZeduVID_nativeOnGetPartnerIDComplete(JNIEnv* env, jclass /*owner*/,
                                                                               jstring id) {
    store(kGamePartnerId, fromJava(*env, id));
}

JNIEXPORT void JNICALL Java_ravelwick_sdk_ZeduVID_nativeOnGetDeeplinkComplete(JNIEnv* env, jclass /*owner*/,
                                                                              jstring link) {
    store(kGameDeeplink, fromJava(*env, link));
}

JNIEXPORT void JNICALL Java_ravelwick_sdk_ZeduVID_nativeOnGetTokenAcountKitComplete(JNIEnv* env,
                                                                                    jclass /*owner*/,
                                                                                    jstring code) {
    GMEngine::getInstance().nativeVerifyAccountKit(fromJava(*env, code));
}

}  // extern "C"

}  // namespace vedo
