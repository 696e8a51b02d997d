/*
 * Answers the protocol run's requests to the views by passing them on to the projection, display
 * list and zoom functions. The angle reset is worked out here, and the animation scale is a flag
 * in view(). One shared object without data of its own serves all callers.
 */
#include "display/run_view_services.h"

#include "display/display_list.h"
#include "display/plot_mapping.h"
#include "display/projection.h"
#include "display/view_state.h"

namespace kiv {

namespace {

// The views read their windows' default texts again.
void ResetViewAngles() {
    ViewState& v = view();
    const ViewState defaults;
    for (int i = 0; i < 3; ++i) {
        v.DialogPairs[i].first = defaults.DialogPairs[i].first;
        v.DialogPairs[i].second = defaults.DialogPairs[i].second;
    }
    // Set before the branches below, because the perspective branch copies these two into the
    // current view angles.
    v.CentralLongitude = 40;
    v.CentralLatitude = 0;
    // In a view that is neither axonometric nor perspective, ViewLongitude and ViewLatitude keep
    // their values.
    if (v.ViewAxonometric) {
        v.AxoLongitude = defaults.AxoLongitude;
        v.AxoLatitude = defaults.AxoLatitude;
        v.ViewLongitude = v.AxoLongitude;
        v.ViewLatitude = v.AxoLatitude;
    } else if (v.ViewPerspective) {
        v.ViewLongitude = v.CentralLongitude;
        v.ViewLatitude = v.CentralLatitude;
    }
}

struct RunViewServices : ViewServices {
    void projectObject(Objektdaten* object) override { ProjectObject(object); }
    void projectPoint(const Vector3& point, Vector2& image) override { PointImage(point, image); }
    void movePoint(PointNode& point, const Vector3& position) override { MovePoint(point, position); }
    void clearDisplayList() override { ClearDisplayList(); }
    void resetZoom() override { ResetZoom(); }
    void resetViewAngles() override { ResetViewAngles(); }
    void keepAnimationScale(bool keep) override { view().KeepAnimationScale = keep ? 1 : 0; }
};

}  // namespace

ViewServices& runViewServices() {
    static RunViewServices instance;
    return instance;
}

}  // namespace kiv
