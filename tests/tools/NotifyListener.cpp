// notify_listener: a stand-in desktop notification service for tests. It takes the name
// org.freedesktop.Notifications on the session bus, then runs the command after "--", appends a
// line "app|summary|body" to RECORD for each notification it is sent, and exits with the
// command's exit code once the command ends. Run it inside `dbus-run-session` so the bus is a
// private one:  dbus-run-session -- notify_listener RECORD [--hang-ms N] -- COMMAND [ARGS...]
// With --hang-ms it stands for a service that has stopped: each Notify holds the whole service
// for N ms, then fails, and nothing is recorded.
#include <gio/gio.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Parsed once in main; onBus registers the first interface of the result. GDBus checks each
// incoming call against these signatures, so onMethod can fetch Notify's arguments by index and
// type without checks of its own. Reordering the arguments here means changing the indexes there.
constexpr const char* kIntrospection = R"(<node>
  <interface name='org.freedesktop.Notifications'>
    <method name='GetCapabilities'><arg type='as' direction='out'/></method>
    <method name='Notify'>
      <arg type='s' name='app_name' direction='in'/>
      <arg type='u' name='replaces_id' direction='in'/>
      <arg type='s' name='app_icon' direction='in'/>
      <arg type='s' name='summary' direction='in'/>
      <arg type='s' name='body' direction='in'/>
      <arg type='as' name='actions' direction='in'/>
      <arg type='a{sv}' name='hints' direction='in'/>
      <arg type='i' name='expire_timeout' direction='in'/>
      <arg type='u' name='id' direction='out'/>
    </method>
    <method name='CloseNotification'><arg type='u' name='id' direction='in'/></method>
    <method name='GetServerInformation'>
      <arg type='s' name='name' direction='out'/>
      <arg type='s' name='vendor' direction='out'/>
      <arg type='s' name='version' direction='out'/>
      <arg type='s' name='spec_version' direction='out'/>
    </method>
    <signal name='NotificationClosed'><arg type='u' name='id'/><arg type='u' name='reason'/></signal>
    <signal name='ActionInvoked'><arg type='u' name='id'/><arg type='s' name='action_key'/></signal>
  </interface>
</node>)";

// One instance lives on main's stack and is the user data of every callback. The callbacks all run
// from the main loop on main's thread, so the fields need no lock.
struct Listener {
    std::string record;
    // Borrowed pointers into argv, closed by a null entry because g_spawn_async finds the end of
    // the list that way.
    std::vector<char*> command;
    GMainLoop* loop = nullptr;
    GDBusNodeInfo* node = nullptr;
    // Raised before use, so the first id is 1; 0 has to stay free, as a replaces_id of 0 means "a
    // new notification".
    guint32 lastId = 0;
    // Remains 1 when the loop is stopped without a more exact code, as when onBus cannot register
    // the object.
    int exitCode = 1;
    int hangMs = 0;
};

// One line per notification; a newline or '|' inside a text would break the line apart.
std::string flat(const char* s) {
    std::string out;
    // A null pointer gives an empty string. "a|b", a newline and "c" come out as "a/b c".
    for (const char* p = s; p && *p; ++p) out += (*p == '\n' ? ' ' : *p == '|' ? '/' : *p);
    return out;
}

// Picks the answer by method name. Each branch replies exactly once, since the reply gives up
// ownership of the call and a caller without one would wait until its timeout.
void onMethod(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* params,
              GDBusMethodInvocation* call, gpointer data) {
    auto* l = static_cast<Listener*>(data);
    const std::string name = method;
    if (name == "Notify" && l->hangMs > 0) {
        // Sleeping here blocks the main loop, so other calls and the child watch wait as well. The
        // cast comes before the multiplication to widen it: 1500 ms becomes 1500000 microseconds.
        g_usleep(static_cast<gulong>(l->hangMs) * 1000);
        g_dbus_method_invocation_return_dbus_error(call, "org.freedesktop.DBus.Error.NoReply", "the service hung");
    } else if (name == "Notify") {
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        // "&s" lends a pointer into params instead of copying, so the strings are not freed and
        // must not be kept beyond this call.
        g_variant_get_child(params, 0, "&s", &app);
        g_variant_get_child(params, 1, "u", &replaces);
        g_variant_get_child(params, 2, "&s", &icon);
        g_variant_get_child(params, 3, "&s", &summary);
        g_variant_get_child(params, 4, "&s", &body);
        // Written and closed before the reply goes out, so a client that has its answer can
        // already read the line. If the file cannot be opened the notification is still answered.
        if (FILE* f = std::fopen(l->record.c_str(), "a")) {
            std::fprintf(f, "%s|%s|%s\n", flat(app).c_str(), flat(summary).c_str(), flat(body).c_str());
            std::fclose(f);
        }
        // A replacement keeps its id: replaces_id 7 returns 7 and leaves lastId alone, while 0
        // takes the next new id.
        g_dbus_method_invocation_return_value(call, g_variant_new("(u)", replaces ? replaces : ++l->lastId));
    } else if (name == "GetCapabilities") {
        const gchar* caps[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
    } else if (name == "GetServerInformation") {
        g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "notify_listener", "tests", "1", "1.2"));
    } else {
        // Only CloseNotification gets here, because GDBus itself refuses methods the XML does not
        // declare. A null value sends an empty reply.
        g_dbus_method_invocation_return_value(call, nullptr);
    }
}

