/*
 * Hands the loaded online settings to the engine's static network hooks, with the time source last
 * because its empty-server case leaves the function early.
 */
#include "game/services/OnlineServices.h"

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/net/NetworkTime.h"
#include "engine/net/SntpClient.h"
#include "engine/net/StoreWebPage.h"
#include "game/core/Settings.h"

void OnlineServices::Connect() {
    const OnlineSettings& online = Settings::current().online;
    engine::net::HttpClient::Install();
    engine::net::StoreWebPage::Set(online.links.storeAppPage, online.links.storeSearchPage);
    if (online.networkTime.server.empty()) {
        engine::net::NetworkTime::Set(nullptr);
        return;
    }
    // The port is narrowed to 16 bits, so the setting must lie within 0 to 65535.
    engine::net::NetworkTime::Set(std::make_shared<engine::net::SntpClient>(
        engine::net::SntpClient::Options{online.networkTime.server, static_cast<std::uint16_t>(online.networkTime.port),
                                         online.networkTime.timeoutSeconds}));
}
