#include "game/services/Velk_Notifications.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void Velk_Notifications::Awake() {
    if (!instance) {
        instance = this;
        engine::Object::DontDestroyOnLoad(gameObject());
    } else if (instance.get() != this) {
        // Each reload of the menu scene brings another scheduler; the first one stays.
        engine::Object::Destroy(gameObject());
    }
}

void Velk_Notifications::SendNotification(const std::string& title, const std::string& message, int delay) {
    notification.title = title;
    notification.message = message;
    notification.delay = delay;
    SendNotification();
}

void Velk_Notifications::SendNotification() {
    // Nothing is kept of what was scheduled and nothing is cancelled: scheduling is the device's.
    ++sent_;
    engine::Debug::Log("notification in " + std::to_string(notification.delay) + ": " + notification.title + " / " +
                       notification.message);
}
