/*
 * Copies the service's answer into the config and returns what concerns the pack. A config field
 * whose value is missing or of another type keeps its old value, so defaults or earlier answers
 * stay in force.
 */
#include "entry/loading/Configuration.h"

#include "common/GMCommon.h"
#include "entry/JsonView.h"

namespace vedo {
namespace {

// A given list replaces the old one entirely, even when it is empty or has no usable entry. The
// defaults "" and 0 make an entry without host or port fail the check; a missing id is accepted as
// 0.
void readServers(const std::vector<JsonView>& entries, GMServerConfig& config) {
    config.servers.clear();
    for (const JsonView& entry : entries) {
        GMServerConfigData server{.host = entry["host"].text().value_or(""),
                                  .tcpPort = entry["tcpPort"].integer().value_or(0),
                                  .id = entry["id"].integer().value_or(0)};
        if (!server.host.empty() && server.tcpPort > 0) {
            config.servers.push_back(std::move(server));
        }
    }
}

void readSettings(const JsonView& settings, GMServerConfig& config) {
    assignIfPresent(config.ob, settings["ob"].flag());
    assignIfPresent(config.fanpage, settings["fanpage"].text());
    assignIfPresent(config.hotline, settings["hotline"].text());
    if (const auto servers = settings["servers"].elements()) {
        readServers(*servers, config);
    }
    const JsonView services = settings["services"];
    assignIfPresent(config.iapService, services["iap"].text());
    assignIfPresent(config.idService, services["id"].text());
    assignIfPresent(config.saService, services["sa"].text());
    assignIfPresent(config.caService, services["ca"].text());
}

// "0#1,1,0" turns gift codes off and sets the tabs to "1,1,0". Text that does not split into
// exactly two pieces turns gift codes on and gives the default tabs.
void readPaymentSwitches(const std::string& pt, GMServerConfig& config) {
    const auto pieces = GMCommon::splitString(pt, "#");
    const bool hasSwitches = pieces.size() == 2;
    config.giftCodeEnabled = !hasSwitches || GMCommon::strToInt(pieces[0]) > 0;
    config.topupTabs = hasSwitches ? pieces[1] : "1,0,1";
}

}  // namespace

PackOffer readConfiguration(const std::string& body, GMServerConfig& config) {
    const auto answer = JsonView::parse(body);
    // Nothing has been written yet, so a failed answer leaves the config untouched.
    if (!answer || !answer->succeeded()) {
        return {};
    }
    const JsonView data = (*answer)["data"];
    PackOffer offer;
    assignIfPresent(config.locate, data["locate"].text());
    if (const JsonView settings = data["config"]; settings.isObject()) {
        offer.useDeeplink = settings["useDeeplink"].flag().value_or(true);
        readSettings(settings, config);
    }

    const JsonView version = data["version"];
    if (const auto force = version["forceUpdate"].integer()) {
        config.forceUpdate = *force > 0;
    }
    assignIfPresent(config.updateUrl, version["url"].text());
    offer.pt = version["pt"].text();
    if (offer.pt) {
        readPaymentSwitches(*offer.pt, config);
    }
    return offer;
}

}  // namespace vedo
