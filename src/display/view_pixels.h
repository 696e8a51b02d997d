#pragma once
// Pixels of the drawing area for image and space points, through the page
// mapping and the device mapping last fitted, and the prime marks that name a
// point's image in the plan, front and side view.

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

enum LayoutViewKind : int32_t { PlanView = 0, FrontView = 1, SideView = 2 };

void ImagePointToPixel(const Vector2& image, int32_t& x, int32_t& y);
// Projects the point first. False, with x and y unchanged and ErrorCode 50,
// when the central projection gives it no image.
bool SpacePointToPixel(const Vector3& point, int32_t& x, int32_t& y);

// The pixel x of the image point moved by dx along x', and the pixel y of the
// point moved by dy along y'; the F forms unrounded.
int32_t ImageXToPixel(const Vector2& image, Extended dx);
int32_t ImageYToPixel(const Vector2& image, Extended dy);
Extended ImageXToPixelF(const Vector2& image, Extended dx);
Extended ImageYToPixelF(const Vector2& image, Extended dy);

Extended PixelDistance(Extended x1, Extended y1, Extended x2, Extended y2);

// An apostrophe for the plan, a double quote for the front view, both for the
// side view; the prime and double prime characters for the font "Symbol".
void AppendViewPrimes(int32_t viewKind, const std::string& fontName, std::string& text);

}  // namespace kiv
