#include "engine/web/ResourceUpdater.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Worker.h"
#include "engine/web/Downloader.h"
#include "engine/web/Http.h"
#include "engine/web/Manifest.h"
#include "engine/web/PackFolder.h"

namespace engine {
namespace {

using Kind = UpdateEvent::Kind;

int updatesAtWork = 0;

std::optional<Manifest> loadManifest(const std::string& file) {
    const auto text = files::read(file);
    auto manifest = text ? Manifest::parse(*text) : std::nullopt;
    if (text && !manifest) {
        log::error("Not a manifest: {}", file);
    }
    return manifest;
}

}  // namespace

/// The steps of an update, in the order they run. Each is called back through `step`, which keeps the
/// update alive meanwhile; so a listener that destroys the updater only has to be silenced.
class ResourceUpdater::Update : public std::enable_shared_from_this<Update> {
public:
    Update(const std::string& localManifest, const std::string& folder)
        : local_(loadManifest(localManifest)), folder_(folder) {}

    bool hasLocalManifest() const { return local_.has_value(); }
    void setListener(Listener listener) { listener_ = std::move(listener); }

    void abandon() {
        abandoned_ = true;
        setWorking(false);
    }

    void start() {
        if (working_) {
            return;
        }
        setWorking(true);
        missing_.clear();
        received_.clear();
        remote_.reset();
        worker_.run([folder = folder_] { return folder.intactVersion(); }, step(&Update::askVersion));
    }

    void retryFailed() {
        if (!working_ && remote_) {
            setWorking(true);
            postToMainThread(step(&Update::fetchMissing));
        }
    }

private:
    template <typename... Arguments>
    std::function<void(Arguments...)> step(void (Update::*next)(Arguments...)) {
        return [weak = weak_from_this(), next](Arguments... arguments) {
            if (const auto self = weak.lock()) {
                (*self.*next)(arguments...);
            }
        };
    }

    void askVersion(const std::string& installedVersion) {
        if (!local_) {
            end(Kind::NoLocalManifest);
            return;
        }
        currentVersion_ = installedVersion.empty() ? local_->version : installedVersion;
        http::get(local_->versionUrl, step(&Update::readVersion));
    }

    /// The version file only saves fetching the manifest, so the update goes on without it.
    void readVersion(const http::Response& response) {
        const auto remote = response.succeeded ? Manifest::parse(response.body) : std::nullopt;
        if (remote) {
            emit(Kind::Progress, kVersionFileId);
        }
        if (remote && remote->version == currentVersion_) {
            end(Kind::UpToDate, currentVersion_);
        } else if (!abandoned_) {
            http::get(local_->manifestUrl, step(&Update::readManifest));
        }
    }

    void readManifest(const http::Response& response) {
        if (!response.succeeded) {
            log::error("Cannot fetch the remote manifest: {}", response.error);
            end(Kind::ManifestUnreachable, response.error);
            return;
        }
        emit(Kind::Progress, kManifestFileId);
        auto remote = Manifest::parse(response.body);
        if (!remote) {
            log::error("The remote manifest is corrupt or unsafe");
            end(Kind::ManifestCorrupt);
        } else if (remote->version == currentVersion_) {
            end(Kind::UpToDate, currentVersion_);
        } else {
            remote_ = std::move(remote);
            remoteText_ = response.body;
            emit(Kind::NewVersion, {}, remote_->version);
            worker_.run([folder = folder_, manifest = *remote_] { return folder.beginDraft(manifest); },
                        step(&Update::planDownloads));
        }
    }

    void planDownloads(const std::set<std::string>& missing) {
        missing_ = missing;
        totalBytes_ = 0;
        for (const std::string& name : missing_) {
            totalBytes_ += remote_->files.at(name).size;
        }
        downloader_.emplace(Downloader::Options{},
                            Downloader::Handlers{step(&Update::checkFile), step(&Update::loseFile),
                                                 step(&Update::countBytes)});
        fetchMissing();
    }

    void fetchMissing() {
        underWay_ = missing_.size();
        for (const std::string& name : missing_) {
            downloader_->start(
                {remote_->urlOf(name), folder_.downloadPath(name), name, remote_->files.at(name).size});
        }
        concludeIfSettled();
    }

    void countBytes(const Download& download, std::uint64_t received, std::uint64_t /*total*/) {
        received_[download.id] = std::min(received, download.maxBytes);
        emit(Kind::Progress, download.id);
    }

