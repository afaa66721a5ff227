// Velk_Notifications: the local-notification scheduler, alive for the whole run. The first copy
// created keeps `instance` and survives scene loads; later copies remove their object. Sending
// fills the one notification record and hands it to the local-notification package
// (engine::LocalNotifications), which keeps it past the end of the program and shows it on the
// desktop when it falls due. A send replaces the one still pending from the same record.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Velk_Notifications : public engine::Component {
public:
    enum class TimeUnit { Seconds, Minutes, Hours, Days };

    // What is sent; the presentation settings are the scene's, title, message and delay are
    // written by each send.
    struct Notification {
        // The package keeps one pending notification per id, as a phone keeps one per
        // notification id: a second send of this record moves the first instead of adding one.
        std::string id = "notification";
        std::string title;
        std::string message;
        int delay = 0;  // from now, in delayUnit
        TimeUnit delayUnit = TimeUnit::Seconds;
        int repeatInterval = 0;  // 0: fires once
        TimeUnit repeatUnit = TimeUnit::Days;
        bool sound = true;
        std::string soundName;
        bool vibrate = true;  // a desktop has nothing to shake; kept for a phone's package
    };

    static inline engine::Ref<Velk_Notifications> instance;

    Notification notification;

    // Overwrites the record's title, message and delay, then sends it.
    void SendNotification(const std::string& title, const std::string& message, int delay);
    // Sends the record as it stands.
    void SendNotification();

    // Seconds in `count` of `unit`.
    static std::int64_t Seconds(std::int64_t count, TimeUnit unit);

    void Awake() override;
};
