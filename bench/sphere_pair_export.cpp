// Writes the two spheres of the Boolean benchmarks as plain lists for another
// engine to read: for each sphere a line "solid", its corners as "v x y z" and
// its faces as "f i j k ..." (corner numbers from 0, turned so that the corners
// run anticlockwise seen from outside).
// Usage: sphere_pair_export SIZE FILE

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/list.h"
#include "geometry/face_triangulation.h"
#include "sphere_pair.h"

namespace {

using namespace kiv;

Vector3 Centre(const Objektdaten* o) {
    Vector3 sum{0, 0, 0};
    long count = 0;
    for (const PointNode* p : Walk<const PointNode>(o->firstPoint, o->lastPoint)) {
        sum = sum + p->position;
        ++count;
    }
    return (Extended(1) / count) * sum;
}

// Twice the loop's area vector (Newell's sum).
Vector3 AreaVector(const std::vector<const PointNode*>& loop) {
    Vector3 n{0, 0, 0};
    for (size_t k = 0; k < loop.size(); ++k) n = n + Cross(loop[k]->position, loop[(k + 1) % loop.size()]->position);
    return n;
}

bool WriteSolid(std::FILE* out, const Objektdaten* o) {
    std::fprintf(out, "solid\n");
    std::unordered_map<const PointNode*, long> number;
    for (const PointNode* p : Walk<const PointNode>(o->firstPoint, o->lastPoint)) {
        number.emplace(p, static_cast<long>(number.size()));
        std::fprintf(out, "v %.17Lg %.17Lg %.17Lg\n", p->position.x, p->position.y, p->position.z);
    }
    const Vector3 centre = Centre(o);
    for (const FaceNode* f : Walk<const FaceNode>(o->firstFace, o->lastFace)) {
        FaceBoundary boundary = TraceFaceBoundary(f);
        if (!boundary.closed || boundary.loops.size() != 1) return false;
        std::vector<const PointNode*>& loop = boundary.loops.front();
        if (VecDot(AreaVector(loop), loop.front()->position - centre) < 0) std::reverse(loop.begin(), loop.end());
        std::fprintf(out, "f");
        for (const PointNode* p : loop) std::fprintf(out, " %ld", number.at(p));
        std::fprintf(out, "\n");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
        return 2;
    }
    if (!bench::BuildSpheres(std::atol(argv[1]))) {
        std::fprintf(stderr, "the spheres were not built\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    bool written = true;
    for (const Objektdaten* o : Walk<const Objektdaten>(model().ObjectListHead, model().ObjectListTail))
        written = WriteSolid(out, o) && written;
    return std::fclose(out) == 0 && written ? 0 : 1;
}
