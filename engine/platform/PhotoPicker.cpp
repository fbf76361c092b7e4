#include "engine/platform/PhotoPicker.h"

#include <gio/gio.h>
#include <libportal/portal.h>

#include <memory>

#include "engine/core/Runtime.h"

namespace engine::platform {

namespace {

constexpr const char* kHookKey = "engine.photo-picker";

PhotoPicker::Chooser& testChooser() {
    static PhotoPicker::Chooser chooser;
    return chooser;
}

struct PendingPick {
    PhotoPicker::Callback callback;
};

int& picksInFlight() {
    static int count = 0;
    return count;
}

// The portal answers through GLib's default main context, which only this module runs: a frame hook
// turns it while a pick is open.
void runMainContext() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    if (picksInFlight() == 0) Runtime::instance().removeHook(kHookKey);
}

GVariant* pictureFilters() {
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
    for (const char* glob : {"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG"}) {
        g_variant_builder_add(&patterns, "(us)", 0u, glob);
    }
    for (const char* type : {"image/png", "image/jpeg"}) g_variant_builder_add(&patterns, "(us)", 1u, type);
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    g_variant_builder_add(&filters, "(sa(us))", "Pictures (PNG, JPEG)", &patterns);
    return g_variant_builder_end(&filters);
}

PhotoPick fromResult(XdpPortal* portal, GAsyncResult* result) {
    GError* error = nullptr;
    GVariant* reply = xdp_portal_open_file_finish(portal, result, &error);
    PhotoPick pick;
    if (!reply) {
        const bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        const bool missing = error && error->domain == G_DBUS_ERROR;
        pick.status = cancelled ? PhotoPick::Status::Cancelled
                      : missing ? PhotoPick::Status::Unavailable
                                : PhotoPick::Status::Failed;
        pick.error = error ? error->message : "The file chooser did not answer.";
        if (error) g_error_free(error);
        return pick;
    }
    const gchar** uris = nullptr;
    if (g_variant_lookup(reply, "uris", "^a&s", &uris) && uris && uris[0]) {
        if (gchar* path = g_filename_from_uri(uris[0], nullptr, nullptr)) {
            pick.status = PhotoPick::Status::Chosen;
            pick.path = path;
            g_free(path);
        } else {
            pick.error = "The chosen file is not on this computer.";
        }
    } else {
        pick.status = PhotoPick::Status::Cancelled;
    }
    g_free(uris);
    g_variant_unref(reply);
    return pick;
}

void opened(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingPick> pending(static_cast<PendingPick*>(data));
    auto* portal = XDP_PORTAL(source);
    const PhotoPick pick = fromResult(portal, result);
    g_object_unref(portal);
    --picksInFlight();
    if (pending->callback) pending->callback(pick);
}

}  // namespace

void PhotoPicker::setChooserForTests(Chooser chooser) { testChooser() = std::move(chooser); }

void PhotoPicker::pickPicture(const std::string& title, Callback callback) {
    if (testChooser()) {
        testChooser()(title, std::move(callback));
        return;
    }
    // Without a session bus there is no portal to ask (and the portal library would not start).
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        PhotoPick pick{PhotoPick::Status::Unavailable, "", error ? error->message : "No session bus."};
        if (error) g_error_free(error);
        if (callback) callback(pick);
        return;
    }
    g_object_unref(bus);
    XdpPortal* portal = xdp_portal_new();
    if (!portal) {
        if (callback) callback(PhotoPick{PhotoPick::Status::Unavailable, "", "The desktop portal did not start."});
        return;
    }
    ++picksInFlight();
    Runtime::instance().addHook(Phase::Requests, kHookKey, runMainContext);
    xdp_portal_open_file(portal, nullptr, title.c_str(), pictureFilters(), nullptr, nullptr, XDP_OPEN_FILE_FLAG_NONE,
                         nullptr, opened, new PendingPick{std::move(callback)});
}

}  // namespace engine::platform
