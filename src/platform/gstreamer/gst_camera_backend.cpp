/*
 * Lists the machine's cameras and builds a pipeline for the one that is opened. The backend picks
 * a device or the test source, starts a chain of elements with it, and `finish` adds the shared
 * tail and gives pipeline and sink to a `GstCameraStream`. Once that stream is started, a
 * GStreamer thread carries each picture through `onSample` and `take` into the caller's slot,
 * while the caller learns of failures by polling the bus. The two sides share `slot_` without a
 * lock, so it changes only while the pipeline is stopped.
 */
#include "platform/gstreamer/gst_camera_backend.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <mutex>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace engine {

namespace {

// Starts GStreamer once per process; false (with the reason) when it cannot.
bool gstReady(std::string& error) {
    // The outcome is kept for the life of the process: a failed start is not tried again, and
    // later calls get the same reason.
    static std::once_flag once;
    static std::string failure;
    std::call_once(once, [] {
        GError* err = nullptr;
        if (!gst_init_check(nullptr, nullptr, &err)) {
            failure = std::string("GStreamer cannot start: ") + (err ? err->message : "unknown");
            if (err) g_error_free(err);
            Log::error("camera: " + failure);
        }
    });
    // Success writes "" here, which clears whatever the caller's string held. `makeElement` and
    // `open` rely on that, as they set a message only while the string is empty.
    error = failure;
    return failure.empty();
}

// Which plugin set holds each element the pipelines use, for the log line when one is missing.
const char* pluginSetOf(const std::string& element) {
    if (element == "videoflip") return "gstreamer1.0-plugins-good";
    return "gstreamer1.0-plugins-base";
}

// Keeps the first missing element's message and returns null without stopping the caller, so a
// chain may hold nulls until `finish` checks it. A new element has a floating reference, which
// belongs to nobody until a bin takes it or it is sunk.
GstElement* makeElement(const std::string& factory, std::string& error) {
    GstElement* e = gst_element_factory_make(factory.c_str(), nullptr);
    if (!e && error.empty())
        error = "the GStreamer element \"" + factory + "\" is missing (install " +
                pluginSetOf(factory) + ")";
    return e;
}

// A null structure, a missing key and a value that is not a string all read as "".
std::string propertyText(const GstStructure* s, const char* key) {
    const char* v = s ? gst_structure_get_string(s, key) : nullptr;
    return v ? v : "";
}

// A desktop webcam faces the player unless its properties place it at the back.
bool facesFront(GstDevice* device) {
    GstStructure* props = gst_device_get_properties(device);
    bool front = true;
    for (const char* key : {"api.libcamera.location", "camera.location", "device.location"}) {
        std::string v = propertyText(props, key);
        if (v == "back" || v == "rear") front = false;
    }
    // The properties are this function's own copy, and the strings read from them were copied
    // before it is freed.
    if (props) gst_structure_free(props);
    return front;
}

// The size to ask of a real camera: 1280 x 720 when it offers it, else the first fixed size it
// lists, else 640 x 480 (scaled from whatever it gives).
void defaultSize(GstDevice* device, int& width, int& height) {
    // Set first, so these stay in place when the device gives no caps or lists no fixed size.
    width = 640;
    height = 480;
    GstCaps* caps = gst_device_get_caps(device);
    if (!caps) return;
    bool found = false;
    for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
        const GstStructure* s = gst_caps_get_structure(caps, i);
        int w = 0, h = 0;
        // A width or height given as a range or a list is not an int, so such an entry is skipped.
        // With 1920 x 1080, 640 x 480 and 1280 x 720 listed in that order, the first is stored,
        // the second ignored and the third replaces it; without the third, 1920 x 1080 stays.
        if (!gst_structure_get_int(s, "width", &w) || !gst_structure_get_int(s, "height", &h))
            continue;
        if (w == 1280 && h == 720) {
            width = w, height = h;
            break;
        }
        if (!found && w > 0 && h > 0) width = w, height = h, found = true;
    }
    gst_caps_unref(caps);
}

// Copying this copies the bare pointer and adds no reference, and there is no destructor. Whoever
// gets a list from `probeSystemDevices` must pass it to `release` once done.
struct SystemDevice {
    CameraDevice info;
    GstDevice* device = nullptr;  // a reference owned by this
};

// Looks at the hardware anew on each call, as the monitor is never started and keeps no list
// between calls. The filter leaves out devices that offer no raw video.
std::vector<SystemDevice> probeSystemDevices() {
    std::vector<SystemDevice> found;
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    GstCaps* raw = gst_caps_new_empty_simple("video/x-raw");
    gst_device_monitor_add_filter(monitor, "Video/Source", raw);
    gst_caps_unref(raw);
    GList* devices = gst_device_monitor_get_devices(monitor);
    for (GList* l = devices; l; l = l->next) {
        auto* d = GST_DEVICE(l->data);
        gchar* name = gst_device_get_display_name(d);
        // Takes a reference of its own, because freeing the list below drops the one the list
        // holds.
        found.push_back({{name ? name : "camera", facesFront(d)}, GST_DEVICE(gst_object_ref(d))});
        g_free(name);
    }
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return found;
}

