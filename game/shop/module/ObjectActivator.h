// ObjectActivator: shows a card's decorations (a badge, a tick) while the card's item is bought
// and hides them otherwise, following every redraw of the card.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velk::Module::Shop {

class ShopUIElement;

class ObjectActivator : public engine::Component {
public:
    // What the scene's author wires; listens to the card from then on (or from creation).
    void Author(ShopUIElement* element, std::vector<engine::Ref<engine::GameObject>> objects);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ShopUIElement> shopUIElement;
    std::vector<engine::Ref<engine::GameObject>> activatedIsBoughtGOs;

    void Subscribe();
    void OnElementUpdated();

    engine::Ref<ShopUIElement> subscribed_;
    engine::EventToken token_ = 0;
};

}  // namespace Velk::Module::Shop
