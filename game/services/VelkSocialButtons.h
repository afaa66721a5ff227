// Velk::Utilites::VelkSocialButtons: the privacy-policy button and the two share buttons, whose
// addresses are built once, at the first frame, from the running game's bundle identifier and
// the publisher's settings (the privacy account table, the share endpoints, the store's web page).
// Free texts that go into a share address are percent-encoded, so a title with a space or an '&'
// cannot break it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Velk::Utilites {

class VelkSocialButtons : public engine::Behaviour {
public:
    std::string title;        // optional, for the VK share page
    std::string description;  // optional, for the VK share page
    engine::Ref<engine::Button> facebookButton;
    engine::Ref<engine::Button> vkButton;
    engine::Ref<engine::Button> privacyButton;

    // The privacy policy of the account the bundle identifier's first 10 characters name; empty,
    // with a warning in the log, when no account matches.
    std::string GetPrivacyURL() const;
    std::string GetFacebookURL() const;
    std::string GetVkURL() const;
    // Makes `button` open `url` when clicked.
    void SetUpButton(engine::Button* button, const std::string& url);

    void Start() override;

private:
    std::string bundle;  // taken at the first frame
};

}  // namespace Velk::Utilites
