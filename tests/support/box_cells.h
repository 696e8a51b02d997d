#pragma once
// The exact answer for solids made of axis-parallel boxes, each the first box
// less the further ones: space cut into cells by every box's planes, each cell
// wholly in or out of every box, and what an operation leaves counted cell by
// cell, its volume and the Euler characteristic of its surface.

#include <vector>

#include "support/contact_scenes.h"

namespace kiv::test {

// A box, or a solid standing in it that fills a share of it: a prism along z
// whose box no plane of another box cuts across in x or y.
struct CellBox {
    Box box;
    Extended fill = 1;
};

// The first box less each further one.
using BoxSolid = std::vector<CellBox>;

struct CellAnswer {
    // NaN where two boxes of a share meet in a cell, or a plane cuts across one.
    Extended volume = 0;
    // Of its surface, where pieces touch along an edge or at a corner as one;
    // a box of a share counts whole.
    int boundaryEuler = 0;
    // Of its surface, each face between a cell in and one out; NaN where a
    // box of a share holds a cell.
    Extended area = 0;
};

CellAnswer CellsOf(const BoxSolid& solid);
// mode: union, intersection or difference, first less second.
CellAnswer CellsOf(const BoxSolid& first, const BoxSolid& second, int mode);

}  // namespace kiv::test
