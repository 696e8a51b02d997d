// Traces every face independently of the modeller's own loop code.

#include "support/solid_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "commands/object_information.h"
#include "core/list.h"
#include "core/union_roots.h"

namespace kiv::test {
namespace {

struct Step {
    const EdgeNode* edge;
    bool forward;  // from its start point to its end point
};
using Loop = std::vector<Step>;

const PointNode* From(const Step& s) { return s.forward ? s.edge->startPoint : s.edge->endPoint; }
const PointNode* To(const Step& s) { return s.forward ? s.edge->endPoint : s.edge->startPoint; }

struct FaceLoops {
    std::vector<Loop> loops;
    bool closed = true;
};

// Boundary edges once in the face; an edge the face uses twice is a bridge to a
// hole and cancels out.
std::vector<const EdgeNode*> BoundaryEdges(const FaceNode* face) {
    std::map<const EdgeNode*, int> uses;
    std::vector<const EdgeNode*> order;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation == UseInnerLine || !use->edge) continue;
        if (uses[use->edge]++ == 0) order.push_back(use->edge);
    }
    std::vector<const EdgeNode*> edges;
    for (const EdgeNode* e : order)
        if (uses[e] % 2 == 1) edges.push_back(e);
    return edges;
}

Vector3 NewellNormal(const Loop& loop);
// A walk that passes a corner twice, where a face's loops touch, is cut there
// into simple loops: each is then turned on its own, whichever way the walk
// went on at the corner. A part that encloses nothing (out and back along two
// edges between the same corners) stays in the walk.
void AppendSimpleLoops(const Loop& walk, std::vector<Loop>& loops) {
    Loop stack;
    std::unordered_map<const PointNode*, size_t> startsAt;
    for (const Step& s : walk) {
        const auto seen = startsAt.find(From(s));
        if (seen != startsAt.end() && VecLength(NewellNormal(Loop(stack.begin() + static_cast<long>(seen->second), stack.end()))) > 0) {
            const size_t from = seen->second;
            for (size_t k = from; k < stack.size(); ++k) startsAt.erase(From(stack[k]));
            loops.emplace_back(stack.begin() + static_cast<long>(from), stack.end());
            stack.resize(from);
        }
        startsAt[From(s)] = stack.size();
        stack.push_back(s);
    }
    if (!stack.empty()) loops.push_back(stack);
}

FaceLoops TraceLoops(const FaceNode* face, bool cutAtTouchingCorners) {
    FaceLoops result;
    std::vector<const EdgeNode*> edges = BoundaryEdges(face);
    std::vector<bool> used(edges.size(), false);
    // The edges at each point, in their order: a face of thousands of corners traces in linear time.
    std::unordered_map<const PointNode*, std::vector<size_t>> edgesAt;
    for (size_t i = 0; i < edges.size(); ++i) {
        edgesAt[edges[i]->startPoint].push_back(i);
        if (edges[i]->endPoint != edges[i]->startPoint) edgesAt[edges[i]->endPoint].push_back(i);
    }
    for (size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        Loop loop{{edges[first], true}};
        const PointNode* start = edges[first]->startPoint;
        bool closed = true;
        while (To(loop.back()) != start) {
            const PointNode* at = To(loop.back());
            size_t next = edges.size();
            for (const size_t i : edgesAt[at])
                if (!used[i]) {
                    next = i;
                    break;
                }
            if (next == edges.size()) {
                result.closed = closed = false;
                break;
            }
            used[next] = true;
            loop.push_back({edges[next], edges[next]->startPoint == at});
        }
        if (closed && cutAtTouchingCorners) AppendSimpleLoops(loop, result.loops);
        else result.loops.push_back(loop);
    }
    return result;
}

