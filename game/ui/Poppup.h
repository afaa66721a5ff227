// Poppup: the message window every text message of the game goes through. This first version
// writes the message into its label when it has one; showing and auto-hiding come later.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Poppup : public engine::Component {
public:
    engine::Ref<engine::Text> messageText;

    void Show(const std::string& text) {
        if (messageText) messageText->setText(text);
    }
};
