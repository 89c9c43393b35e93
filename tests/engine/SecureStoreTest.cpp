/*
 * Tests the secret store with a temporary keyring, with none, and with a bus that accepts a
 * connection but stays silent. Answers arrive through a callback, so read() waits with settle()
 * before returning, while the silent case uses shutdown() to end the wait.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "ServiceTest.h"
#include "engine/io/Files.h"
#include "engine/io/SecureStore.h"
#include "support/TempKeyring.h"

namespace engine::test {
namespace {

class SecureStoreTest : public ServiceTest {
protected:
    static std::string read(const std::string& key) {
        // Tells a callback that never ran from one that answered with an empty secret, which is
        // the answer for an unknown key.
        std::string result = "no answer";
        secureStore::read(key, [&result](const std::string& secret) { result = secret; });
        settle();
        return result;
    }
};

TEST_F(SecureStoreTest, ARealKeyringRemembersAndForgetsWithNothingInTheClear) {
    const TempKeyring keyring(home);
    EXPECT_EQ(read("password"), "");

    secureStore::write("password", "first");
    secureStore::write("password", "mật khẩu 123");
    EXPECT_EQ(read("password"), "mật khẩu 123");
    secureStore::shutdown();
    // Reading again after shutdown() shows that the secret comes from the keyring and that the
    // store starts up anew when needed.
    EXPECT_EQ(read("password"), "mật khẩu 123");
    EXPECT_EQ(read("other"), "");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.root())) {
        if (entry.is_regular_file()) {
            EXPECT_THAT(files::read(entry.path()).value_or(""), testing::Not(testing::HasSubstr("khẩu")))
                << entry;
        }
    }

    secureStore::write("password", "");
    EXPECT_EQ(read("password"), "");
    EXPECT_EQ(complaints, "");
}

TEST_F(SecureStoreTest, WithoutAKeyringNothingIsRememberedAndTheLogSaysWhy) {
    secureStore::write("password", "hunter2");
    EXPECT_EQ(read("password"), "");
    EXPECT_THAT(complaints, testing::HasSubstr("no session bus"));
}

TEST_F(SecureStoreTest, ABusThatNeverAnswersHoldsUpNeitherTheCallerNorTheExit) {
    sockaddr_un address{AF_UNIX, {}};
    const std::string path = home.root() / "mute";
    // copy() adds no terminating NUL; the zeroed structure and the byte held back supply it.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int bus = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(bus, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(bus, 1), 0);
    home.setVariable("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);

    secureStore::read("password", [](const std::string&) { FAIL(); });
    // Blocks until the store has connected, so shutdown() is sure to meet a request that is
    // already waiting for the bus.
    const int client = ::accept(bus, nullptr, nullptr);
    secureStore::shutdown();
    // Would run an answer that had been posted in spite of the shutdown, and so trip the FAIL()
    // above.
    runPostedTasks();
    EXPECT_EQ(secureStore::pendingCount(), 0);
    ::close(client);
    ::close(bus);
}

}  // namespace
}  // namespace engine::test
