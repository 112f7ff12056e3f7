// The web-view helper: one WebKitGTK page in a window that nobody sees, driven by the game through WebViewProtocol.h.
// It is a process of its own so that the game neither links the browser nor shares its crashes and its memory.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <glib-unix.h>
#include <span>
#include <sys/mman.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include "Platform/Desktop/WebView/WebViewProtocol.h"

namespace {

using namespace Platform::Desktop::WebViewProtocol;

/// Video never starts in a true offscreen window, so the page lives in a real one far outside the screen.
constexpr int FAR_OUTSIDE = -10000;

// Owns the page and its window, and trades packets with the game. Commands arrive in `OnPackets`
// and are carried out by `Obey`; page events go back through the static handlers. Pictures go
// through shared memory, with one frame outstanding at a time: `SendFrame` paints and announces
// it, then leaves the pixels alone until the game answers `FrameTaken`. Changes in between are
// merged into the next frame.
class Browser {
public:
    // The view must exist before signals can be connected to it. Hang-up and errors are watched as
    // well, so that the end of the game wakes the loop.
    explicit Browser(unsigned char* pixels) : _pixels(pixels) {
        CreateView();
        ListenToPage();
        g_unix_fd_add(SOCKET, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnPackets, this);
    }

private:
    void CreateView() {
        WebKitSettings* settings = webkit_settings_new();
        // The page is painted by the processor, as `SendFrame` draws it into plain memory.
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        // Together with the autoplay policy below, this lets video with sound start without a tap.
        webkit_settings_set_media_playback_requires_user_gesture(settings, false);
        // `TextZoom` then enlarges the text and leaves images and other sizes alone.
        webkit_settings_set_zoom_text_only(settings, true);
        // An ephemeral context keeps cookies and site data in memory, so nothing of them outlasts
        // the process.
        WebKitWebContext* context = webkit_web_context_new_ephemeral();
        webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        WebKitWebsitePolicies* policies =
            webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
        _view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                             "website-policies", policies, nullptr));
        const GdkRGBA black{0, 0, 0, 1};
        webkit_web_view_set_background_color(_view, &black);

