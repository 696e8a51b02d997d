/*
 * Turns space and image points into pixels by a chain of mappings: projection to the image, image
 * to page, page to device. The functions keep no state of their own and depend on the projection
 * and the mappings set up beforehand. The view primes appended to point names are chosen here as
 * well.
 */
#include "display/view_pixels.h"

#include <cmath>

#include "core/model_state.h"
#include "core/text_case.h"
#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/projection.h"

namespace kiv {

namespace {

Vector2 PageOf(const Vector2& image) {
    Vector2 page;
    ImageToPagePoint(image, page);
    return page;
}

// The prime marks of the font Symbol, written as the Unicode characters they show.
constexpr const char* SymbolPrime = "\u2032";
constexpr const char* SymbolDoublePrime = "\u2033";

}  // namespace

void ImagePointToPixel(const Vector2& image, int32_t& x, int32_t& y) {
    const Vector2 page = PageOf(image);
    x = WorldToDeviceX(page.x);
    y = WorldToDeviceY(page.y);
}

bool SpacePointToPixel(const Vector3& point, int32_t& x, int32_t& y) {
    Vector2 image;
    ProjectPoint(point, image);
    // ProjectPoint reports a missing image through the shared ErrorCode, which stays set for the
    // caller.
    if (model().ErrorCode > 0) return false;
    ImagePointToPixel(image, x, y);
    return true;
}

// The offset is added in image units before the mapping, so its length in pixels follows the scale
// of the drawing. The same holds for the three functions below.
int32_t ImageXToPixel(const Vector2& image, Extended dx) { return WorldToDeviceX(PageOf({image.x + dx, image.y}).x); }

int32_t ImageYToPixel(const Vector2& image, Extended dy) { return WorldToDeviceY(PageOf({image.x, image.y + dy}).y); }

Extended ImageXToPixelF(const Vector2& image, Extended dx) {
    return WorldToDeviceXF(PageOf({image.x + dx, image.y}).x);
}

Extended ImageYToPixelF(const Vector2& image, Extended dy) {
    return WorldToDeviceYF(PageOf({image.x, image.y + dy}).y);
}

Extended PixelDistance(Extended x1, Extended y1, Extended x2, Extended y2) {
    return sqrtl((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Appends to the text: "P" becomes P" for the front view and P"' for the side view, while an
// unknown kind leaves it as it is. The font name is compared without regard to case.
void AppendViewPrimes(int32_t viewKind, const std::string& fontName, std::string& text) {
    const bool symbol = LowerCase(fontName) == "symbol";
    const std::string prime = symbol ? SymbolPrime : "'";
    const std::string doublePrime = symbol ? SymbolDoublePrime : "\"";
    switch (viewKind) {
    case PlanView:
        text += prime;
        break;
    case FrontView:
        text += doublePrime;
        break;
    case SideView:
        text += doublePrime + prime;
        break;
    default:
        break;
    }
}

}  // namespace kiv