Vector3 NewellNormal(const Loop& loop) {
    Vector3 n;
    for (const Step& s : loop) {
        const Vector3& p = From(s)->position;
        const Vector3& q = To(s)->position;
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

// The two coordinates kept when the face is seen along its normal's largest component.
std::pair<Extended, Extended> Flat(const Vector3& p, const Vector3& normal) {
    const Extended ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    if (ax >= ay && ax >= az) return {p.y, p.z};
    if (ay >= az) return {p.z, p.x};
    return {p.x, p.y};
}

bool InsideLoop(const Vector3& point, const Loop& loop, const Vector3& normal) {
    const auto [px, py] = Flat(point, normal);
    bool inside = false;
    for (const Step& s : loop) {
        const auto [ax, ay] = Flat(From(s)->position, normal);
        const auto [bx, by] = Flat(To(s)->position, normal);
        if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay)) inside = !inside;
    }
    return inside;
}

// A hole lies inside an odd number of the face's other loops.
bool IsHole(const std::vector<Loop>& loops, size_t index, const Vector3& normal) {
    const Step& s = loops[index].front();
    const Vector3 probe = Midpoint(From(s)->position, To(s)->position);
    int around = 0;
    for (size_t i = 0; i < loops.size(); ++i)
        if (i != index && InsideLoop(probe, loops[i], normal)) ++around;
    return around % 2 == 1;
}

Loop Reversed(const Loop& loop) {
    Loop back;
    for (auto it = loop.rbegin(); it != loop.rend(); ++it) back.push_back({it->edge, !it->forward});
    return back;
}

struct TracedFace {
    const FaceNode* face;
    std::vector<Loop> loops;  // turned by the stored normal
    bool closed;
    bool flat;                // every loop has an area
    long holes = 0;           // loops inside an odd number of the face's other loops
    // Boundaries apart from the outer ones: loops touching at a corner are one
    // boundary, so a hole touching the outer loop makes no ring.
    long rings = 0;
};

// Loops sharing a corner count as one boundary: those boundaries that hold
// no outer loop.
long BoundariesWithoutOuterLoop(const std::vector<Loop>& loops, const std::vector<bool>& outer) {
    std::vector<size_t> group(loops.size());
    for (size_t i = 0; i < loops.size(); ++i) group[i] = i;
    const auto root = [&group](size_t i) {
        while (group[i] != i) i = group[i];
        return i;
    };
    std::map<const PointNode*, size_t> firstAt;
    for (size_t i = 0; i < loops.size(); ++i)
        for (const Step& s : loops[i]) {
            const auto [at, fresh] = firstAt.emplace(From(s), i);
            if (!fresh) group[root(i)] = root(at->second);
        }
    std::set<size_t> all, holding;
    for (size_t i = 0; i < loops.size(); ++i) {
        all.insert(root(i));
        if (outer[i]) holding.insert(root(i));
    }
    return static_cast<long>(all.size() - holding.size());
}

TracedFace TraceFace(const FaceNode* face, bool cutAtTouchingCorners) {
    FaceLoops found = TraceLoops(face, cutAtTouchingCorners);
    TracedFace traced{face, {}, found.closed, true};
    if (!found.closed) return traced;
    std::vector<bool> outer;
    for (size_t i = 0; i < found.loops.size(); ++i) {
        const Extended turn = VecDot(NewellNormal(found.loops[i]), face->plane.normal);
        if (turn == 0) traced.flat = false;
        const bool wantAnticlockwise = !IsHole(found.loops, i, face->plane.normal);
        if (!wantAnticlockwise) ++traced.holes;
        outer.push_back(wantAnticlockwise);
        traced.loops.push_back((turn > 0) == wantAnticlockwise ? found.loops[i] : Reversed(found.loops[i]));
    }
    traced.rings = BoundariesWithoutOuterLoop(traced.loops, outer);
    return traced;
}

std::vector<TracedFace> TraceFaces(const Objektdaten& object, bool cutAtTouchingCorners) {
    std::vector<TracedFace> faces;
    for (const FaceNode* face : Walk(object.firstFace, object.lastFace))
        faces.push_back(TraceFace(face, cutAtTouchingCorners));
    return faces;
}