        // The window manager does not place popup windows, so the position set below is kept.
        _window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_POPUP));
        gtk_window_move(_window, FAR_OUTSIDE, FAR_OUTSIDE);
        gtk_container_add(GTK_CONTAINER(_window), Widget());
        gtk_widget_show_all(GTK_WIDGET(_window));
    }

    void ListenToPage() {
        WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(_view);
        // Pages send with `window.webkit.messageHandlers.game.postMessage(...)`. The name must
        // match the detail after "::" in the signal below.
        webkit_user_content_manager_register_script_message_handler(content, "game");
        g_signal_connect(content, "script-message-received::game", G_CALLBACK(OnMessage), this);
        g_signal_connect(_view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
        g_signal_connect(_view, "load-changed", G_CALLBACK(OnLoadChanged), this);
        g_signal_connect(_view, "load-failed", G_CALLBACK(OnLoadFailed), this);
        // Without its web process the page is dead, so the helper ends too.
        g_signal_connect(_view, "web-process-terminated", G_CALLBACK(gtk_main_quit), nullptr);
        g_signal_connect(_view, "draw", G_CALLBACK(OnDraw), this);
    }

    // Handles all packets that are waiting before it returns to the main loop. Returning false
    // once the socket is closed removes the watch, which would otherwise keep firing.
    static gboolean OnPackets(int, GIOCondition, gpointer browser) {
        Packet packet;
        Reception reception;
        while ((reception = Receive(SOCKET, packet)) == Reception::Packet) static_cast<Browser*>(browser)->Obey(packet);
        if (reception == Reception::Closed) gtk_main_quit();
        return reception != Reception::Closed;
    }

    void Obey(const Packet& packet) {
        const char* text = packet.text.c_str();
        const Pair pair = ToPair(packet.text);
        switch (packet.kind) {
            case Kind::Resize: return Resize(pair);
            // The zoom comes in percent: 150 becomes 1.5.
            case Kind::TextZoom: return webkit_web_view_set_zoom_level(_view, pair.x / 100.0);
            case Kind::Load: return webkit_web_view_load_uri(_view, text);
            case Kind::Evaluate:
                return webkit_web_view_evaluate_javascript(_view, text, -1, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr);
            case Kind::Press: return SendMouse(GDK_BUTTON_PRESS, pair);
            case Kind::Move: return SendMouse(GDK_MOTION_NOTIFY, pair);
            case Kind::Release: return SendMouse(GDK_BUTTON_RELEASE, pair);
            // The pixels are free again. If the page changed while the game held them, the
            // scheduled call sends that change; otherwise it does nothing.
            case Kind::FrameTaken: _isFrameWithGame = false; return ScheduleFrame();
            default: return;
        }
    }

    /// The page cannot be painted again until the toolkit has laid it out and drawn it.
    void Resize(Pair size) {
        gtk_window_resize(_window, std::clamp(size.x, 1, MAX_SIDE), std::clamp(size.y, 1, MAX_SIDE));
        gtk_widget_queue_draw(Widget());
        // Drops a change that is still waiting, so a scheduled frame is held back until the next
        // draw marks the page as changed again.
        _isChanged = false;
    }

    // Builds a mouse event by hand and gives it straight to the widget, so the real pointer is not
    // involved. Positions are in the page's own pixels.
    void SendMouse(GdkEventType type, Pair position) {
        GdkEvent* event = gdk_event_new(type);
        // Generic because button and motion events are separate structs that share these field
        // names.
        const auto fill = [&](auto& mouse) {
            // `gdk_event_free` releases the window, so the event needs a reference of its own.
            mouse.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(Widget())));
            // Microseconds to milliseconds, the unit of event times.
            mouse.time = static_cast<guint32>(g_get_monotonic_time() / 1000);
            mouse.x = mouse.x_root = position.x;
            mouse.y = mouse.y_root = position.y;
            // The state describes the buttons just before the event: none at a press, the first
            // one during a move or release.
            mouse.state = type == GDK_BUTTON_PRESS ? 0 : GDK_BUTTON1_MASK;
        };
        if (type == GDK_MOTION_NOTIFY) {
            fill(event->motion);
        } else {
            fill(event->button);
            event->button.button = GDK_BUTTON_PRIMARY;
        }
        gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_widget_event(Widget(), event);
        gdk_event_free(event);
    }

    static void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, Browser*) {
        g_autofree char* message = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
        Send(SOCKET, Kind::Message, message ? message : "");
    }

    /// Pages stay among local files: links are opened by the game.
    static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   Browser*) {
        // Must come before the cast below, since a response decision is not a navigation decision.
        // Returning false leaves the choice to WebKit's default.
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return false;
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const std::string_view address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (address.starts_with("file://") || address == "about:blank") return false;
        webkit_policy_decision_ignore(decision);
        // True tells WebKit that the decision has been made here.
        return true;
    }

    static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, Browser* browser) {
        if (event == WEBKIT_LOAD_STARTED) {
            browser->_hasLoadFailed = false;
            Send(SOCKET, Kind::Started);
        } else if (event == WEBKIT_LOAD_FINISHED && !browser->_hasLoadFailed) {  // it also follows a failure
            Send(SOCKET, Kind::Loaded);
        }
    }

    // WebKit reports the failure before the finish, so the flag set here keeps `OnLoadChanged`
    // from sending `Loaded`. A cancelled load, as when another replaces it, sends no `Failed`
    // either. Returning true suppresses WebKit's own error page.
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, Browser* browser) {
        browser->_hasLoadFailed = true;
        const bool wasReplaced = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
        if (!wasReplaced) Send(SOCKET, Kind::Failed, error->message);
        return true;
    }

    /// The toolkit repaints the window when the page has changed, so a still page costs nothing.
    static gboolean OnDraw(GtkWidget*, cairo_t*, Browser* browser) {
        // Painting in `SendFrame` raises this signal too. Without the check, each frame would ask
        // for another, even on a still page.
        if (browser->_isPainting) return false;
        browser->_isChanged = true;
        browser->ScheduleFrame();
        return false;
    }

    // Puts the painting off until the main loop runs again, outside the draw handler that may have
    // asked for it. Several requests do no harm: the first to send a frame makes the others return
    // early.
    void ScheduleFrame() {
        const auto send = [](gpointer browser) { static_cast<Browser*>(browser)->SendFrame(); };
        g_timeout_add_once(0, send, this);
    }

    void SendFrame() {
        if (!_isChanged || _isFrameWithGame) return;
        _isFrameWithGame = true;

        const int width = std::clamp(gtk_widget_get_allocated_width(Widget()), 1, MAX_SIDE);
        const int height = std::clamp(gtk_widget_get_allocated_height(Widget()), 1, MAX_SIDE);
        // Cairo paints directly into the shared memory. Rows follow each other without padding, 4
        // bytes a pixel, so the game needs only the width and height to read them.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(_pixels, CAIRO_FORMAT_RGB24, width, height, 4 * width);
        cairo_t* painter = cairo_create(surface);
        _isPainting = true;
        gtk_widget_draw(Widget(), painter);
        _isPainting = _isChanged = false;
        cairo_destroy(painter);
        cairo_surface_destroy(surface);

        // The word 0x00112233 becomes 0x112233FF, stored as the bytes 11 22 33 FF on any machine.
        // The shift drops the unused top byte, and the last byte makes the pixel opaque. This runs
        // after cairo has let go of the memory.
        for (std::uint32_t& pixel : std::span(reinterpret_cast<std::uint32_t*>(_pixels), width * height))
            pixel = GUINT32_TO_BE(pixel << 8 | 0xFF);  // from xRGB words to RGBA bytes
        // Sent last, because the game may read the pixels as soon as it arrives.
        Send(SOCKET, Kind::Frame, ToText({width, height}));
    }

    GtkWidget* Widget() const { return GTK_WIDGET(_view); }

    // The mapping made in `main`, which outlives this object; it is not freed here.
    unsigned char* _pixels;
    GtkWindow* _window = nullptr;
    WebKitWebView* _view = nullptr;
    bool _hasLoadFailed = false;
    bool _isPainting = false;
    bool _isChanged = false;
    // True from sending `Frame` until `FrameTaken` arrives; the pixels must not be touched
    // meanwhile.
    bool _isFrameWithGame = false;
};

