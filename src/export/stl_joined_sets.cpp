#include "export/stl_joined_sets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace kiv {

namespace {

// Keys numbered in the order met, in a table of open addressing that grows
// to stay at most half full.
template <class Key, class Traits> class Numbering {
public:
    explicit Numbering(size_t expected) : slots_(std::bit_ceil(2 * expected + 16), -1) {}
    uint32_t of(const Key& key) {
        const size_t mask = slots_.size() - 1;
        for (size_t at = Slot(key) & mask;; at = (at + 1) & mask) {
            const int32_t slot = slots_[at];
            if (slot >= 0 && Traits::Same(keys_[size_t(slot)], key)) return uint32_t(slot);
            if (slot >= 0) continue;
            slots_[at] = int32_t(keys_.size());
            keys_.push_back(key);
            if (2 * keys_.size() > slots_.size()) Grow();
            return uint32_t(keys_.size() - 1);
        }
    }
    size_t size() const { return keys_.size(); }

private:
    static size_t Slot(const Key& key) {
        const uint64_t h = Traits::Hash(key);
        return size_t(h ^ (h >> 32));
    }
    void Grow() {
        slots_.assign(2 * slots_.size(), -1);
        const size_t mask = slots_.size() - 1;
        for (size_t k = 0; k < keys_.size(); ++k) {
            size_t at = Slot(keys_[k]) & mask;
            while (slots_[at] >= 0) at = (at + 1) & mask;
            slots_[at] = int32_t(k);
        }
    }
    std::vector<int32_t> slots_;
    std::vector<Key> keys_;
};

uint64_t Bits(Extended v) { return std::bit_cast<uint64_t>(v == 0 ? 0.0 : static_cast<double>(v)); }

// Corners, kept as pointers into the faces' triangles, which stay put
// meanwhile, are the same where their coordinates are; the hash rounds
// them to doubles.
struct CornerKeys {
    static uint64_t Hash(const Vector3* p) {
        uint64_t h = Bits(p->x) * 0x9E3779B97F4A7C15ULL;
        h = (h ^ (h >> 29) ^ Bits(p->y)) * 0xBF58476D1CE4E5B9ULL;
        return (h ^ (h >> 31) ^ Bits(p->z)) * 0x94D049BB133111EBULL;
    }
    static bool Same(const Vector3* p, const Vector3* q) { return p->x == q->x && p->y == q->y && p->z == q->z; }
};

// A side by its corners' numbers, the lower in the high half.
struct SideKeys {
    static uint64_t Hash(uint64_t side) { return side * 0x9E3779B97F4A7C15ULL; }
    static bool Same(uint64_t a, uint64_t b) { return a == b; }
};

using CornerNumbers = Numbering<const Vector3*, CornerKeys>;
using SideNumbers = Numbering<uint64_t, SideKeys>;

// A side between two corners as a face's triangles run it: +1 from the lower
// corner number to the higher, -1 back; once summed over the face, its
// boundary's sides are left.
struct Run {
    uint64_t side;
    int32_t face;
    int32_t run;
};

Extended Determinant(const Vector3& a, const Vector3& b, const Vector3& c) { return VecDot(a, Cross(b, c)); }

// Six times the volume of the cones from the apex over a face's triangles,
// and the sum of their sizes.
struct Cones {
    Extended volume = 0, size = 0;
};

// Every side of the face's triangles, turned as a whole along the face's
// normal, and its cones.
void AddFaceRuns(const StlFace& face, int32_t f, const Vector3& apex, CornerNumbers& corners, std::vector<Run>& runs,
                 Cones& sums) {
    const bool turned = VecDot(TrianglesTurn(face.triangles), face.normal) < 0;
    for (const FaceTriangle& t : face.triangles) {
        const Vector3& first = turned ? t.b : t.a;
        const Vector3& second = turned ? t.a : t.b;
        const uint32_t ring[3] = {corners.of(&first), corners.of(&second), corners.of(&t.c)};
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = ring[k], to = ring[(k + 1) % 3];
            if (from == to) continue;
            const auto [low, high] = std::minmax(from, to);
            runs.push_back({uint64_t(low) << 32 | high, f, from < to ? 1 : -1});
        }
        const Extended cone = Determinant(first - apex, second - apex, t.c - apex);
        sums.volume += cone;
        sums.size += std::fabs(cone);
    }
}