Extended LoopVolume(const std::vector<TracedFace>& faces) {
    Extended six = 0;
    for (const TracedFace& f : faces) {
        if (!f.closed) return NAN;
        for (const Loop& loop : f.loops) {
            const Vector3& o = From(loop.front())->position;
            for (const Step& s : loop) six += VecDot(o, Cross(From(s)->position, To(s)->position));
        }
    }
    return six / 6;
}

std::string Text(const std::string& a, long n, const std::string& b) {
    std::ostringstream out;
    out << a << n << b;
    return out.str();
}

struct EdgeRuns {
    std::set<const FaceNode*> faces;
    int forward = 0, backward = 0;
};

void CheckClosed(const std::vector<TracedFace>& faces, std::vector<std::string>& failures,
                 const Objektdaten& object, bool touchingShells) {
    std::map<const EdgeNode*, EdgeRuns> runs;
    for (const TracedFace& f : faces)
        for (const Loop& loop : f.loops)
            for (const Step& s : loop) {
                EdgeRuns& r = runs[s.edge];
                r.faces.insert(f.face);
                ++(s.forward ? r.forward : r.backward);
            }
    for (const EdgeNode* edge : Walk(object.firstEdge, object.lastEdge)) {
        auto it = runs.find(edge);
        const size_t count = it == runs.end() ? 0 : it->second.faces.size();
        if (touchingShells && count > 2 && count % 2 == 0) {
            if (it->second.forward != it->second.backward)
                failures.push_back(Text("edge ", edge->number, " runs more often one way than the other"));
            continue;
        }
        if (count != 2) {
            failures.push_back(Text("edge ", edge->number, " bounds " + std::to_string(count) + " faces, not 2"));
            continue;
        }
        if (it->second.forward != 1 || it->second.backward != 1)
            failures.push_back(Text("edge ", edge->number, " runs the same way in both its faces"));
        const std::set<const FaceNode*> linked{edge->face1, edge->face2};
        if (linked != it->second.faces)
            failures.push_back(Text("edge ", edge->number, " names other faces than those it bounds"));
    }
}

// Each loop's shell (per face, per loop): loops joined through the edges that
// bound two faces, and the loops of one face, but for a face of outer loops
// alone: touching shells may leave theirs in one plane as one face.
std::vector<std::vector<size_t>> ShellsOfLoops(const std::vector<TracedFace>& faces, size_t& count) {
    std::vector<std::pair<size_t, size_t>> at;  // face, loop
    std::map<const EdgeNode*, std::vector<size_t>> bounded;
    std::vector<size_t> parent;
    const auto root = [&parent](size_t i) {
        while (parent[i] != i) i = parent[i];
        return i;
    };
    for (size_t i = 0; i < faces.size(); ++i) {
        const bool apart = faces[i].holes == 0;
        for (size_t l = 0; l < faces[i].loops.size(); ++l) {
            parent.push_back(l > 0 && !apart ? parent.size() - l : parent.size());
            at.push_back({i, l});
            for (const Step& s : faces[i].loops[l]) bounded[s.edge].push_back(parent.size() - 1);
        }
    }
    for (const auto& [edge, loops] : bounded)
        if (loops.size() == 2) parent[root(loops[0])] = root(loops[1]);
    std::map<size_t, size_t> numbers;
    std::vector<std::vector<size_t>> shell(faces.size());
    for (size_t n = 0; n < at.size(); ++n)
        shell[at[n].first].push_back(numbers.emplace(root(n), numbers.size()).first->second);
    count = numbers.size();
    return shell;
}

