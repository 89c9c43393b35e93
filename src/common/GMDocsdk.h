#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/Singleton.h"
#include "engine/web/Downloader.h"

namespace vedo {

/// Knows whether the extension pack is present, which decides between the full mode (gold,
/// tournaments, jackpot, top-up and cash-out) and the basic one (chips and the plain store).
class GMDocsdk : public Singleton<GMDocsdk> {
public:
    /// Gets two empty texts when the download failed.
    using ResultCallback = std::function<void(const std::string& fileName, const std::string& path)>;
    using ProgressCallback = std::function<void(std::uint64_t received, std::uint64_t total)>;

    GMDocsdk();

    bool getGameDataSuccess() const { return gameDataSuccess; }
    void setGameDataSuccess(bool present) { gameDataSuccess = present; }

    /// What the store's pack of `amount` buys, such as "5 Quan" or "16.500 Xu".
    std::string getDecsIAP(int amount) const;

    /// Fetches `url` to the writable folder + `folder` + `fileName`, unless that file exists.
    void downloadFile(const std::string& url, const std::string& folder, const std::string& fileName);
    void setResultCallback(ResultCallback callback) { onResult_ = std::move(callback); }
    void setProgressCallback(ProgressCallback callback) { onProgress_ = std::move(callback); }

private:
    void onDownloaded(const engine::Download& download) const;
    void onDownloadFailed(const engine::Download& download, const engine::DownloadError& error) const;
    void onDownloadProgress(const engine::Download& download, std::uint64_t received,
                            std::uint64_t total) const;

    ResultCallback onResult_;
    ProgressCallback onProgress_;
    engine::Downloader downloader_;
    bool gameDataSuccess = false;
};

/// Whether the extension pack is present.
inline bool isFullMode() {
    return GMDocsdk::getInstance().getGameDataSuccess();
}

}  // namespace vedo
