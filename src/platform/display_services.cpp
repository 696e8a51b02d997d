#include "platform/display_services.h"

namespace kiv {

namespace {
struct SilentDisplay : DisplayServices {
    void highlightObject(Objektdaten*) override {}
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
};

SilentDisplay& fallback() {
    static SilentDisplay instance;
    return instance;
}
DisplayServices* current = nullptr;
}  // namespace

void AddOverlayCross(PickOverlay& overlay, int32_t x, int32_t y, int32_t n, int32_t colour) {
    overlay.lines.push_back({x - n, y, x + n, y, colour});
    overlay.lines.push_back({x, y - n, x, y + n, colour});
}

DisplayServices& displayServices() { return current ? *current : fallback(); }

void setDisplayServices(DisplayServices* implementation) { current = implementation; }

}  // namespace kiv
