/*
 * Fixes the frame around a drawing and maps points between image, page and device.
 * PrepareDrawingFrame has to run first: it derives the margins and the scale correction from the
 * kept extents and stores them in view(), where PageFactor and the mappings read them.
 * FitDrawingToDevice then lays that frame into a device of a given size.
 */
#include "display/drawing_frame.h"

#include <cmath>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/plot_mapping.h"
#include "display/view_state.h"

namespace kiv {

namespace {

// A print scale of 0 or less means that none is set, and dividing by 1 leaves sizes unchanged.
Extended PrintScaleOrOne(const ViewState& v) { return v.PrintScale > 0 ? v.PrintScale : 1; }

// Adds 5 % on each side: kept extents 0 to 200 become -10 to 210, with a width of 220. Working
// from the kept values lets it run repeatedly without the margin growing.
void WidenKeptExtents(ViewState& v) {
    const Extended w = v.KeptImageMaxX - v.KeptImageMinX;
    const Extended h = v.KeptImageMaxY - v.KeptImageMinY;
    v.ImageMinX = v.KeptImageMinX - 0.05L * w;
    v.ImageMaxX = v.KeptImageMaxX + 0.05L * w;
    v.ImageMinY = v.KeptImageMinY - 0.05L * h;
    v.ImageMaxY = v.KeptImageMaxY + 0.05L * h;
    v.ImageWidth = 1.1L * w;
    v.ImageHeight = 1.1L * h;
    // A drawing of one straight line still gets a frame.
    if (fabsl(v.ImageWidth) < Epsilon) v.ImageWidth = 0.1L * v.ImageHeight;
    // For a vertical line of height 100 the height is 110 and the width was just set to 11. A
    // single point leaves both at 0, which PrepareDrawingFrame catches.
    if (fabsl(v.ImageHeight) < Epsilon) v.ImageHeight = 0.1L * v.ImageWidth;
}

}  // namespace

void PrepareDrawingFrame(std::string& message) {
    ViewState& v = view();
    message.clear();
    // The print area is measured in tenths of the paper's unit, so paper 21 wide caps it at 210.
    if (v.PrintAreaWidth > 10 * v.PaperWidth) v.PrintAreaWidth = 10 * v.PaperWidth;
    if (v.PrintAreaHeight > 10 * v.PaperHeight) v.PrintAreaHeight = 10 * v.PaperHeight;
    WidenKeptExtents(v);

    const Extended r = v.ImageWidth * v.UnitFactor / PrintScaleOrOne(v);
    const Extended o = v.ImageHeight * v.UnitFactor / PrintScaleOrOne(v);
    const Extended roomX = v.PrintAreaWidth - 10 * v.PrintOffsetX;
    const Extended roomY = v.PrintAreaHeight - 10 * v.PrintOffsetY;
    // A drawing that collapsed to a point has no size to fit.
    if (!(r > 0) || !(o > 0)) {
        v.ScaleCorrection = 1;
        return;
    }
    if (v.PrintScale > 0 && roomX >= r && roomY >= o) {
        v.ScaleCorrection = 1;
        return;
    }
    if (v.PrintScale > 0) message = prefs().CurrentLanguage == 1 ? "MASSTAB angepasst !" : "MEASURE adjusted !";
    // The smaller ratio makes both directions fit. Without a print scale it may also enlarge: room
    // 200 by 100 for a drawing 50 by 50 gives 2, not 4.
    v.ScaleCorrection = Smaller(roomX / r, roomY / o);
}

Extended PageFactor(const ViewState& v) { return v.ScaleCorrection * v.UnitFactor / PrintScaleOrOne(v) / 10; }

void ImageToPagePoint(const Vector2& image, Vector2& page) {
    const ViewState& v = view();
    const Extended f = PageFactor(v);
    page.x = (image.x - v.ImageMinX) * f;
    page.y = (image.y - v.ImageMinY) * f;
}

void PageToImagePoint(const Vector2& page, Vector2& image) {
    const ViewState& v = view();
    const Extended f = PageFactor(v);
    // A zero factor cannot be inverted, so every page point then goes to the frame's minimum
    // corner.
    if (f == 0) {
        image = {v.ImageMinX, v.ImageMinY};
        return;
    }
    image.x = v.ImageMinX + page.x / f;
    image.y = v.ImageMinY + page.y / f;
}

void ImageToMetafilePoint(const Vector2& image, Vector2& point, float k) {
    const ViewState& v = view();
    point.x = (image.x - v.ImageMinX) * k;
    point.y = (image.y - v.ImageMinY) * k;
}

bool FitDrawingToDevice(int32_t width, int32_t height) {
    int32_t zoomedWidth = 0, zoomedHeight = 0;
    if (!ZoomDevice(width, height, zoomedWidth, zoomedHeight)) return false;
    const ViewState& v = view();
    // By now ZoomDevice has run for the new size; only the plot window is kept.
    if (model().AnimationRunning && v.KeepAnimationScale) return true;
    const Extended f = PageFactor(v);
    SetPlotWindow(zoomedWidth, zoomedHeight, 0, 0, 0, v.ImageHeight * f, v.ImageWidth * f, 0);
    return true;
}

bool AnyThickLines() {
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        if (object->visible && !object->textData && object->lineWidth > 1) return true;
    return false;
}

}  // namespace kiv