void release(std::vector<SystemDevice>& devices) {
    for (SystemDevice& d : devices) gst_object_unref(d.device);
    devices.clear();
}

// Owns one reference to the pipeline and one to the sink, but not the slot, which must live until
// `stop` or the destructor has run.
class GstCameraStream : public CameraStream {
  public:
    GstCameraStream(GstElement* pipeline, GstElement* sink, CameraFormat format,
                    std::string pictureFormat)
        : pipeline_(pipeline),
          sink_(sink),
          format_(format),
          pictureFormat_(std::move(pictureFormat)) {}
    ~GstCameraStream() override {
        // Must come first: the sink's callback holds a bare pointer to this object, so no
        // streaming thread may be left running when the members go.
        stop();
        gst_object_unref(sink_);
        gst_object_unref(pipeline_);
    }

    CameraFormat format() const override { return format_; }

    bool start(CameraFrameSlot& slot, std::string& error) override {
        // Makes a second start valid: the old slot is let go with the pipeline at rest before the
        // new one is stored.
        stop();
        slot_ = &slot;
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = &GstCameraStream::onSample;
        // Set before the pipeline plays, so the first picture already finds its callback and slot.
        // The sink copies the struct, so a local one is enough.
        gst_app_sink_set_callbacks(GST_APP_SINK(sink_), &callbacks, this, nullptr);
        // Only an immediate failure shows here. A camera that fails while the state change is
        // still under way, or later, is reported by `poll`.
        if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
            // Read before `stop`, because a pipeline going to NULL flushes its bus and the reason
            // would be lost.
            error = busError();
            if (error.empty()) error = "the camera pipeline does not start";
            stop();
            return false;
        }
        started_ = true;
        return true;
    }

    void stop() override {
        // Going to NULL joins GStreamer's streaming threads: no picture comes after this.
        gst_element_set_state(pipeline_, GST_STATE_NULL);
        // Empty callbacks leave the sink without a pointer to this object.
        GstAppSinkCallbacks none{};
        gst_app_sink_set_callbacks(GST_APP_SINK(sink_), &none, nullptr, nullptr);
        started_ = false;
        slot_ = nullptr;
    }

    // Reading takes the messages off the bus, so one failure is reported once and the next call
    // returns nothing unless a new one has arrived.
    std::optional<std::string> poll() override {
        if (!started_) return std::nullopt;
        std::string why = busError();
        if (why.empty()) return std::nullopt;
        return why;
    }

  private:
    // The first error or end of stream waiting on the pipeline's bus, or "".
    std::string busError() {
        GstBus* bus = gst_element_get_bus(pipeline_);
        std::string why;
        // Empties the bus but keeps only the first reason: an error followed by an end of stream
        // gives the error's text. Messages of other kinds are discarded on the way, so they do not
        // pile up between polls.
        while (GstMessage* m = gst_bus_pop_filtered(
                   bus, static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_EOS))) {
            if (why.empty()) {
                if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS) {
                    why = "the camera ended its stream";
                } else {
                    GError* err = nullptr;
                    gchar* debug = nullptr;
                    gst_message_parse_error(m, &err, &debug);
                    why = err ? err->message : "a camera error";
                    if (err) g_error_free(err);
                    g_free(debug);
                }
            }
            gst_message_unref(m);
        }
        gst_object_unref(bus);
        return why;
    }

    // On a GStreamer thread: one picture into the slot.
    static GstFlowReturn onSample(GstAppSink* sink, gpointer self) {
        auto* s = static_cast<GstCameraStream*>(self);
        GstSample* sample = gst_app_sink_pull_sample(sink);
        // There is no sample when the sink is stopping or at its end, which is not a failure.
        if (!sample) return GST_FLOW_OK;
        GstFlowReturn flow = s->take(sample) ? GST_FLOW_OK : GST_FLOW_ERROR;
        gst_sample_unref(sample);
        return flow;
    }

    // Returns false only for a format that cannot be used, which ends the stream with a flow
    // error. A picture that cannot be mapped or copied is skipped, and the next one gets its
    // chance.
    bool take(GstSample* sample) {
        CameraFrameSlot* slot = slot_;
        if (!slot) return true;
        GstVideoInfo info;
        GstCaps* caps = gst_sample_get_caps(sample);
        if (!caps || !gst_video_info_from_caps(&info, caps)) {
            slot->fail("the camera sends pictures of no known format");
            return false;
        }
        // The caps set in `finish` decide this format, so a `pictureFormat` of "I420" ends here
        // with "the camera's pictures (I420) cannot be shown".
        if (GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_RGBA) {
            slot->fail(std::string("the camera's pictures (") +
                       gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(&info)) +
                       ") cannot be shown");
            return false;
        }
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstVideoFrame frame;
        if (!buffer || !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return true;
        const int w = GST_VIDEO_FRAME_WIDTH(&frame), h = GST_VIDEO_FRAME_HEIGHT(&frame);
        // Rows may be padded, so the copy steps by the stride and not by width times 4. The byte
        // count below is the buffer's size less the plane's offset, with the offset capped at the
        // size: 60 bytes with an offset of 100 give 60 - 60 = 0, where a plain subtraction would
        // wrap to a huge number.
        const auto stride = static_cast<std::size_t>(GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
        const auto* data = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
        // The mapped plane's size, as far as the buffer holds it.
        const std::size_t bytes =
            gst_buffer_get_size(buffer) -
            std::min(gst_buffer_get_size(buffer),
                     static_cast<std::size_t>(GST_VIDEO_INFO_PLANE_OFFSET(&info, 0)));
        // The slot's frame is filled in place and counts as a new picture only after `commit`,
        // which is left out when the rows could not be copied.
        CameraFrame& f = slot->beginWrite();
        f.resize(w, h);
        const bool ok = copyFrameRows(data, bytes, w, h, stride, f);
        gst_video_frame_unmap(&frame);
        if (ok) slot->commit();
        return true;
    }

    GstElement* pipeline_;
    GstElement* sink_;
    CameraFormat format_;
    std::string pictureFormat_;
    // Null except between `start` and `stop`; read on the streaming thread.
    CameraFrameSlot* slot_ = nullptr;
    bool started_ = false;
};

