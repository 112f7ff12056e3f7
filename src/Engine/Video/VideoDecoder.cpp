/*
 * Plays a video through GStreamer and copies its frames into a texture. The constructor starts a
 * playbin that ends in an appsink; from then on each `Update` takes the waiting frame, if any, and
 * one message of the bus. `_isOver` is set by a failed start, an error or the final end, after
 * which `Update` does nothing.
 */
#include "Engine/Video/VideoDecoder.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

namespace Engine {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr int PLAY_ONLY_VIDEO = 1;  // of playbin's flags

std::string Escaped(const std::string& url) {
    if (!url.starts_with(FILE_SCHEME)) return url;
    g_autofree char* escaped = gst_filename_to_uri(url.c_str() + FILE_SCHEME.size(), nullptr);
    return escaped ? escaped : url;
}

// New elements have a floating reference. Sinking it makes the caller an owner, who has to release
// the element.
GstElement* MakeElement(const char* kind) {
    GstElement* element = gst_element_factory_make(kind, nullptr);
    return element ? GST_ELEMENT(gst_object_ref_sink(element)) : nullptr;
}

}

struct VideoDecoder::Pipeline {
    GstElement* player = MakeElement("playbin");
    GstElement* sink = MakeElement("appsink");

    // GStreamer wants an element stopped before its last reference goes.
    ~Pipeline() {
        if (player) gst_element_set_state(player, GST_STATE_NULL);
        gst_clear_object(&player);
        gst_clear_object(&sink);
    }
};

VideoDecoder::VideoDecoder(const std::string& url, std::shared_ptr<Texture> target, bool isLooping)
    : _target(std::move(target)), _isLooping(isLooping) {
    gst_init(nullptr, nullptr);  // slow the first time, so it waits for the first video
    _pipeline = std::make_unique<Pipeline>();
    if (!_pipeline->player || !_pipeline->sink) {
        Log::Error("VideoDecoder: GStreamer's base plug-ins are missing");
        // Keeps `Update` away from the null elements.
        _isOver = true;
        return;
    }

    // Frames must arrive in the texture's own size and format, as `Update` hands over their bytes
    // unconverted: 640 by 360 makes 921,600 bytes.
    g_autoptr(GstCaps) format = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", "width", G_TYPE_INT,
                                                    _target->Width(), "height", G_TYPE_INT, _target->Height(), nullptr);
    // Keeps only the newest frame, so a slow caller skips frames instead of holding up playback.
    g_object_set(_pipeline->sink, "caps", format, "max-buffers", 1, "drop", TRUE, nullptr);
    g_object_set(_pipeline->player, "uri", Escaped(url).c_str(), "video-sink", _pipeline->sink, "flags",
                 PLAY_ONLY_VIDEO, nullptr);
    gst_element_set_state(_pipeline->player, GST_STATE_PLAYING);
}

// Defined here because `Pipeline` is incomplete in the header.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Update() {
    if (_isOver) return false;
    // A timeout of 0 returns at once, with null when no new frame is waiting.
    g_autoptr(GstSample) sample = gst_app_sink_try_pull_sample(GST_APP_SINK(_pipeline->sink), 0);
    // Comes before the return below, so that errors and the end are noticed without a frame too.
    HandleMessages();

    GstMapInfo frame;
    if (!sample || !gst_buffer_map(gst_sample_get_buffer(sample), &frame, GST_MAP_READ)) return false;
    _target->SetPixels({frame.data, frame.size});
    // The mapped bytes are valid only until here, after `SetPixels` has returned.
    gst_buffer_unmap(gst_sample_get_buffer(sample), &frame);
    return true;
}

void VideoDecoder::HandleMessages() {
    const auto wanted = static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR);
    g_autoptr(GstMessage) message = gst_bus_pop_filtered(GST_ELEMENT_BUS(_pipeline->player), wanted);
    if (!message) return;

    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        g_autoptr(GError) error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        Log::Error("VideoDecoder: {}", error->message);
        _isOver = true;
    } else {
        // At the end, a looping video jumps back to 0 and plays on; if that seek fails, it is over
        // like any other.
        _isOver = !_isLooping || !gst_element_seek_simple(_pipeline->player, GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
    }
}

}
