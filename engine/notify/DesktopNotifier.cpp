/*
 * Sends one notification as a blocking D-Bus call and turns a GLib failure into false with a
 * reason text.
 */
#include "engine/notify/DesktopNotifier.h"

#include <gio/gio.h>

namespace engine {

bool DesktopNotifier::Show(const LocalNotification& n, std::string& why) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        why = error && error->message ? error->message : "no session bus";
        if (error) g_error_free(error);
        return false;
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // With sound off, `soundName` is ignored; with sound on and no name, neither hint is sent.
    if (!n.sound)
        g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));
    else if (!n.soundName.empty())
        g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string(n.soundName.c_str()));
    // "^as" reads up to a null pointer, so this lone null makes an empty action list.
    const gchar* noActions[] = {nullptr};
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    GVariant* args =
        g_variant_new("(susss^asa{sv}i)", kAppName, 0u, "", n.title.c_str(), n.message.c_str(), noActions, &hints, -1);
    // The call consumes the floating `args`, so no path frees it; a reply not of type (u) comes
    // back as an error.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
        "Notify", args, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
    // Released before the reply check, so both outcomes drop our reference to the shared
    // connection.
    g_object_unref(bus);
    if (!reply) {
        why = error && error->message ? error->message : "the notification service did not answer";
        if (error) g_error_free(error);
        return false;
    }
    g_variant_unref(reply);
    return true;
}

}  // namespace engine
