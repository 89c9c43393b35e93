#pragma once

#include <string>

#include "ui/widgets/tabs/Tab.h"

namespace vedo {

/// A tab whose icon comes from a URL, and is greyed while the tab is closed.
class GMTabButtonServer : public Tab {
public:
    GMTabButtonServer();

    /// What the icon is stretched to.
    engine::Size getGMSize() const { return GMSize; }
    void setGMSize(engine::Size size) { GMSize = size; }

    /// Shows the stored icon, downloading it first if need be.
    void setUrl(const std::string& url);
    static std::string getPathFileOfLink(const std::string& url);
    void downloadIcon(const std::string& url);
    void loadIconExit(const std::string& path);

protected:
    void showLook(bool closed) final;

private:
    engine::Size GMSize;
};

}  // namespace vedo