class GstCameraBackend : public CameraBackend {
  public:
    GstCameraBackend(CameraSetup setup, GstCameraOptions options)
        : setup_(std::move(setup)), options_(std::move(options)) {}

    // Without GStreamer the list is empty, test camera included, since that one needs a pipeline
    // too. Otherwise the system's cameras come first and the test camera last.
    std::vector<CameraDevice> devices() override {
        std::vector<CameraDevice> list;
        std::string error;
        if (!gstReady(error)) return list;
        if (setup_.systemDevices) {
            auto found = probeSystemDevices();
            for (const SystemDevice& d : found) list.push_back(d.info);
            release(found);
        }
        if (setup_.testDevice) list.push_back({kTestCameraName, setup_.testDevice->isFrontFacing});
        return list;
    }

    // An empty name takes the first system camera, or the test camera when there is none. If two
    // devices share a name the first wins, and a system camera wins over a test camera of the same
    // name.
    std::unique_ptr<CameraStream> open(const std::string& deviceName, std::string& error) override {
        if (!gstReady(error)) return nullptr;
        std::vector<SystemDevice> found;
        if (setup_.systemDevices) found = probeSystemDevices();
        std::unique_ptr<CameraStream> stream;
        GstDevice* device = nullptr;
        for (const SystemDevice& d : found)
            if (deviceName.empty() || d.info.name == deviceName) {
                device = d.device;
                break;
            }
        // A system camera that was found but fails to open gives an error; the test camera does
        // not step in for it.
        if (device)
            stream = openDevice(device, error);
        else if (setup_.testDevice && (deviceName.empty() || deviceName == kTestCameraName))
            stream = openTest(*setup_.testDevice, error);
        else if (error.empty())
            error = deviceName.empty() ? "there is no camera"
                                       : "no camera named \"" + deviceName + "\"";
        // `device` points into this list, so the references are dropped only after the source
        // element has been made from it.
        release(found);
        return stream;
    }

