#pragma once
// An object enlarged in place while an export works on it, so that the fixed
// tolerances of the geometry routines stay small against its edges. Leaving
// the scope puts back exactly what the export changed of it.

#include "core/model_records.h"
#include "export/exported_object_state.h"

namespace kiv {

// Objects whose shortest edge is below this are enlarged for the export.
inline constexpr Extended MinExportEdgeLength = 0.5L;

class EnlargedObject {
public:
    explicit EnlargedObject(Objektdaten* object);

    // The enlargement (ExportUpscale); 1 when the object kept its size.
    Extended factor() const { return factor_; }

private:
    ExportedObjectState saved_;
    Extended factor_ = 1;
};

}  // namespace kiv
