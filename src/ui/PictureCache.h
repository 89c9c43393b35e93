#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

// Pictures of the web service, downloaded once and kept as PNG files in the writable folder.

namespace vedo {

using PictureReady = std::function<void(const std::string& path)>;

/// "/ruby.png" for a URL that ends in "/ruby.jpg". URLs that end alike share the file.
std::string cachedPictureName(const std::string& url);

/// Downloads and stores the picture, keeping `owner` alive meanwhile. A failure calls nothing.
void downloadPicture(const std::string& url, engine::Object* owner, PictureReady onReady);

/// Calls back at once when the picture is stored already, and downloads it otherwise.
void fetchPicture(const std::string& url, engine::Object* owner, PictureReady onReady);

}  // namespace vedo
