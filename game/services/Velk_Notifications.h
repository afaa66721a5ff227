// Velk_Notifications: the local-notification scheduler, alive for the whole run. The first copy
// created keeps `instance` and survives scene loads; later copies remove their object. Sending
// fills the one notification record and hands it to the device; until a device backend exists a
// send is only written to the debug log.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Velk_Notifications : public engine::Component {
public:
    enum class TimeUnit { Seconds, Minutes, Hours, Days };

    // What is sent; the presentation settings are the scene's, title, message and delay are
    // written by each send.
    struct Notification {
        std::string title;
        std::string message;
        int delay = 0;  // from now, in delayUnit
        TimeUnit delayUnit = TimeUnit::Seconds;
        int repeatInterval = 0;  // 0: fires once
        TimeUnit repeatUnit = TimeUnit::Days;
        bool sound = true;
        std::string soundName;
        bool vibrate = true;
    };

    static inline engine::Ref<Velk_Notifications> instance;

    Notification notification;

    // Overwrites the record's title, message and delay, then sends it.
    void SendNotification(const std::string& title, const std::string& message, int delay);
    // Sends the record as it stands.
    void SendNotification();

    // Sends so far (the record's last state is what went out).
    int sentCount() const { return sent_; }

    void Awake() override;

private:
    int sent_ = 0;
};