// The corners and edges counted by where they lie: where shells touch, or a
// shell touches itself, a corner or an edge counts once however many nodes
// stand there.
std::pair<long, long> GluedCounts(const std::vector<TracedFace>& faces) {
    std::vector<Vector3> places;
    std::map<const PointNode*, size_t> placeOf;
    const auto place = [&](const PointNode* p) {
        if (const auto found = placeOf.find(p); found != placeOf.end()) return found->second;
        size_t at = 0;
        const Extended near = 1e-10L * (1 + VecLength(p->position));
        while (at < places.size() && !(PointDistance(places[at], p->position) <= near)) ++at;
        if (at == places.size()) places.push_back(p->position);
        return placeOf[p] = at;
    };
    std::set<std::pair<size_t, size_t>> edges;
    for (const TracedFace& f : faces)
        for (const Loop& loop : f.loops)
            for (const Step& s : loop) {
                const size_t a = place(From(s)), b = place(To(s));
                if (a != b) edges.insert({std::min(a, b), std::max(a, b)});
            }
    return {static_cast<long>(places.size()), static_cast<long>(edges.size())};
}

// A corner of a loop: its face and the edges it joins there, coming in and
// going on; the loops run anticlockwise about the face's normal round the
// face, clockwise round its holes, so the face lies left of them.
struct Wedge {
    const FaceNode* face;
    const EdgeNode *in, *out;
};

const PointNode* FarEnd(const EdgeNode* e, const PointNode* at) { return e->startPoint == at ? e->endPoint : e->startPoint; }

Extended OffPlane(const FaceNode* face, const PointNode* p) {
    return std::fabs(VecDot(face->plane.normal, p->position) - face->plane.d) / VecLength(face->plane.normal);
}

// The angles, anticlockwise about n, the face covers round the point: from
// its edge going on to its edge coming in.
std::pair<Extended, Extended> Sector(const Wedge& w, const PointNode* at, const Vector3& n) {
    const Vector3 u = Unit(Cross(n, std::fabs(n.x) < 0.9L ? Vector3{1, 0, 0} : Vector3{0, 1, 0})), v = Cross(n, u);
    const auto angle = [&](const EdgeNode* e) {
        const Vector3 d = FarEnd(e, at)->position - at->position;
        return std::atan2(VecDot(d, v), VecDot(d, u));
    };
    Extended from = angle(w.out), to = angle(w.in);
    // Seen from the other side, the face covers the other way round.
    if (VecDot(w.face->plane.normal, n) < 0) std::swap(from, to);
    Extended sweep = to - from;
    while (sweep <= 0) sweep += 2 * Pi;
    return {from, sweep};
}

// Whether the arcs share more than a rounding.
bool Overlap(std::pair<Extended, Extended> a, std::pair<Extended, Extended> b) {
    Extended start = std::fmod(b.first - a.first, 2 * Pi);
    if (start < 0) start += 2 * Pi;
    return start < a.second - 1e-9L || start + b.second > 2 * Pi + 1e-9L;
}