int Fail(const char* reason) {
    std::fprintf(stderr, "tolvane-webview: %s\n", reason);
    return EXIT_FAILURE;
}

}

// Expects the descriptors `PIXELS` and `SOCKET` to be open already, inherited from the process
// that starts it.
int main() {
    void* pixels = mmap(nullptr, PIXELS_SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, PIXELS, 0);
    if (pixels == MAP_FAILED) return Fail("only the game can start this program");
    // The mapping stays valid without its descriptor.
    close(PIXELS);
    // If the browser's own processes held the socket, the game would not notice the end of this one.
    fcntl(SOCKET, F_SETFD, FD_CLOEXEC);

    // These must be set before GTK starts, as it reads them then. A scale of 1 keeps one page
    // pixel to one pixel in the buffer.
    setenv("GDK_SCALE", "1", true);
    setenv("NO_AT_BRIDGE", "1", true);
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", true);
    setenv("GDK_BACKEND", "x11", true);  // only there can a window choose its place
    if (!gtk_init_check(nullptr, nullptr)) return Fail("there is no X display");

    Browser browser(static_cast<unsigned char*>(pixels));
    // Sent once the view and the socket watch exist, so commands that follow can be obeyed.
    Send(SOCKET, Kind::Ready);
    // Runs until the socket closes or the web process ends.
    gtk_main();
    // The browser's libraries are not made to be taken down.
    std::_Exit(EXIT_SUCCESS);
}
