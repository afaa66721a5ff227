// engine::DesktopNotifier: shows a notification through the desktop's notification service
// (org.freedesktop.Notifications over the session D-Bus, through GLib's D-Bus client). The only
// place that includes GLib.
#pragma once

#include <string>

#include "engine/notify/LocalNotifications.h"

namespace engine {

class DesktopNotifier {
public:
    // False, with the reason in `why`, when there is no session bus, no notification service on
    // it, or it has not taken the notification within kCallTimeoutMs. Blocks until then: call it
    // off the main thread. Safe on any thread.
    static bool Show(const LocalNotification& n, std::string& why);
    // The application name the desktop shows beside each notification.
    static constexpr const char* kAppName = "Tight Lines";
    static constexpr int kCallTimeoutMs = 3000;
};

}  // namespace engine
