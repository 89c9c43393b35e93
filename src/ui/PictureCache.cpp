/*
 * Maps a picture's URL to a PNG path in the writable folder, and downloads the picture when no
 * such file exists.
 */
#include "ui/PictureCache.h"

#include "common/GMCommon.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/web/Http.h"

namespace vedo {
namespace {

std::string cachedPicturePath(const std::string& url) {
    return engine::files::writableFolder() + cachedPictureName(url);
}

}  // namespace

std::string cachedPictureName(const std::string& url) {
    auto separator = url.rfind('/');
    if (separator == std::string::npos) {
        separator = url.rfind('\\');
    }
    // Keeps the separator in front, as in "/ruby.jpg"; a URL without one ends up as just ".png".
    std::string name = separator == std::string::npos ? "" : url.substr(separator);
    // A NUL would end the path early, and so name one of the game's own files.
    std::erase(name, '\0');
    // The old extension goes because pictures are saved as PNG whatever their source format.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        GMCommon::replaceString(name, extension, "");
    }
    return name + ".png";
}

void downloadPicture(const std::string& url, engine::Object* owner, PictureReady onReady) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return;
    }
    // The path is worked out now, and the held reference lasts as long as this callback.
    engine::http::get(url, [held = engine::Ref(owner), path = cachedPicturePath(url),
                            onReady = std::move(onReady)](const engine::http::Response& response) {
        const auto image = response.succeeded ? engine::Image::decode(response.body) : std::nullopt;
        // Reports the path only once the file is written.
        if (image && image->savePng(path)) {
            onReady(path);
        }
    });
}

void fetchPicture(const std::string& url, engine::Object* owner, PictureReady onReady) {
    if (url.empty()) {
        return;
    }
    if (const std::string path = cachedPicturePath(url); engine::files::exists(path)) {
        // Runs before fetchPicture returns, so callers must be ready for it by then.
        onReady(path);
    } else {
        downloadPicture(url, owner, std::move(onReady));
    }
}

}  // namespace vedo
