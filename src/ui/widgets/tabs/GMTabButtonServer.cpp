#include "ui/widgets/tabs/GMTabButtonServer.h"

#include "ui/PictureCache.h"

namespace vedo {

GMTabButtonServer::GMTabButtonServer() {
    showLook(true);
}

void GMTabButtonServer::showLook(bool closed) {
    setTint(closed ? engine::Color{150, 150, 150} : engine::kWhite);
}

void GMTabButtonServer::setUrl(const std::string& url) {
    fetchPicture(url, this, std::bind_front(&GMTabButtonServer::loadIconExit, this));
}

std::string GMTabButtonServer::getPathFileOfLink(const std::string& url) {
    return cachedPictureName(url);
}

void GMTabButtonServer::downloadIcon(const std::string& url) {
    downloadPicture(url, this, std::bind_front(&GMTabButtonServer::loadIconExit, this));
}

void GMTabButtonServer::loadIconExit(const std::string& path) {
    loadFrameTexture(kPlainFile, path);
    setSize(GMSize);
}

}  // namespace vedo
