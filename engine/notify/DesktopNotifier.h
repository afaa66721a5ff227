// engine::DesktopNotifier: shows a notification through the desktop's notification service
// (libnotify over the session D-Bus). The only place that includes libnotify or GLib.
#pragma once

#include <string>

#include "engine/notify/LocalNotifications.h"

namespace engine {

class DesktopNotifier {
public:
    // False, with the reason in `why`, when there is no session bus or no notification service
    // on it. Blocks until the service has taken the notification.
    static bool Show(const LocalNotification& n, std::string& why);
    // The application name the desktop shows beside each notification.
    static constexpr const char* kAppName = "Tight Lines";
};

}  // namespace engine