// Two corners lie on each other round the point: each one's
// edges there end within the tolerance of the other's plane, and the angles
// they cover overlap.
bool OnEachOther(const Wedge& a, const Wedge& b, const PointNode* at, Extended tolerance) {
    for (const auto& [face, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (const EdgeNode* e : {other->in, other->out})
            if (!(OffPlane(face->face, FarEnd(e, at)) <= tolerance)) return false;
    const Vector3 n = Unit(a.face->plane.normal);
    return Overlap(Sector(a, at, n), Sector(b, at, n));
}

// The corners of a shell, one for each fan of its loops round a point: the
// loops' corners there joined where two share an edge or a face. A shell
// touching itself at a corner meets it in two fans, as two shells touching
// there do; fans whose faces lie on each other, a sheet doubled, count once,
// as do fans a face passing the point twice joins.
long FanCorners(const std::vector<TracedFace>& faces, const std::vector<std::vector<size_t>>& shell,
                Extended tolerance) {
    std::map<std::pair<size_t, const PointNode*>, std::vector<Wedge>> corners;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t l = 0; l < faces[i].loops.size(); ++l) {
            const Loop& loop = faces[i].loops[l];
            for (size_t k = 0; k < loop.size(); ++k)
                corners[{shell[i][l], From(loop[k])}].push_back(
                    {faces[i].face, loop[(k + loop.size() - 1) % loop.size()].edge, loop[k].edge});
        }
    long count = 0;
    for (const auto& [at, wedges] : corners) {
        std::vector<int32_t> parent(wedges.size());
        std::iota(parent.begin(), parent.end(), 0);
        const auto join = [&parent](int32_t a, int32_t b) { parent[size_t(RootOf(parent, a))] = RootOf(parent, b); };
        std::map<const EdgeNode*, int32_t> first;
        std::map<const FaceNode*, int32_t> ofFace;
        for (int32_t w = 0; w < int32_t(wedges.size()); ++w) {
            for (const EdgeNode* e : {wedges[size_t(w)].in, wedges[size_t(w)].out})
                if (const auto [found, added] = first.emplace(e, w); !added) join(w, found->second);
            if (const auto [found, added] = ofFace.emplace(wedges[size_t(w)].face, w); !added) join(w, found->second);
        }
        for (int32_t a = 0; a < int32_t(wedges.size()); ++a)
            for (int32_t b = a + 1; b < int32_t(wedges.size()); ++b)
                if (RootOf(parent, a) != RootOf(parent, b) &&
                    OnEachOther(wedges[size_t(a)], wedges[size_t(b)], at.second, tolerance))
                    join(a, b);
        for (int32_t w = 0; w < int32_t(wedges.size()); ++w) count += RootOf(parent, w) == w;
    }
    return count;
}

void CheckEuler(const std::vector<TracedFace>& faces, const SolidShape& expected,
                std::vector<std::string>& failures) {
    size_t shellCount = static_cast<size_t>(expected.shells);
    std::vector<std::vector<size_t>> shell;
    if (expected.touchingShells) shell = ShellsOfLoops(faces, shellCount);
    else
        for (const TracedFace& f : faces) shell.emplace_back(f.loops.size(), 0);
    std::set<std::pair<size_t, const PointNode*>> vertices;
    std::set<std::pair<size_t, const EdgeNode*>> edges;
    std::set<std::pair<size_t, size_t>> facesInShells;
    long loops = 0, holes = 0, rings = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
        const TracedFace& f = faces[i];
        holes += f.holes;
        rings += f.rings;
        for (size_t l = 0; l < f.loops.size(); ++l) {
            ++loops;
            facesInShells.insert({shell[i][l], i});
            for (const Step& s : f.loops[l]) {
                edges.insert({shell[i][l], s.edge});
                vertices.insert({shell[i][l], From(s)});
            }
        }
    }
    // A face whose boundary has several outer loops in one shell counts as that many faces.
    long v = expected.touchingShells ? FanCorners(faces, shell, expected.planeTolerance)
                                     : static_cast<long>(vertices.size());
    long e = static_cast<long>(edges.size());
    long f = static_cast<long>(facesInShells.size());
    if (expected.boundaryEuler) {
        std::tie(v, e) = GluedCounts(faces);
        f = static_cast<long>(faces.size());
    }
    const long pieces = loops - holes - f, shells = static_cast<long>(shellCount);
    const long want = (expected.boundaryEuler ? *expected.boundaryEuler : 2L * (shells - expected.genus)) + rings -
                      pieces;
    if (v - e + f != want) {
        std::ostringstream out;
        out << "V - E + F = " << v << " - " << e << " + " << f << " = " << v - e + f << ", expected " << want
            << " (";
        if (expected.boundaryEuler) out << "Euler characteristic of the surface " << *expected.boundaryEuler;
        else out << "shells " << shells << ", genus " << expected.genus;
        out << ", inner loops " << holes;
        if (rings != holes) out << ", of them rings " << rings;
        if (pieces) out << ", further outer loops " << pieces;
        out << ")";
        failures.push_back(out.str());
    }
}