  private:
    // The common tail: convert and scale to the picture format and size, into an appsink.
    std::unique_ptr<CameraStream> finish(GstElement* pipeline, std::vector<GstElement*> chain,
                                         CameraFormat format, std::string& error) {
        // Takes over the pipeline and the chain's elements, whatever the outcome. All four
        // elements are made before the check, so one test covers these and any null the caller put
        // in the chain.
        GstElement* convert = makeElement("videoconvert", error);
        GstElement* scale = makeElement("videoscale", error);
        GstElement* filter = makeElement("capsfilter", error);
        GstElement* sink = makeElement("appsink", error);
        chain.insert(chain.end(), {convert, scale, filter, sink});
        bool complete = true;
        for (GstElement* e : chain) complete = complete && e;
        if (!complete) {
            // Nothing is in the pipeline yet, so each element still has its floating reference;
            // sinking it and then dropping it frees the element.
            for (GstElement* e : chain)
                if (e) gst_object_unref(gst_object_ref_sink(e));
            gst_object_unref(pipeline);
            return nullptr;
        }
        GstCaps* caps = gst_caps_new_simple(
            "video/x-raw", "format", G_TYPE_STRING, options_.pictureFormat.c_str(), "width",
            G_TYPE_INT, format.width, "height", G_TYPE_INT, format.height, nullptr);
        g_object_set(filter, "caps", caps, nullptr);
        gst_caps_unref(caps);
        // The newest picture only: a slow reader drops old ones instead of queueing them.
        g_object_set(sink, "max-buffers", 1u, "drop", TRUE, "sync", FALSE, nullptr);
        // The pipeline now owns the elements, so from here on releasing it releases them too.
        for (GstElement* e : chain) gst_bin_add(GST_BIN(pipeline), e);
        // Links neighbours in order: a test camera turned by 90 and mirrored has 8 elements and so
        // 7 links.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            if (!gst_element_link(chain[i], chain[i + 1])) {
                error = std::string("the camera pipeline does not link at ") +
                        GST_ELEMENT_NAME(chain[i]);
                gst_object_unref(pipeline);
                return nullptr;
            }
        }
        // The stream gets a second reference to the sink, apart from the pipeline's own, and its
        // destructor drops both that and the pipeline.
        return std::make_unique<GstCameraStream>(pipeline, GST_ELEMENT(gst_object_ref(sink)),
                                                 format, options_.pictureFormat);
    }

    std::unique_ptr<CameraStream> openDevice(GstDevice* device, std::string& error) {
        CameraFormat format;
        defaultSize(device, format.width, format.height);
        GstElement* source = gst_device_create_element(device, nullptr);
        if (!source) {
            error = "the camera cannot be opened";
            return nullptr;
        }
        GstElement* pipeline = gst_pipeline_new("camera");
        return finish(pipeline, {source}, format, error);
    }

    std::unique_ptr<CameraStream> openTest(const TestCameraSettings& t, std::string& error) {
        CameraFormat format{t.width, t.height, t.rotationAngle, t.verticallyMirrored};
        // The test size is that of the delivered picture, so a quarter turn needs a source with
        // the sides swapped. For 1280 x 720 at 90 degrees the source paints 720 x 1280, the turn
        // makes it 1280 x 720, and the scaler in `finish` has nothing to stretch.
        const bool sideways = t.rotationAngle == 90 || t.rotationAngle == 270;
        GstElement* pipeline = gst_pipeline_new("test-camera");
        std::vector<GstElement*> chain;
        GstElement* source = makeElement(options_.testSource, error);
        // Asked for first because another `testSource` may lack the property. A live source keeps
        // to the clock; the sink does not wait on timestamps, so otherwise pictures would come as
        // fast as they can be painted.
        if (source && g_object_class_find_property(G_OBJECT_GET_CLASS(source), "is-live"))
            g_object_set(source, "is-live", TRUE, nullptr);
        // Pushed even when null, so that `finish` sees the gap and frees the rest.
        chain.push_back(source);
        // The upright picture, then turned counter-clockwise by the angle and flipped when
        // mirrored: what a camera mounted that way delivers.
        GstElement* upright = makeElement("capsfilter", error);
        if (upright) {
            GstCaps* caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT,
                                                sideways ? t.height : t.width, "height", G_TYPE_INT,
                                                sideways ? t.width : t.height, "framerate",
                                                GST_TYPE_FRACTION, 30, 1, nullptr);
            g_object_set(upright, "caps", caps, nullptr);
            gst_caps_unref(caps);
        }
        chain.push_back(upright);
        // An angle other than 90, 180 or 270 adds no turning element.
        const char* turn = t.rotationAngle == 90    ? "counterclockwise"
                           : t.rotationAngle == 180 ? "rotate-180"
                           : t.rotationAngle == 270 ? "clockwise"
                                                    : nullptr;
        // The order matters: after a quarter turn, a vertical flip gives a different picture than
        // the same flip made before it.
        for (const char* method : {turn, t.verticallyMirrored ? "vertical-flip" : nullptr}) {
            if (!method) continue;
            GstElement* flip = makeElement("videoflip", error);
            if (flip) gst_util_set_object_arg(G_OBJECT(flip), "method", method);
            chain.push_back(flip);
        }
        return finish(pipeline, std::move(chain), format, error);
    }

    CameraSetup setup_;
    GstCameraOptions options_;
};

}  // namespace

std::unique_ptr<CameraBackend> makeGstCameraBackend(const CameraSetup& setup,
                                                    GstCameraOptions options) {
    return std::make_unique<GstCameraBackend>(setup, std::move(options));
}

// Uses the default options, so pictures are asked for as RGBA.
std::unique_ptr<CameraBackend> makeCameraBackend(const CameraSetup& setup) {
    return makeGstCameraBackend(setup);
}

}  // namespace engine
