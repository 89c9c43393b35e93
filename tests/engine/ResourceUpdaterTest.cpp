/*
 * Runs the resource updater against a local server that publishes packs made up in memory, then
 * compares the installed files, the events and the requested names. publish() puts a version and
 * its files on the server, update() runs a fresh updater to its end, and pack() reads back what is
 * installed. The server's handler shares its maps and lists with the test under a mutex. Installed
 * packs stay on disk between updates within a test, so the order of the steps matters.
 */
#include <fmt/format.h>
#include <openssl/sha.h>
#include <zip.h>

#include <mutex>

#include "ServiceTest.h"
#include "engine/io/Files.h"
#include "engine/web/Archive.h"
#include "engine/web/ResourceUpdater.h"
#include "support/WebServer.h"

namespace engine::test {
namespace {

using Kind = UpdateEvent::Kind;
using Files = std::map<std::string, std::string>;
using testing::Contains;
using testing::ElementsAre;

// Gives two upper-case hex digits per byte of the SHA-256 digest, 64 in all; a byte of 10 becomes
// "0A".
std::string hashOf(const std::string& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

class ResourceUpdaterTest : public ServiceTest {
protected:
    ResourceUpdaterTest() {
        server_.routes.Get("/pack/(.*)",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               // Runs on a server thread, so it needs the lock that serve() and
                               // takeRequests() also take. A name is recorded even if it is not
                               // served, and then answered with 404.
                               const std::lock_guard lock(mutex_);
                               const std::string name = request.matches[1];
                               requested_.push_back(name);
                               response.status = served_.contains(name) ? 200 : 404;
                               response.body = served_.contains(name) ? served_[name] : "";
                           });
        server_.start();
        home.provide("local.manifest", manifest("0", {}));
    }

    // Lists each file with its hash and size, and marks it as compressed if its name ends in
    // ".zip". Names go into the JSON unescaped, so they must not contain quotes or backslashes.
    // Doubled braces in the format strings come out as single ones.
    std::string manifest(const std::string& version, const Files& contents) const {
        std::vector<std::string> assets;
        for (const auto& [name, bytes] : contents) {
            assets.push_back(fmt::format(R"("{}": {{"sha256": "{}", "size": {}, "compressed": {}}})", name,
                                         hashOf(bytes), bytes.size(), name.ends_with(".zip")));
        }
        return fmt::format(
            R"({{"version": "{0}", "packageUrl": "{1}", "remoteManifestUrl": "{1}project.manifest",
                                "remoteVersionUrl": "{1}version.manifest", "assets": {{{2}}}}})",
            version, server_.url("/pack/"), fmt::join(assets, ","));
    }

    void serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(mutex_);
        served_[name] = bytes;
    }

    // The version manifest lists no assets; only the project manifest does. Files from an earlier
    // publish() stay on the server, so takeRequests() is what tells whether an update fetched
    // something needlessly.
    void publish(const std::string& version, const Files& contents) {
        serve("version.manifest", manifest(version, {}));
        serve("project.manifest", manifest(version, contents));
        for (const auto& [name, bytes] : contents) {
            serve(name, bytes);
        }
    }

    // Empties the list as it returns it, so the next call reports just the requests made since.
    std::vector<std::string> takeRequests() {
        const std::lock_guard lock(mutex_);
        return std::exchange(requested_, {});
    }

    std::string zipOf(const Files& contents) const {
        const std::string path = home.root() / "made.zip";
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : contents) {
            // libzip does not copy these bytes and reads them in zip_close(), so contents must
            // stay alive until then.
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(zip);
        return files::read(path).value();
    }

    void makeUpdater() {
        // Replaces any earlier updater, so the new one knows just what is on disk, as after a
        // restart of the program.
        updater.emplace("local.manifest", dataPath("Pack"));
        updater->setListener([this](const UpdateEvent& event) {
            if (event.kind == Kind::Progress) {
                // Progress is kept apart because its number of events is not fixed. It piles up
                // over several updates, whereas outcome() empties the other events.
                progress.emplace_back(event.fileId, event.percent);
            } else {
                events_.push_back(event.kind);
            }
        });
    }

    /// The events up to the end, without those of progress.
    std::vector<Kind> outcome() {
        settle();
        return std::exchange(events_, {});
    }

    std::vector<Kind> update() {
        makeUpdater();
        updater->start();
        return outcome();
    }

    Files pack() const {
        Files contents;
        std::error_code error;
        // With the error code a missing folder gives an empty map instead of an exception.
        // Manifests are skipped below, leaving only the pack's own files.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataPath("Pack"), error)) {
            if (entry.is_regular_file() && entry.path().extension() != ".manifest") {
                contents[entry.path().lexically_relative(dataPath("Pack"))] =
                    files::read(entry.path()).value();
            }
        }
        return contents;
    }

    std::optional<ResourceUpdater> updater;
    std::vector<std::pair<std::string, float>> progress;

private:
    std::vector<Kind> events_;
    std::mutex mutex_;
    Files served_;
    std::vector<std::string> requested_;
    // Declared last so that it is destroyed first, before the mutex, map and list that its handler
    // uses.
    WebServer server_;
};

