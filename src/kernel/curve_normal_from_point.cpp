/*
 * Readies a picked curve as a stored, normalised polygon and then searches its chain for the foot
 * of the normal from a point.
 */
#include "kernel/curve_normal_from_point.h"

#include "kernel/object_registration.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_file_format.h"

namespace kiv {

NormalResult NormalFromPointToCurve(Objektdaten*& object, const Vector3& p, const Vector3& pickVertex,
                                    const Tell& tell) {
    if (!object) return {};
    // The conversion comes first because the file name below is read from the object's first line.
    if (object->firstLine != object->lastLine) ConvertToStoredObject(1, object, tell);
    if (!object->firstLine || !NormalizePolygon(object, HeaderNamePart(object->firstLine->line) + ".dat", tell))
        return {};
    return NormalFootOnChain(object, p, pickVertex);
}

}  // namespace kiv
