// The main of every test program. Where the tests need a process each, because the services they use are
// singletons, a run that selects more than one test says how to run them and stops before the first,
// rather than fail in ways that have nothing to do with the code under test.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

/// The program, found through the kernel so that the advice holds whatever the working folder.
fs::path program(const char* invoked) {
    std::error_code error;
    fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(invoked) : path;
}

class OneTestAProcess : public testing::EmptyTestEventListener {
public:
    explicit OneTestAProcess(fs::path program) : program_(std::move(program)) {}

private:
    // The filter has been applied by now; listing the tests never gets here.
    void OnTestProgramStart(const testing::UnitTest& unit) override {
        if (unit.test_to_run_count() <= 1) {
            return;
        }
        // Programs are build/<preset>/bin/test-<label>, and each test carries its program's label.
        const std::string name = program_.filename().string();
        const std::string label = name.substr(name.find('-') + 1);
        std::fprintf(stderr,
                     "%s runs one test to a process, and %d were selected: run them with "
                     "ctest --test-dir %s -L '^%s$' (or -R and a pattern for some), or one with %s "
                     "--gtest_filter=Suite.Name\n",
                     name.c_str(), unit.test_to_run_count(), program_.parent_path().parent_path().c_str(),
                     label.c_str(), program_.c_str());
        std::exit(EXIT_FAILURE);
    }

    fs::path program_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (VEDO_A_PROCESS_EACH) {
        // GoogleTest takes ownership.
        testing::UnitTest::GetInstance()->listeners().Append(
            std::make_unique<OneTestAProcess>(program(argv[0])).release());
    }
    return RUN_ALL_TESTS();
}