// One face's runs summed per side, those that cancel dropped, the sums cut
// to their sign, each side given its number: the face's boundary, appended.
void AddBoundary(std::vector<Run>& runs, SideNumbers& sides, std::vector<Run>& boundaries) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.side < b.side; });
    for (size_t i = 0; i < runs.size();) {
        Run sum = runs[i];
        for (++i; i < runs.size() && runs[i].side == sum.side; ++i) sum.run += runs[i].run;
        if (sum.run == 0) continue;
        boundaries.push_back({sides.of(sum.side), sum.face, sum.run > 0 ? 1 : -1});
    }
}

// The boundaries' runs ordered by side number, in face order within a side.
std::vector<Run> BySide(const std::vector<Run>& boundaries, size_t sideCount) {
    std::vector<size_t> start(sideCount + 1, 0);
    for (const Run& r : boundaries) ++start[r.side + 1];
    for (size_t k = 0; k < sideCount; ++k) start[k + 1] += start[k];
    std::vector<Run> ordered(boundaries.size());
    for (const Run& r : boundaries) ordered[start[r.side]++] = r;
    return ordered;
}

struct Link {
    int32_t other;
    uint8_t turns;  // both run the side the same way: one of them must turn
};

// Which faces a side of exactly two joins, as lists per face; the faces that
// bound a side alone (`open`), and where sides bounded by more faces begin
// and end among the runs.
struct Joins {
    std::vector<int32_t> start;  // per face into links, one more at the end
    std::vector<Link> links;
    std::vector<uint8_t> open;
    std::vector<std::pair<size_t, size_t>> crowded;
};

Joins JoinBoundaries(const std::vector<Run>& runs, size_t faceCount) {
    Joins joins;
    joins.open.assign(faceCount, 0);
    joins.start.assign(faceCount + 1, 0);
    std::vector<size_t> pairs;  // the first run of each side of two
    for (size_t k = 0; k < runs.size();) {
        size_t end = k + 1;
        while (end < runs.size() && runs[end].side == runs[k].side) ++end;
        if (end - k == 1) joins.open[size_t(runs[k].face)] = 1;
        else if (end - k > 2) joins.crowded.push_back({k, end});
        else {
            pairs.push_back(k);
            ++joins.start[size_t(runs[k].face) + 1];
            ++joins.start[size_t(runs[k + 1].face) + 1];
        }
        k = end;
    }
    for (size_t f = 0; f < faceCount; ++f) joins.start[f + 1] += joins.start[f];
    joins.links.resize(2 * pairs.size());
    std::vector<int32_t> fill(joins.start.begin(), joins.start.end() - 1);
    for (const size_t k : pairs) {
        const Run& a = runs[k];
        const Run& b = runs[k + 1];
        const uint8_t turns = a.run == b.run;
        joins.links[size_t(fill[size_t(a.face)]++)] = {b.face, turns};
        joins.links[size_t(fill[size_t(b.face)]++)] = {a.face, turns};
    }
    return joins;
}

// The faces reached from the seed over the joins, each turned against it
// where the links say so.
void ReachSet(size_t seed, const Joins& joins, int32_t number, StlJoinedSets& joined) {
    StlJoinedSet& set = joined.sets[size_t(number)];
    set.faces.assign(1, seed);
    joined.setOf[seed] = number;
    for (size_t i = 0; i < set.faces.size(); ++i) {
        const size_t f = set.faces[i];
        for (int32_t k = joins.start[f]; k < joins.start[f + 1]; ++k) {
            const Link& link = joins.links[size_t(k)];
            const size_t other = size_t(link.other);
            const uint8_t wanted = joined.turned[f] ^ link.turns;
            if (joined.setOf[other] < 0) {
                joined.setOf[other] = number;
                joined.turned[other] = wanted;
                set.faces.push_back(other);
            } else if (joined.turned[other] != wanted) {
                set.agrees = false;
            }
        }
    }
}

