/*
 * Turns the visible text objects into placements for the drawing area, a metafile or a printed
 * page. VisitTexts picks the objects and the views, VisitTextsOfObject projects each anchor, and a
 * callback receives the object, its text and the image point. The three collectors share this walk
 * and differ in the size and coordinates their callback stores. A failed projection shows in the
 * model's ErrorCode, so the walk saves that code and puts it back. ImageToPrinterPoint stands
 * apart and converts a single point.
 */
#include "display/text_placement.h"

#include <cmath>
#include <functional>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/axes.h"
#include "display/drawing_frame.h"
#include "display/layout_views.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "display/visibility.h"

namespace kiv {

namespace {

constexpr int32_t HiddenEdgesRemoved = 3;

// One text at the image point where it is written.
using TextAt = std::function<void(const Objektdaten& object, const std::string& text, const Vector2& image)>;

bool HiddenInThisView(const Vector3& anchor) {
    // Only the result -1 counts as hidden, and the point is tested only in mode 3.
    return view().HiddenLineMode == HiddenEdgesRemoved && PointHiddenInSpace(anchor) == -1;
}

// Projects the anchor with the current projection; false when it has no image.
bool AnchorImage(const Vector3& anchor, const Vector2& shift, Vector2& image) {
    ProjectPoint(anchor, image);
    if (model().ErrorCode > 0) return false;
    image = {image.x + shift.x, image.y + shift.y};
    return true;
}

void VisitTextsOfObject(const Objektdaten& object, const std::vector<LayoutView>& views, const TextAt& take) {
    const textobjekt& data = *object.textData;
    const Vector3& anchor = object.firstPoint->position;
    Vector2 image;
    // No layout views means a single view: the text is written unshifted and without primes,
    // whether it is view-dependent or not.
    if (views.empty()) {
        if (!HiddenInThisView(anchor) && AnchorImage(anchor, {0, 0}, image)) take(object, data.text, image);
        return;
    }
    if (data.viewDependent != 1) return;
    KeptViewAngles kept;
    for (const LayoutView& layoutView : views) {
        // The view must be switched first, because the hidden test and the projection below both
        // work on the current view.
        kept.show(layoutView);
        if (HiddenInThisView(anchor) || !AnchorImage(anchor, layoutView.shift, image)) continue;
        // A fresh copy for each view: primes appended to a shared string would pile up from one
        // view to the next.
        std::string text = data.text;
        AppendViewPrimes(layoutView.kind, data.fontName, text);
        take(object, text, image);
    }
}

void VisitTexts(const TextAt& take) {
    const ModelState& m = model();
    if (!m.ObjectListHead) return;
    if (IsMultiViewLayout() && view().EuropeanArrangement == 0) return;
    const std::vector<LayoutView> views = LayoutViewsInDrawingOrder();
    // A failed anchor merely drops its own text; the caller finds the code it had before the walk.
    const int32_t errorCode = model().ErrorCode;
    for (const Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible && object->textData && object->firstPoint) VisitTextsOfObject(*object, views, take);
    model().ErrorCode = errorCode;
}

TextPlacement PlacementOf(const Objektdaten& object, const std::string& text, int32_t size) {
    const textobjekt& data = *object.textData;
    TextPlacement p;
    p.text = text;
    p.fontName = data.fontName;
    p.size = size;
    p.colour = ColourFromText(object.colourName);
    p.bold = data.bold == 1;
    p.italic = data.italic == 1;
    p.underline = data.underline == 1;
    return p;
}

int32_t ToInt32(Extended value) {
    // Written as a negated comparison so that NaN, which fails every comparison, ends here too.
    // Without the two limits the cast of an out-of-range value would be undefined.
    if (!(value > INT32_MIN)) return INT32_MIN;
    if (!(value < INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(RoundHalfEven(value));
}

}  // namespace

int32_t TextPointSize(int32_t size, Extended zoomFactor) {
    // Size 12 stays 12 at zoom 2 and becomes 6 at zoom 0.5.
    return zoomFactor > 1 ? size : ToInt32(size * zoomFactor);
}

// An inch has 72 points and 2540 hundredths of a millimetre, so 12 points give 423.33, rounded to
// 423.
int32_t MetafileTextHeight(int32_t size) { return ToInt32(size * 2540.0L / 72); }

std::vector<TextPlacement> TextObjectPlacements() {
    std::vector<TextPlacement> placements;
    const Extended zoom = view().ZoomFactor;
    VisitTexts([&](const Objektdaten& object, const std::string& text, const Vector2& image) {
        TextPlacement p = PlacementOf(object, text, TextPointSize(object.textData->size, zoom));
        ImagePointToPixel(image, p.x, p.y);
        placements.push_back(p);
    });
    return placements;
}

std::vector<TextPlacement> MetafileTextPlacements(float k) {
    std::vector<TextPlacement> placements;
    VisitTexts([&](const Objektdaten& object, const std::string& text, const Vector2& image) {
        TextPlacement p = PlacementOf(object, text, MetafileTextHeight(object.textData->size));
        Vector2 point;
        ImageToMetafilePoint(image, point, k);
        p.x = ToInt32(point.x);
        p.y = ToInt32(point.y);
        placements.push_back(p);
    });
    return placements;
}

std::vector<ImageTextPlacement> PrintedTextPlacements() {
    std::vector<ImageTextPlacement> placements;
    // The American arrangement yields nothing here even for a single view, whereas VisitTexts
    // checks it only in a layout.
    if (IsMultiViewLayout() || view().EuropeanArrangement == 0) return placements;
    VisitTexts([&](const Objektdaten& object, const std::string& text, const Vector2& image) {
        placements.push_back({PlacementOf(object, text, object.textData->size), image});
    });
    return placements;
}

void ImageToPrinterPoint(const Vector2& image, int32_t baseY, Vector2& printer, float offsetY, float offsetX, float k,
                         const PrinterResolution& resolution) {
    const ViewState& v = view();
    // The offsets are printer pixels here. With baseY 1000, k 10 and no offset, a point 5 above
    // ImageMinY gets y = 1000 - 50 = 950.
    if (k >= 0) {
        printer.x = (image.x - v.ImageMinX) * k + offsetX;
        printer.y = baseY + (v.ImageMinY - image.y) * k - offsetY;
        return;
    }
    // Lengths, offsets and baseY count in tenths of a millimetre in this branch, hence the
    // division by 10. With UnitFactor 1, k = -2 and no offset, 5 image units give 20 * 5 = 100
    // tenths, which is 10 mm or 120 pixels at 12 per mm.
    const Extended scale = v.UnitFactor * 10 * fabsl(k);
    printer.x = resolution.pixelsPerMmX * (scale * (image.x - v.ImageMinX) + offsetX) / 10;
    printer.y = resolution.pixelsPerMmY * (baseY + scale * (v.ImageMinY - image.y) - offsetY) / 10;
}

}  // namespace kiv
