// PoppupController: holds the scene's message window for the controllers that show messages.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/Poppup.h"

class PoppupController : public engine::Component {
public:
    engine::Ref<Poppup> poppup;
};