const GDBusInterfaceVTable kVTable = {onMethod, nullptr, nullptr, {}};

// Turns the wait status into a shell-style exit code: a command that returns 3 gives 3, one killed
// by signal 9 gives 128 + 9 = 137. Stopping the loop lets main return it.
void onChildExit(GPid pid, gint status, gpointer data) {
    auto* l = static_cast<Listener*>(data);
    l->exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    g_spawn_close_pid(pid);
    g_main_loop_quit(l->loop);
}

// GDBus calls this once connected but before it asks for the name, so the object is in place
// before clients can find the service by name.
void onBus(GDBusConnection* bus, const gchar*, gpointer data) {
    auto* l = static_cast<Listener*>(data);
    GError* error = nullptr;
    if (!g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", l->node->interfaces[0], &kVTable, l,
                                           nullptr, &error)) {
        std::fprintf(stderr, "notify_listener: %s\n", error->message);
        g_error_free(error);
        g_main_loop_quit(l->loop);
    }
}

// The service is ours: only now may the command talk to it.
void onName(GDBusConnection*, const gchar*, gpointer data) {
    auto* l = static_cast<Listener*>(data);
    GPid pid = 0;
    GError* error = nullptr;
    // The child inherits the environment, and with it the address of the same session bus. Leaving
    // the child unreaped is required for the watch below to collect its status.
    if (!g_spawn_async(nullptr, l->command.data(), nullptr,
                       static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                       &pid, &error)) {
        std::fprintf(stderr, "notify_listener: cannot run %s: %s\n", l->command[0], error->message);
        g_error_free(error);
        // The code shells use for a command that was not found.
        l->exitCode = 127;
        g_main_loop_quit(l->loop);
        return;
    }
    g_child_watch_add(pid, onChildExit, l);
}

// GDBus calls this both when there is no connection and when the name is not obtained, hence the
// double message.
void onNameLost(GDBusConnection*, const gchar*, gpointer data) {
    auto* l = static_cast<Listener*>(data);
    std::fprintf(stderr, "notify_listener: no session bus, or org.freedesktop.Notifications is taken\n");
    l->exitCode = 3;
    g_main_loop_quit(l->loop);
}

}  // namespace

int main(int argc, char** argv) {
    Listener l;
    int first = 2;
    // first is the index of "--": 2 without the option, 4 with it.
    if (argc > 4 && std::string(argv[2]) == "--hang-ms") {
        l.hangMs = std::atoi(argv[3]);
        first = 4;
    }
    if (argc < first + 2 || std::string(argv[first]) != "--") {
        std::fprintf(stderr, "usage: notify_listener RECORD [--hang-ms N] -- COMMAND [ARGS...]\n");
        return 2;
    }
    l.record = argv[1];
    for (int i = first + 1; i < argc; ++i) l.command.push_back(argv[i]);
    l.command.push_back(nullptr);
    l.node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    l.loop = g_main_loop_new(nullptr, FALSE);
    // This only starts the request; the callbacks come once the loop runs, so node, loop and
    // command must be filled in before that. Without queueing, a name that is already taken is
    // reported at once through onNameLost.
    const guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications",
                                       G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE, onBus, onName, onNameLost, &l, nullptr);
    g_main_loop_run(l.loop);
    g_bus_unown_name(owner);
    g_main_loop_unref(l.loop);
    g_dbus_node_info_unref(l.node);
    return l.exitCode;
}
