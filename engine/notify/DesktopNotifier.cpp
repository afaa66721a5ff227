/*
 * Turns a LocalNotification into a libnotify one, starting the library on first use, and reports
 * failure as text.
 */
#include "engine/notify/DesktopNotifier.h"

#include <libnotify/notify.h>

namespace engine {

bool DesktopNotifier::Show(const LocalNotification& n, std::string& why) {
    if (!notify_is_initted() && !notify_init(kAppName)) {
        why = "the notification library could not start";
        return false;
    }
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), n.message.c_str(), nullptr);
    // Silence wins over a named sound. The hint takes over the new variant, so it is not released
    // here.
    if (!n.sound)
        notify_notification_set_hint(shown, "suppress-sound", g_variant_new_boolean(TRUE));
    else if (!n.soundName.empty())
        notify_notification_set_hint(shown, "sound-name", g_variant_new_string(n.soundName.c_str()));
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error);
    // The message must be copied before the error is freed.
    if (!ok) why = error && error->message ? error->message : "the notification service did not answer";
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
    return ok;
}

}  // namespace engine
