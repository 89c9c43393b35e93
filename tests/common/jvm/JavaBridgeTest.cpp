#include <jni.h>

#include <array>

#include "../WebTest.h"
#include "common/GMEngine.h"
#include "common/java/ZeduVID.h"
#include "engine/io/Settings.h"

namespace vedo::test {
namespace {

/// A real virtual machine in this process, whose bridge class loads libvedo.so as an application would.
class JavaBridge : public WebTest {
protected:
    void SetUp() override {
        std::string classPath = "-Djava.class.path=" VEDO_CLASS_PATH;
        std::string library = "-Dvedo.library=" VEDO_LIBRARY;
        std::string checked = "-Xcheck:jni";
        std::array<JavaVMOption, 3> options{
            {{classPath.data(), nullptr}, {library.data(), nullptr}, {checked.data(), nullptr}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

        engine::settings::setString(kGamePartnerId, "earlier");
        jclass bridge = env->FindClass(kJavaBridgeClass);
        ASSERT_TRUE(bridge);
        env->CallStaticVoidMethod(bridge, env->GetStaticMethodID(bridge, "start", "()V"));
        ASSERT_FALSE(env->ExceptionCheck());
    }

    GMEngine& phone = GMEngine::getInstance();
};

TEST_F(JavaBridge, CallsReachJavaAndSurviveMissingOrThrowingMethods) {
    phone.openNum("1900");
    EXPECT_EQ(phone.getAdvertisingIdInfo(), "");
    sendSKSJNI(nullptr, "no number");
    phone.sendSKS("9029", "ù 🀄");
    logIAPJNI(55);
    phone.logoutAccountKit();
    EXPECT_EQ(phone.getDeviceID(), "sms 9029 ù 🀄 3;purchase 55;logout;");
}

TEST_F(JavaBridge, TheNativesReachTheClient) {
    EXPECT_EQ(engine::settings::getString(kGamePartnerId), "");
    EXPECT_EQ(engine::settings::getString(kGameDeeplink), "vedo://chắn/🀄");

    serverConfig().iapService = url("/iap");
    phone.verifyAccountKit();
    EXPECT_THAT(requests(), testing::ElementsAre("GET /iap?command=activePhone&otp=code%201"));
}

}  // namespace
}  // namespace vedo::test
