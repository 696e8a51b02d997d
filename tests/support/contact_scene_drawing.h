#pragma once
// What the generators of contact scenes draw with besides the seeded numbers:
// turns, the solids of the catalogue, and an operand's lines with its corners
// worked out as the protocol moves them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "support/boolean_cases.h"
#include "support/seeded_draw.h"

namespace kiv::test {

struct Matrix {
    Extended m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 operator()(const Vector3& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
};

Matrix operator*(const Matrix& a, const Matrix& b);
// Right-handed about the unit axis.
Matrix AxisTurn(const Vector3& k, Extended angle);
// A unit vector across n.
Vector3 Perpendicular(const Vector3& n);
// The turn taking the unit vector `from` to `to`.
Matrix Turning(const Vector3& from, const Vector3& to);
// The angles u, v, w of a line D(u,v,w), which turns by Rz(w)·Ry(v)·Rx(u).
Vector3 LineAngles(const Matrix& r);

// A solid of the catalogue as its bare keyword builds it.
struct Shape {
    std::vector<Vector3> points;
    std::vector<std::array<int, 2>> edges;
    std::vector<std::vector<int>> faces;  // the corners of each, in no order
};

const Shape& CatalogueShape(const std::string& keyword);

// The lines of one operand, and its corners moved as the protocol moves them.
// A line that the protocol would not carry out exactly as written (a sine or
// cosine or a coordinate snapped to 0 or 1) spoils the draw.
class Operand {
public:
    Operand(const std::string& keyword, const char* colour);

    // Applies a line "T", "S" or "D" with the values as written, to the
    // corners and to the points followed besides them.
    void Apply(const std::string& code, const Vector3& v, std::vector<Vector3*> followed = {});
    const ObjectLines& Lines() const { return lines_; }
    const std::vector<Vector3>& Points() const { return points_; }
    bool Exact() const { return exact_; }

private:
    void NoteSnap(Extended x);
    void Move(const std::string& code, const Vector3& w, Vector3& p, bool checked);

    ObjectLines lines_;
    std::vector<Vector3> points_;
    bool exact_ = true;
};

// A shift of about the scene's size in no special direction, so that no
// coordinate passes near zero.
Vector3 AwayFromZero(Draw& draw, Extended scale);

}  // namespace kiv::test