void CheckFaces(const std::vector<TracedFace>& faces, const SolidShape& expected,
                std::vector<std::string>& failures) {
    long index = 0;
    for (const TracedFace& f : faces) {
        ++index;
        if (!f.closed) failures.push_back(Text("face ", index, ": its boundary does not close"));
        if (!f.flat) failures.push_back(Text("face ", index, ": a loop without area across its normal"));
        const Extended length = VecLength(f.face->plane.normal);
        if (!(length > 0)) {
            failures.push_back(Text("face ", index, ": its plane has no normal"));
            continue;
        }
        for (const Loop& loop : f.loops)
            for (const Step& s : loop) {
                const PointNode* p = From(s);
                const Extended off = std::fabs(VecDot(f.face->plane.normal, p->position) - f.face->plane.d) / length;
                if (off > expected.planeTolerance) {
                    std::ostringstream out;
                    out << "face " << index << ": point " << p->number << " lies " << static_cast<double>(off)
                        << " off its plane";
                    failures.push_back(out.str());
                }
            }
    }
}

void CheckVolume(Objektdaten& object, const std::vector<TracedFace>& faces, const SolidShape& expected,
                 std::vector<std::string>& failures) {
    const Extended volume = LoopVolume(faces);
    if (std::isnan(volume)) return;  // reported with the open face
    std::ostringstream out;
    if (!(volume > 0)) {
        out << "volume by the stored normals " << static_cast<double>(volume) << " is not positive";
        failures.push_back(out.str());
        return;
    }
    const Extended stored = SolidVolume(&object);
    if (std::fabs(stored - volume) > expected.volumeTolerance * volume) {
        out << "volume by the stored normals " << static_cast<double>(volume) << " differs from SolidVolume "
            << static_cast<double>(stored);
        failures.push_back(out.str());
    }
}

}  // namespace

std::vector<std::string> SolidCheckFailures(Objektdaten& object, SolidShape expected) {
    std::vector<std::string> failures;
    if (!object.firstFace) return {"no faces"};
    const std::vector<TracedFace> faces = TraceFaces(object, expected.cutAtTouchingCorners);
    CheckFaces(faces, expected, failures);
    CheckClosed(faces, failures, object, expected.touchingShells);
    CheckEuler(faces, expected, failures);
    CheckVolume(object, faces, expected, failures);
    return failures;
}

std::string JoinedFailures(const std::vector<std::string>& failures) {
    std::string text;
    for (const std::string& line : failures) text += line + "\n";
    return text;
}

Extended OrientedLoopVolume(const Objektdaten& object, bool cutAtTouchingCorners) {
    return LoopVolume(TraceFaces(object, cutAtTouchingCorners));
}

// The shells: faces joined through the edges their boundaries share.
int ShellCount(const Objektdaten& object) {
    std::map<const FaceNode*, const FaceNode*> parent;
    const auto root = [&parent](const FaceNode* f) {
        while (parent[f] != f) f = parent[f];
        return f;
    };
    std::map<const EdgeNode*, const FaceNode*> firstFace;
    for (const FaceNode* face : Walk(object.firstFace, object.lastFace)) {
        parent[face] = face;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            const auto [at, fresh] = firstFace.emplace(use->edge, face);
            if (!fresh) parent[root(face)] = root(at->second);
        }
    }
    std::set<const FaceNode*> roots;
    for (const auto& entry : parent) roots.insert(root(entry.first));
    return static_cast<int>(roots.size());
}

Extended LargestOffPlane(const Objektdaten& object) {
    Extended largest = 0;
    for (const FaceNode* face : Walk(object.firstFace, object.lastFace))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
                largest = std::max(largest, OffPlane(face, p));
    return largest;
}

}  // namespace kiv::test