// A side of more than two faces leaves each set among them sealed only
// where the set's faces run it as often each way.
void UnsealCrowdedSides(const std::vector<Run>& runs, const Joins& joins, StlJoinedSets& joined) {
    std::vector<std::pair<int32_t, int>> balance;  // per set on the side
    for (const auto& [begin, end] : joins.crowded) {
        balance.clear();
        for (size_t k = begin; k < end; ++k) {
            const size_t f = size_t(runs[k].face);
            const int run = joined.turned[f] ? -runs[k].run : runs[k].run;
            auto at = std::find_if(balance.begin(), balance.end(),
                                   [&](const auto& b) { return b.first == joined.setOf[f]; });
            if (at == balance.end()) balance.push_back({joined.setOf[f], run});
            else at->second += run;
        }
        for (const auto& [set, sum] : balance)
            if (sum != 0) joined.sets[size_t(set)].sealed = false;
    }
}

// Every face's boundary runs, ordered by side, and its cones; false when
// cancelled.
bool FaceBoundaries(const std::vector<StlFace>& faces, const CancelCheck& cancelled, std::vector<Run>& bySide,
                    std::vector<Cones>& cones) {
    size_t triangles = 0;
    for (const StlFace& face : faces) triangles += face.triangles.size();
    // A closed surface of triangles has about half as many corners.
    CornerNumbers corners(triangles / 2);
    SideNumbers sides(3 * triangles / 2);
    std::vector<Run> runs, boundaries;
    boundaries.reserve(3 * triangles);
    cones.assign(faces.size(), {});
    const auto first = std::find_if(faces.begin(), faces.end(), [](const StlFace& f) { return !f.triangles.empty(); });
    const Vector3 apex = first == faces.end() ? Vector3{} : first->triangles.front().a;
    for (size_t f = 0; f < faces.size(); ++f) {
        if (cancelled && cancelled()) return false;
        runs.clear();
        AddFaceRuns(faces[f], int32_t(f), apex, corners, runs, cones[f]);
        AddBoundary(runs, sides, boundaries);
    }
    bySide = BySide(boundaries, sides.size());
    return true;
}

// The set's volume and size, and whether it is sealed but for sides of more
// than two faces.
void SumSet(const Joins& joins, const std::vector<Cones>& cones, const StlJoinedSets& joined, StlJoinedSet& set) {
    set.sealed = set.agrees;
    for (const size_t f : set.faces) {
        set.sealed = set.sealed && !joins.open[f];
        set.volume += joined.turned[f] ? -cones[f].volume : cones[f].volume;
        set.size += cones[f].size;
    }
}

}  // namespace

bool JoinStlFaces(const std::vector<StlFace>& faces, const CancelCheck& cancelled, StlJoinedSets& joined) {
    std::vector<Run> runs;
    std::vector<Cones> cones;
    if (!FaceBoundaries(faces, cancelled, runs, cones)) return false;
    const Joins joins = JoinBoundaries(runs, faces.size());
    joined.sets.clear();
    joined.setOf.assign(faces.size(), -1);
    joined.turned.assign(faces.size(), 0);
    for (size_t seed = 0; seed < faces.size(); ++seed) {
        if (joined.setOf[seed] >= 0 || faces[seed].triangles.empty()) continue;
        const auto number = int32_t(joined.sets.size());
        joined.sets.emplace_back();
        ReachSet(seed, joins, number, joined);
        SumSet(joins, cones, joined, joined.sets.back());
    }
    UnsealCrowdedSides(runs, joins, joined);
    return true;
}

int EnclosedSide(const StlJoinedSet& set) {
    // Sums this close to zero beside their parts tell nothing.
    constexpr Extended Flat = 1e-9L;
    if (!set.sealed || !(std::fabs(set.volume) > Flat * set.size)) return 0;
    return set.volume > 0 ? 1 : -1;
}

}  // namespace kiv
