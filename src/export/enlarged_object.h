#pragma once
// An object enlarged in place while an export works on it, so that the fixed
// tolerances of the geometry routines stay small against its edges. Leaving
// the scope puts back the very coordinates, planes and box it had before.

#include <vector>

#include "core/model_records.h"

namespace kiv {

// Objects whose shortest edge is below this are enlarged for the export.
inline constexpr Extended MinExportEdgeLength = 0.5L;

class EnlargedObject {
public:
    explicit EnlargedObject(Objektdaten* object);
    ~EnlargedObject();
    EnlargedObject(const EnlargedObject&) = delete;
    EnlargedObject& operator=(const EnlargedObject&) = delete;

    // The enlargement (ExportUpscale); 1 when the object kept its size.
    Extended factor() const { return factor_; }

private:
    Objektdaten* object_;
    Extended factor_ = 1;
    std::vector<Vector3> positions_;
    std::vector<Extended> planeConstants_;
    Vector3 insidePoint_;
    Extended box_[6] = {0, 0, 0, 0, 0, 0};
};

// The shortest edge of the object longer than Epsilon (an edge of no length
// says nothing about the object's size); 0 when there is none.
Extended ShortestExportEdge(const Objektdaten* object);

}  // namespace kiv
