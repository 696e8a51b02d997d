/*
 * Checks named curves, keeps copies of their points and hands the records out in the order they
 * were kept. KeepCurve appends to the cached list in the model state, NextCachedCurve looks at the
 * cursor and TakeCachedCurve moves it on. KeepCurve leaves the cursor alone, so it has to stand on
 * the first record before the building pass takes any.
 */
#include "protocol/curve_objects.h"

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/vectors.h"
#include "protocol/object_store.h"
#include "protocol/polygon_normalisation.h"

namespace kiv {

TemporaryObject::~TemporaryObject() { DeleteObject(0, object_); }

bool CheckCurveObject(Objektdaten* object, const std::string& fileName) {
    if (object->faceCount >= 2) {
        model().ErrorText = fileName + "\n" + MessageText(149);
        return false;
    }
    if (!NormalizePolygonShown(object, fileName)) {
        model().ErrorText = fileName + "\n" + MessageText(243);
        return false;
    }
    return true;
}

bool CurveIsClosed(const Objektdaten* object) {
    const EdgeNode* first = object->firstEdge;
    const EdgeNode* last = object->lastEdge;
    // Positions are compared, not nodes, so a curve whose end point is a separate copy of its
    // start is closed too; an object without edges is open.
    return first && last && first->startPoint && last->endPoint &&
           PointsEqual(last->endPoint->position, first->startPoint->position);
}

CachedCurve* KeepCurve(const Objektdaten* object, bool closed) {
    ModelState& m = model();
    CachedCurve* curve = NewNode<CachedCurve>();
    // An object without points still gives a record, so the order of the records is kept.
    if (object->firstPoint) CopyPointRange(object->firstPoint, object->lastPoint, curve->firstPoint, curve->lastPoint);
    curve->pointCount = static_cast<int32_t>(Length(curve->firstPoint, curve->lastPoint));
    curve->closed = closed ? 1 : 0;
    Append(curve, m.CachedCurvesHead, m.CachedCurvesTail);
    return curve;
}

const CachedCurve* NextCachedCurve() { return model().CachedCurveCursor; }

Extended CachedPointCount(const CachedCurve* record, bool second) {
    if (!record) return 0;
    return second ? Extended(Length(record->firstPoint2, record->lastPoint2))
                  : Extended(Length(record->firstPoint, record->lastPoint));
}

bool CountsFitBeforeCurves(const ObjectCounts& counts, bool takesRecord, Extended limit) {
    if (CountsFitOrRefuse(counts, limit)) return true;
    if (takesRecord) TakeCachedCurve();
    return false;
}

CachedCurve* TakeCachedCurve() {
    ModelState& m = model();
    CachedCurve* curve = m.CachedCurveCursor;
    // The tail is recognised by comparison; after it the cursor is null and further calls return
    // null.
    if (curve) m.CachedCurveCursor = curve == m.CachedCurvesTail ? nullptr : curve->next;
    return curve;
}

}  // namespace kiv
