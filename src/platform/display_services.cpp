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

DisplayServices& displayServices() { return current ? *current : fallback(); }

void setDisplayServices(DisplayServices* implementation) { current = implementation; }

}  // namespace kiv
