#pragma once
// What the export changes of an object while it writes it (point numbers, a
// temporary enlargement), saved before and put back exactly when the object
// is done, also when writing fails half-way.

#include <vector>

#include "core/model_records.h"

namespace kiv {

// Multiplies the points, the inside point, the extents and the face planes by
// the factor; every normal keeps its direction.
void ScaleObjectInPlace(Objektdaten* object, Extended factor);

class ExportedObjectState {
public:
    explicit ExportedObjectState(Objektdaten* object);
    ~ExportedObjectState();
    ExportedObjectState(const ExportedObjectState&) = delete;
    ExportedObjectState& operator=(const ExportedObjectState&) = delete;

private:
    struct PointState {
        Vector3 position;
        int32_t number;
    };
    Objektdaten* object_;
    std::vector<PointState> points_;
    std::vector<Plane> planes_;
    Vector3 insidePoint_;
    Extended extents_[6];
};

}  // namespace kiv
