/*
 * Turns the bundle identifier and the link settings into three addresses, each tied to one
 * button's click; they are fixed in Start, so a later change of title or description does not
 * reach the buttons.
 */
#include "game/services/VelkSocialButtons.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/net/Url.h"
#include "game/core/Settings.h"

namespace Velk::Utilites {

using engine::net::Url;

void VelkSocialButtons::Start() {
    // Must come first, as the three getters read it.
    bundle = engine::Application::identifier();
    SetUpButton(privacyButton, GetPrivacyURL());
    SetUpButton(facebookButton, GetFacebookURL());
    SetUpButton(vkButton, GetVkURL());
}

std::string VelkSocialButtons::GetPrivacyURL() const {
    const auto& links = Settings::current().online.links;
    // A shorter identifier skips the table and ends in the warning; in the table, the first row
    // with an equal prefix wins.
    if (bundle.size() >= OnlineSettings::Links::kPrivacyPrefix) {
        const std::string prefix = bundle.substr(0, OnlineSettings::Links::kPrivacyPrefix);
        for (const auto& row : links.privacyAccounts)
            if (row.prefix == prefix) return row.value;
    }
    engine::Debug::LogWarning("Harrowfen.Utilites.VelkSocialButtons: Unknown account");
    return {};
}

std::string VelkSocialButtons::GetFacebookURL() const {
    const auto& links = Settings::current().online.links;
    return links.facebookShare + "?u=" + Url::EncodeQueryValue(links.storeAppPage + bundle);
}

std::string VelkSocialButtons::GetVkURL() const {
    const auto& links = Settings::current().online.links;
    std::string url = links.vkShare + "?" + "url=" + Url::EncodeQueryValue(links.storeAppPage + bundle);
    if (!title.empty()) url += "&title=" + Url::EncodeQueryValue(title);
    if (!description.empty()) url += "&description=" + Url::EncodeQueryValue(description);
    return url;
}

void VelkSocialButtons::SetUpButton(engine::Button* button, const std::string& url) {
    if (!button) return;
    // The lambda keeps its own copy of the address, since the referenced string may be gone by the
    // time of a click.
    button->onClick.AddListener([url] { engine::Application::OpenURL(url); });
}

}  // namespace Velk::Utilites