    void checkFile(const Download& download) {
        using Checked = std::pair<std::string, PackFolder::Verdict>;
        worker_.run(
            [folder = folder_, name = download.id, file = remote_->files.at(download.id)] {
                return Checked{name, folder.accept(name, file)};
            },
            step(&Update::judgeFile));
        countBytes(download, download.maxBytes, download.maxBytes);
    }

    void judgeFile(const std::pair<std::string, PackFolder::Verdict>& checked) {
        const auto& [name, verdict] = checked;
        switch (verdict) {
            case PackFolder::Verdict::Accepted:
                missing_.erase(name);
                settleFile(Kind::FileUpdated, name, {});
                break;
            case PackFolder::Verdict::WrongHash:
                settleFile(Kind::FileFailed, name, "its hash differs from the manifest's");
                break;
            case PackFolder::Verdict::Unwritable:
                settleFile(Kind::FileFailed, name, "it cannot be saved");
                break;
            case PackFolder::Verdict::BadArchive:
                settleFile(Kind::UnpackFailed, name, fmt::format("Cannot unpack {}", name));
                break;
        }
    }

    void loseFile(const Download& download, const DownloadError& error) {
        settleFile(Kind::FileFailed, download.id, error.message);
    }

    void settleFile(Kind kind, const std::string& name, const std::string& message) {
        if (kind != Kind::FileUpdated) {
            log::error("Cannot update {}: {}", name, message);
            received_.erase(name);
        }
        --underWay_;
        emit(kind, name, message);
        concludeIfSettled();
    }

    void concludeIfSettled() {
        if (underWay_ > 0 || abandoned_) {
            return;
        }
        if (!missing_.empty()) {
            end(Kind::Failed,
                fmt::format("{} of {} files are missing", missing_.size(), remote_->files.size()));
            return;
        }
        worker_.run([folder = folder_, text = remoteText_] { return folder.install(text); },
                    step(&Update::finish));
    }

    void finish(bool installed) {
        if (!installed) {
            end(Kind::Failed, "the pack cannot be installed");
            return;
        }
        const std::string version = remote_->version;
        remote_.reset();
        end(Kind::Finished, version);
    }

    void end(Kind kind, const std::string& message = {}) {
        setWorking(false);
        emit(kind, {}, message);
    }

    void emit(Kind kind, std::string_view fileId, const std::string& message = {}) {
        // A copy, because the listener may replace itself.
        if (const Listener listener = abandoned_ ? nullptr : listener_) {
            listener({kind, std::string(fileId), message, kind == Kind::Finished ? 100 : percent()});
        }
    }

    float percent() const {
        double received = 0;
        for (const auto& [name, bytes] : received_) {
            received += static_cast<double>(bytes);
        }
        return totalBytes_ > 0 ? static_cast<float>(100 * received / static_cast<double>(totalBytes_)) : 0;
    }

    void setWorking(bool working) {
        updatesAtWork += static_cast<int>(working) - static_cast<int>(working_);
        working_ = working;
    }

    const std::optional<Manifest> local_;
    const PackFolder folder_;
    Listener listener_;
    bool working_ = false;
    bool abandoned_ = false;

    std::string currentVersion_;
    /// The version on its way in, for as long as a retry makes sense.
    std::optional<Manifest> remote_;
    std::string remoteText_;
    std::set<std::string> missing_;
    std::size_t underWay_ = 0;
    std::map<std::string, std::uint64_t> received_;
    std::uint64_t totalBytes_ = 0;

    Worker worker_;
    std::optional<Downloader> downloader_;
};

ResourceUpdater::ResourceUpdater(const std::string& localManifest, const std::string& folder)
    : update_(std::make_shared<Update>(localManifest, folder)) {}

ResourceUpdater::~ResourceUpdater() {
    update_->abandon();
}

bool ResourceUpdater::hasLocalManifest() const {
    return update_->hasLocalManifest();
}

void ResourceUpdater::setListener(Listener listener) {
    update_->setListener(std::move(listener));
}

void ResourceUpdater::start() {
    update_->start();
}

void ResourceUpdater::retryFailed() {
    update_->retryFailed();
}

int ResourceUpdater::pendingCount() {
    return updatesAtWork;
}

}  // namespace engine
