#pragma once
// What the users of a solid's face triangles see: the triangles of each face
// cover it once, the STL file read back is closed, turned outwards and
// encloses the solid's volume, and the information gives its area and volume.

#include <string>

#include "core/model_records.h"

namespace kiv::test {

// Every fault found, each led by "; "; empty when the triangles of every face
// cover it (all inside it, no two overlapping) and their areas sum to `area`.
std::string TriangleFaults(const Objektdaten& solid, Extended area);

// What the STL check asks beyond edges run more often one way than the other
// and the volume.
struct StlCheck {
    bool admesh = false;  // read by admesh too
    // No gap of no width either, where a triangle's side passes a corner that
    // lies on it and the face's triangle of no area there is left out.
    bool gapless = true;
    // The largest distance of a corner from its face's plane: the volume may
    // be off by as much times the area.
    Extended offPlane = 0;
};

// The faults of the STL file of the solid alone (the model's other objects
// hidden), written to `path` and read back. The volume is held to what the
// file's floats can keep.
std::string StlFaults(const Objektdaten& solid, Extended volume, Extended area, const std::string& path,
                      StlCheck check);

// The faults of the information's surface area and volume.
std::string InformationFaults(Objektdaten& solid, Extended volume, Extended area);

}  // namespace kiv::test
