/*
 * Copies the stored record into a package notification, turning its delay and repeat interval into
 * seconds; the three-argument send writes to that record first, so its texts and delay remain for
 * a later send without arguments.
 */
#include "game/services/Velk_Notifications.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/notify/LocalNotifications.h"
#include "game/core/StaticInstance.h"

void Velk_Notifications::Awake() {
    // Each reload of the menu scene brings another scheduler; the first one stays.
    StaticInstance::KeepFirstForTheRun(instance, this);
}

// Works in 64 bits, as 25000 days is 2,160,000,000 seconds, more than a 32-bit int holds.
std::int64_t Velk_Notifications::Seconds(std::int64_t count, TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Minutes:
            return count * 60;
        case TimeUnit::Hours:
            return count * 3600;
        case TimeUnit::Days:
            return count * 86400;
        case TimeUnit::Seconds:
            break;
    }
    return count;
}

void Velk_Notifications::SendNotification(const std::string& title, const std::string& message, int delay) {
    notification.title = title;
    notification.message = message;
    notification.delay = delay;
    SendNotification();
}

void Velk_Notifications::SendNotification() {
    engine::LocalNotification n;
    n.id = notification.id;
    n.title = notification.title;
    n.message = notification.message;
    n.due = engine::WallClock::Now() + std::chrono::seconds(Seconds(notification.delay, notification.delayUnit));
    // An interval of zero or less becomes 0, while 2 with Hours gives 7200.
    n.repeatSeconds =
        notification.repeatInterval > 0 ? Seconds(notification.repeatInterval, notification.repeatUnit) : 0;
    n.sound = notification.sound;
    n.soundName = notification.soundName;
    engine::LocalNotifications::Schedule(n);
}