TEST_F(ResourceUpdaterTest, InstallsAPackThenFetchesOnlyWhatChangedOrBroke) {
    // The names and contents cover what easily goes wrong: a file of 200,000 bytes, a path with an
    // accent, a space and a "#" that must be escaped in a URL, and an empty file.
    const Files first{{"data.png", std::string(200'000, 'p')}, {"chữ/a b#.txt", "one"}, {"empty", ""}};
    publish("one", first);
    EXPECT_THAT(update(), ElementsAre(Kind::NewVersion, Kind::FileUpdated, Kind::FileUpdated,
                                      Kind::FileUpdated, Kind::Finished));
    EXPECT_EQ(pack(), first);
    EXPECT_EQ(progress.at(0).first, ResourceUpdater::kVersionFileId);
    EXPECT_EQ(progress.at(1).first, ResourceUpdater::kManifestFileId);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end(),
                               [](auto& a, auto& b) { return a.second < b.second; }));
    EXPECT_EQ(progress.back().second, 100);

    takeRequests();
    EXPECT_THAT(update(), ElementsAre(Kind::UpToDate));
    EXPECT_THAT(takeRequests(), ElementsAre("version.manifest"));

    const Files second{{"data.png", first.at("data.png")}, {"new", "two"}};
    // "another" sorts before "one", so any different version counts as new, not just a higher one.
    // The unchanged data.png is not fetched again, and files missing from the new manifest are
    // removed.
    publish("another", second);
    EXPECT_EQ(update().back(), Kind::Finished);
    EXPECT_THAT(takeRequests(), ElementsAre("version.manifest", "project.manifest", "new"));
    EXPECT_EQ(pack(), second);

    // The version is unchanged and "rot" is as long as "two", so neither version nor size gives
    // the damage away.
    ASSERT_TRUE(files::write(dataPath("Pack/new"), "rot"));
    EXPECT_EQ(update().back(), Kind::Finished);
    EXPECT_EQ(pack(), second);
    // Only the pack's folder is left, so no working folder remains beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.dataFolder()), {}), 1);
}

TEST_F(ResourceUpdaterTest, AFailedOrAbandonedUpdateLeavesThePreviousPackWhole) {
    const Files old{{"a", "old a"}, {"b", "old b"}};
    const Files fresh{{"a", "new a"}, {"b", "new b"}};
    publish("1", old);
    update();
    publish("2", fresh);

    makeUpdater();
    updater->setListener([this](const UpdateEvent& event) {
        if (event.kind == Kind::FileUpdated) {
            // Destroys the updater from inside its own listener after the first new file, when the
            // update is half done.
            updater.reset();
        }
    });
    updater->start();
    settle();
    EXPECT_EQ(pack(), old);

    // The manifest still holds the hash of "new b", and "bad b" has the same length, so the hash
    // is what rejects it.
    serve("b", "bad b");
    const auto events = update();
    EXPECT_THAT(events, Contains(Kind::FileFailed));
    EXPECT_EQ(events.back(), Kind::Failed);
    EXPECT_EQ(pack(), old);

    serve("b", "new b");
    takeRequests();
    updater->retryFailed();
    EXPECT_THAT(outcome(), ElementsAre(Kind::FileUpdated, Kind::Finished));
    // The file a was already fetched in the failed run and is kept, so a retry asks for b alone.
    EXPECT_THAT(takeRequests(), ElementsAre("b"));
    EXPECT_EQ(pack(), fresh);
}

TEST_F(ResourceUpdaterTest, UnpacksArchivesButNoneThatIsCorruptOrReachesOut) {
    publish("1", {{"art/all.zip", zipOf({{"a", "1"}, {"deep/b", "2"}})}});
    EXPECT_EQ(update().back(), Kind::Finished);
    // Entries land in the archive's own folder, art, and the archive itself does not stay in the
    // pack. Its absence must not make the next update fetch it again.
    const Files unpacked{{"art/a", "1"}, {"art/deep/b", "2"}};
    EXPECT_EQ(pack(), unpacked);
    EXPECT_THAT(update(), ElementsAre(Kind::UpToDate));

    // Junk that is no archive, a path climbing out of the pack and an absolute path. Version 2 is
    // new each time because a failed update leaves version 1 installed.
    for (const auto& archive :
         {std::string("junk"), zipOf({{"../../escaped", "x"}}), zipOf({{dataPath("escaped"), "x"}})}) {
        publish("2", {{"all.zip", archive}});
        EXPECT_THAT(update(), ElementsAre(Kind::NewVersion, Kind::UnpackFailed, Kind::Failed));
        EXPECT_FALSE(files::exists(dataPath("escaped")));
        EXPECT_EQ(pack(), unpacked);
    }

    const std::string bomb = zipOf({{"a", std::string(600, 'x')}, {"b", std::string(600, 'x')}});
    // Each entry of 600 bytes is under the limit of 1000, but together they make 1200, so the
    // limit has to apply to the sum.
    EXPECT_FALSE(unpackZip(bomb, 1000, [](const auto&, auto) { return true; }));
}

TEST_F(ResourceUpdaterTest, ReportsEachKindOfBadManifest) {
    EXPECT_THAT(update(), ElementsAre(Kind::ManifestUnreachable));

    // Only the project manifest is served here, so the updater goes on to it although the version
    // manifest answers 404. The million brackets test deep nesting; the rest lack a version or a
    // hash, or name a path outside the pack.
    for (const auto& text : {std::string("<html>"), std::string(1'000'000, '['), manifest("", {}),
                             manifest("1", {{"../escaped", "x"}}), manifest("1", {{"/tmp/escaped", "x"}}),
                             std::string(R"({"version": "1", "assets": {"unhashed": {"size": 1}}})")}) {
        serve("project.manifest", text);
        EXPECT_THAT(update(), ElementsAre(Kind::ManifestCorrupt)) << text.substr(0, 300);
    }

    home.provide("local.manifest", "junk");
    EXPECT_THAT(update(), ElementsAre(Kind::NoLocalManifest));
    EXPECT_FALSE(updater->hasLocalManifest());
}

}  // namespace
}  // namespace engine::test
