#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct UpdateEvent {
    enum class Kind {
        // Each of these ends the update.
        NoLocalManifest,
        ManifestUnreachable,
        ManifestCorrupt,
        UpToDate,
        Finished,
        /// Some files are still missing; ResourceUpdater::retryFailed tries them again.
        Failed,
        // These come on the way.
        NewVersion,
        Progress,
        FileUpdated,
        FileFailed,
        /// An archive arrived but cannot be unpacked; it counts as a failed file.
        UnpackFailed,
    };

    Kind kind = Kind::Progress;
    std::string fileId{};
    std::string message{};
    /// Of the whole update, 0 to 100.
    float percent = 0;
};

/// Brings a folder up to date with the pack that a remote manifest describes. Files are checked against
/// their hashes and gathered beside the folder, which is exchanged only once the new pack is whole.
/// Events come on the main thread in later frames. Destroying the updater, which the listener may do,
/// abandons the update and ends the events.
class ResourceUpdater {
public:
    using Listener = std::function<void(const UpdateEvent&)>;

    /// The file ids in the progress events of the two files that describe the pack.
    static constexpr std::string_view kVersionFileId = "version.manifest";
    static constexpr std::string_view kManifestFileId = "project.manifest";

    /// `localManifest` is found through the search folders and says where the pack is served.
    ResourceUpdater(const std::string& localManifest, const std::string& folder);
    ~ResourceUpdater();
    ResourceUpdater(const ResourceUpdater&) = delete;
    ResourceUpdater& operator=(const ResourceUpdater&) = delete;

    bool hasLocalManifest() const;
    void setListener(Listener listener);

    /// Does nothing while an update runs.
    void start();
    /// After a Failed event: fetches the files that failed once more.
    void retryFailed();

    /// Updaters that are at work.
    static int pendingCount();

private:
    class Update;
    std::shared_ptr<Update> update_;
};

}  // namespace engine
