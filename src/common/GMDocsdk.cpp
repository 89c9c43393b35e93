#include "common/GMDocsdk.h"

#include <fmt/format.h>

#include "common/GMCommon.h"
#include "common/Query.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace vedo {
namespace {

constexpr int kAmountPerGold = 11;
constexpr std::int64_t kChipsPerAmount = 300;

}  // namespace

GMDocsdk::GMDocsdk()
    : downloader_({.maxParallel = 6, .timeout = std::chrono::seconds(10), .temporarySuffix = ".tmp"},
                  {.onFinished = std::bind_front(&GMDocsdk::onDownloaded, this),
                   .onFailed = std::bind_front(&GMDocsdk::onDownloadFailed, this),
                   .onProgress = std::bind_front(&GMDocsdk::onDownloadProgress, this)}) {}

std::string GMDocsdk::getDecsIAP(int amount) const {
    const std::int64_t bought = gameDataSuccess ? amount / kAmountPerGold : amount * kChipsPerAmount;
    return fmt::format("{} {}", GMCommon::addDot(bought), currencyName(gameDataSuccess));
}

void GMDocsdk::downloadFile(const std::string& url, const std::string& folder, const std::string& fileName) {
    const engine::Download download{
        .url = url, .path = engine::files::writableFolder() + folder + fileName, .id = fileName};
    if (!engine::files::staysInFolder(folder + fileName)) {
        onDownloadFailed(
            download, {.kind = engine::DownloadError::Kind::File, .message = "the name leaves the folder"});
    } else if (engine::files::exists(download.path)) {
        onDownloaded(download);
    } else {
        downloader_.start(download);
    }
}

void GMDocsdk::onDownloaded(const engine::Download& download) const {
    if (onResult_) {
        onResult_(download.id, download.path);
    }
}

void GMDocsdk::onDownloadFailed(const engine::Download& download, const engine::DownloadError& error) const {
    engine::log::warn(
        "Failed to download : {}, identifier({}) error code({}), internal error code({}) desc({})",
        redactUrl(download.url), download.id, static_cast<int>(error.kind), error.detail, error.message);
    onDownloaded({});
}

void GMDocsdk::onDownloadProgress(const engine::Download& /*download*/, std::uint64_t received,
                                  std::uint64_t total) const {
    if (onProgress_) {
        onProgress_(received, total);
    }
}

}  // namespace vedo
