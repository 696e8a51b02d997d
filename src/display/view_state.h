#pragma once
// The state of the views: projection type, view angles, the principal point and
// distance of the central projection, the view flags and the edge display mode,
// the projection set up from them, and the image extents of the projected model.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

enum ProjectionKind : int32_t {
    ProjectionAxonometric = 0,
    ProjectionCentral = 1,
    ProjectionFrontalOblique = 2,
    ProjectionHorizontalOblique = 3
};

struct ViewDialogPair {
    Extended first = 0, second = 0;
    Extended savedFirst = 0, savedSecond = 0;  // compared by the view-change test
};

struct ViewState {
    int32_t ProjectionType = ProjectionAxonometric;
    Extended ViewLongitude = 34.3L, ViewLatitude = 23.2L;
    Extended AxoLongitude = 34.3L, AxoLatitude = 23.2L;
    Extended SavedViewLongitude = 34.3L, SavedViewLatitude = 23.2L;
    // The view angles that the two oblique projections are drawn with.
    Extended FrontalObliqueLongitude = 19.45L, FrontalObliqueLatitude = 18.4L;
    Extended HorizontalObliqueLongitude = 30.0L, HorizontalObliqueLatitude = 63.4L;
    Extended CentralLongitude = 40.0L, CentralLatitude = 0.0L;
    Vector3 PrincipalPoint;
    Extended PrincipalDistance = 100.0L;
    Extended DialogPrincipalDistance = 100.0L;
    Extended PrincipalDistanceSquared = 10000.0L;  // 0 for every parallel projection
    // The central projection keeps the principal point and distance set in its
    // dialog instead of taking them from the model.
    uint8_t KeepCentralSettings = 0;

    // The projection of SetUpProjection: sines and cosines of the view angles
    // rounded to 6 decimals, the image plane n·p = c, the unit view direction
    // into the scene, and the eye of the central projection.
    Extended SinLongitude = 0, CosLongitude = 1, SinLatitude = 0, CosLatitude = 1;
    Vector3 ImagePlaneNormal;
    Extended ImagePlaneConstant = 0;
    Vector3 ViewDirection;
    Vector3 ProjectionCentre;

    // The extents of the projected model.
    Extended ImageMinX = 1e30L, ImageMaxX = -1e30L, ImageMinY = 1e30L, ImageMaxY = -1e30L;
    uint8_t ProjectionTestOnly = 0;  // project without storing anything
    uint8_t KeepAnimationScale = 0;  // the extents are neither reset nor widened

    ViewDialogPair DialogPairs[3] = {{120, -105, 120, -105}, {135, 0.5L, 135, 0.5L}, {120, 0.5L, 120, 0.5L}};

    uint8_t ViewAxonometric = 1;
    uint8_t ViewPlan = 0, ViewFront = 0, ViewSide = 0;
    uint8_t ViewFrontalOblique = 0, ViewHorizontalOblique = 0, ViewPerspective = 0;
    uint8_t ViewPlanFront = 0, ViewFrontSide = 0, ViewPlanFrontSide = 0;

    int32_t HiddenLineMode = -1;  // -1 wire frame
    int32_t SavedHiddenLineMode = -1;
    uint8_t OutlineOnly = 1;
    int32_t AxesMode = 0;

    // Limits of the coordinates of display-list entries.
    Extended DisplayCoordinateMax = 1.7e38L;
    Extended DisplayCoordinateMin = 2.9e-39L;

    // The plot window last fitted into a device and the mapping it gives.
    struct PlotRect {
        Extended left = 0, top = 0, right = 0, bottom = 0;  // top is the larger y
    };
    PlotRect PlotWindow;
    int32_t DeviceWidth = 0, DeviceHeight = 0;
    Extended SheetWidth = 0, SheetHeight = 0;
    Extended PaperWidth = 38, PaperHeight = 28, PaperMargin = 1;  // the largest sheet, in cm
    Extended SheetOffsetX = 19, SheetOffsetY = 14;
    Extended PixelRatioX = 1, PixelRatioY = 1;
    Extended PlotScale = 1, PlotScaleX = 1, PlotScaleY = 1;
    Extended PlotOriginX = 0, PlotOriginY = 0;
    int32_t DeviceOriginX = 0, DeviceOriginY = 0;

    // Zoom and pan of the drawing area; the offsets are device pixels.
    struct ZoomState {
        Extended factor = 1;
        uint8_t active = 0;
        int32_t panX = 0, panY = 0, zoomX = 0, zoomY = 0;
    };
    Extended ZoomFactor = 1;
    Extended ZoomMax = 10, ZoomMin = 0.3L, ZoomStep = 0.1L;
    int32_t ZoomOffsetX = 0, ZoomOffsetY = 0;
    int32_t PanOffsetX = 0, PanOffsetY = 0;
    uint8_t ZoomOrPanActive = 0;
    ZoomState SavedZoomState;

    // The drawing frame: the image extents kept by the last rebuild, the
    // frame's size, and the scale of a print (PrintScale n means 1:n, none
    // when not positive; UnitFactor is millimetres per drawing unit).
    Extended KeptImageMinX = 0, KeptImageMaxX = 0, KeptImageMinY = 0, KeptImageMaxY = 0;
    Extended ImageWidth = 0, ImageHeight = 0;
    Extended PrintScale = 0;
    Extended UnitFactor = 10;
    Extended ScaleCorrection = 1;
    Extended PrintAreaWidth = 380, PrintAreaHeight = 280;  // millimetres
    Extended PrintOffsetX = 0, PrintOffsetY = 0;  // centimetres

    // Associated views: the arrangement, each view's part of the display list,
    // its image extents before shifting, and the shifts of plan and side view.
    struct ViewExtents {
        Extended minX = 0, maxX = 0, minY = 0, maxY = 0;
    };
    uint8_t EuropeanArrangement = 1;  // 0 American
    uint8_t DinArrangement = 0;
    DisplayListEntry* FrontListHead = nullptr;
    DisplayListEntry* FrontListTail = nullptr;
    int32_t FrontListCount = 0;
    DisplayListEntry* PlanListHead = nullptr;
    DisplayListEntry* PlanListTail = nullptr;
    int32_t PlanListCount = 0;
    DisplayListEntry* SideListHead = nullptr;
    DisplayListEntry* SideListTail = nullptr;
    int32_t SideListCount = 0;
    ViewExtents FrontViewExtents, PlanViewExtents, SideViewExtents;
    Extended PlanViewOffsetY = 0, SideViewOffsetX = 0;

    int32_t AxesColourIndex = 0;
};

ViewState& view();
void InitialiseViewState();

}  // namespace kiv
