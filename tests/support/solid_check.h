#pragma once
// One check of a closed solid that every modelling test can print: the faces'
// boundaries traced here through the shared points of their edges, each loop
// turned by its face's stored normal (outer loops anticlockwise, holes
// clockwise), then every edge run once each way, the Euler–Poincaré count, flat
// faces and the enclosed volume.

#include <optional>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace kiv::test {

struct SolidShape {
    int shells = 1;
    int genus = 0;
    Extended planeTolerance = 1e-6L;   // largest distance of a corner from its face's plane
    Extended volumeTolerance = 1e-7L;  // relative, against SolidVolume
    // Shells may touch at corners and along edges: an edge bounds an even
    // number of faces, run as often each way, and Euler's count is taken per
    // shell (faces joined through edges of two faces), a corner once for each
    // fan of faces round it, but once for fans lying on each other within
    // `planeTolerance`; `shells` is not used.
    bool touchingShells = false;
    // The Euler characteristic of the surface where it is known (2 for each
    // piece, less 2 for each hole through one, plus 2 for each void; less
    // where pieces touch along an edge or at a corner, counted once there):
    // it stands for the shells and the genus, which the faces alone do not
    // tell, and the corners and edges count by where they lie.
    std::optional<int> boundaryEuler = std::nullopt;
    // A face's loops that touch at a corner are traced as loops of their own,
    // each turned alone; otherwise the walk goes on at such a corner along
    // the first edge it finds, and may run round a hole the outer loop's way.
    bool cutAtTouchingCorners = false;
};

// What is wrong with the object as a closed solid of the expected shape, one
// readable line per fault; empty when it is sound. Non-const because the
// volume routine may store a new inner point.
std::vector<std::string> SolidCheckFailures(Objektdaten& object, SolidShape expected = {});

// The failures joined into lines, for a test's message.
std::string JoinedFailures(const std::vector<std::string>& failures);

// The volume enclosed by the loops turned by the stored normals (negative when
// they point inwards); NaN when a face does not close.
Extended OrientedLoopVolume(const Objektdaten& object, bool cutAtTouchingCorners = false);

// The shells: faces joined through the edges their boundaries share.
int ShellCount(const Objektdaten& object);

// The largest distance of a corner from its face's plane.
Extended LargestOffPlane(const Objektdaten& object);

}  // namespace kiv::test
