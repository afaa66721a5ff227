/*
 * Keeps one listener on the card's redraw event and copies the item's bought state to the wired
 * objects when it fires. Author and Awake may run in either order, since both go through
 * Subscribe, which ignores a repeat.
 */
#include "game/shop/module/ObjectActivator.h"

#include "engine/core/Debug.h"
#include "game/shop/module/ShopItem.h"
#include "game/shop/module/ShopUIElement.h"

namespace Velk::Module::Shop {

void ObjectActivator::Author(ShopUIElement* element, std::vector<engine::Ref<engine::GameObject>> objects) {
    shopUIElement = element;
    activatedIsBoughtGOs = std::move(objects);
    Subscribe();
}

void ObjectActivator::Awake() {
    Subscribe();
}

void ObjectActivator::OnDestroy() {
    // The card may outlive this object, so its event must not keep a handler that points here.
    if (subscribed_ && token_) subscribed_->OnUpdateData.Remove(token_);
    token_ = 0;
}

void ObjectActivator::Subscribe() {
    // For the same card a second Add would run the handler twice per redraw.
    if (subscribed_ == shopUIElement) return;
    if (subscribed_ && token_) subscribed_->OnUpdateData.Remove(token_);
    subscribed_ = shopUIElement;
    token_ = shopUIElement ? shopUIElement->OnUpdateData.Add(this, &ObjectActivator::OnElementUpdated) : 0;
}

void ObjectActivator::OnElementUpdated() {
    ShopItem* it = shopUIElement ? shopUIElement->GetShopItem() : nullptr;
    // A card with no item leaves the objects as they were.
    if (!it) return;
    engine::Debug::Log("ObjectActivator: " + it->GetName());
    const bool bought = it->isBought();
    for (const auto& go : activatedIsBoughtGOs)
        if (go) go->SetActive(bought);
}

}  // namespace Velk::Module::Shop
