#include "display/hidden_lines.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <vector>

#include "core/colour_text.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "display/box_grid.h"
#include "display/display_list.h"
#include "display/pierce_points.h"
#include "display/projection.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "display/visibility.h"
#include "platform/ui.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

constexpr Extended MinImageLength = 10 * Epsilon;
constexpr Extended PenTolerance = 0.001L;
constexpr int32_t EntryBytes = 48;
// Entries whose memory is asked for at once: the question reads the system's
// memory figures, far too slow to ask for every entry.
constexpr int32_t EntriesPerMemoryCheck = 4096;
constexpr int MemoryMessage = 189;
constexpr auto EventInterval = std::chrono::milliseconds(15);

HiddenLineProgress progressLabel = nullptr;

void ShowProgress(const std::string& text, bool visible) {
    if (progressLabel) progressLabel(text, visible);
}

Vector3 Along(const Vector3& a, const Vector3& b, Extended s) {
    return {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z)};
}

bool HasEnds(const EdgeNode* edge) { return edge && edge->startPoint && edge->endPoint; }

// True when the segments A + s·u and C..D cannot cross with 0 < s < 1 and
// 0 <= t <= 1 as the linear solver decides it: parallel as it judges, or
// meeting well outside either segment. Saves the solver's divisions for most
// face edges.
bool ClearlyApart(const Vector2& a, Extended ux, Extended uy, const Vector2& c, const Vector2& d) {
    constexpr Extended Margin = 1e-4L;  // far beyond the solver's snapping of s and t
    const Extended wx = c.x - d.x, wy = c.y - d.y, rx = c.x - a.x, ry = c.y - a.y;
    const Extended det = ux * wy - uy * wx;
    if (fabsl(det) < Epsilon) return true;
    const Extended sNumerator = rx * wy - ry * wx;  // s · det
    const Extended tNumerator = ux * ry - uy * rx;  // t · det
    const Extended low = -Margin * fabsl(det), high = (1 + Margin) * fabsl(det);
    const Extended s = det > 0 ? sNumerator : -sNumerator, t = det > 0 ? tNumerator : -tNumerator;
    return s < low || s > high || t < low || t > high;
}

bool IsGeometry(const Objektdaten* object) { return object->visible != 0 && !object->textData; }

struct FaceSlot {
    FaceNode* face;
    int32_t object;
};

struct ObjectSlot {
    Objektdaten* object = nullptr;
    bool everyCornerSeen = true;
    ImageBox image;            // the image of the bounding box
    Extended nearest = 0;      // the largest depth of a bounding-box corner
    uint32_t visited = 0;      // the edge test that looked at the object last
    uint32_t candidate = 0;    // the edge test whose faces it offers
};

// A crossing of the edge's image with the image of a face edge, or (no face
// edge) the image of the point where the edge passes through a face, at along
// in space. Order keeps the order in which the faces and their uses were met,
// for crossings at equal s.
struct Crossing {
    Extended s;
    uint64_t order;
    EdgeNode* faceEdge;
    Extended along = 0;
};

// Working memory kept from pass to pass, so that a redraw allocates only the
// entries of the list.
struct Workspace {
    std::vector<FaceSlot> faces;
    std::vector<ImageBox> faceBoxes;
    std::vector<uint32_t> faceStamps;
    std::vector<ObjectSlot> objects;
    std::vector<ImageBox> objectBoxes;
    BoxGrid faceGrid, objectGrid;
    std::vector<Crossing> crossings;
    uint32_t stamp = 0;
};

Workspace& workspace() {
    static Workspace w;
    return w;
}

// Passes under way: events processed during a pass may start another, which
// then works in memory of its own.
int passesRunning = 0;

struct RunningPass {
    RunningPass() { ++passesRunning; }
    ~RunningPass() { --passesRunning; }
};

// Appends and extends the entries of the list.
class EntryWriter {
public:
    void StartObject(int32_t colour) { colour_ = colour; }

    // newEntry false overwrites the entry appended last. False when memory is short.
    bool AddDisplayVertex(bool newEntry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) {
        if (!newEntry && last_) {
            Fill(last_, p, penDown, width, style);
            return true;
        }
        if (memoryLeft_ == 0) {
            if (!EnoughMemory(EntryBytes * EntriesPerMemoryCheck)) return false;
            memoryLeft_ = EntriesPerMemoryCheck;
        }
        --memoryLeft_;
        DisplayListEntry* entry = NewNode<DisplayListEntry>();
        Fill(entry, p, penDown, width, style);
        ModelState& m = model();
        AppendDisplayListEntry(entry, m.DisplayListHead, m.DisplayListTail);
        ++displayBuild().DisplayEntriesAdded;
        last_ = entry;
        return true;
    }

    // A move to the point unless the pen is already there.
    bool MoveTo(const Vector2& p, int32_t width) {
        if (fabsl(pen_.x - p.x) <= PenTolerance && fabsl(pen_.y - p.y) <= PenTolerance) return true;
        return AddDisplayVertex(true, p, 0, width, StyleVisible);
    }

    bool LineTo(const Vector2& p, int32_t width, uint8_t style) {
        if (!AddDisplayVertex(true, p, 1, width, style)) return false;
        pen_ = p;
        return true;
    }

    void SetPen(const Vector2& p) { pen_ = p; }

private:
    void Fill(DisplayListEntry* entry, const Vector2& p, uint8_t penDown, int32_t width, uint8_t style) const {
        entry->x = LimitDisplayCoordinate(p.x);
        entry->y = LimitDisplayCoordinate(p.y);
        entry->penDown = penDown;
        entry->lineWidth = (width >= 1 && width <= 5) ? width : 1;
        entry->style = style;
        entry->colour = colour_;
    }

    DisplayListEntry* last_ = nullptr;
    Vector2 pen_{1e30L, 1e30L};
    int32_t colour_ = 1;
    int32_t memoryLeft_ = 0;
};

// The colour of an object's entries: never 0, negative for objects without faces.
int32_t EntryColour(const Objektdaten* object) {
    int32_t colour = ColourFromText(object->colourName);
    if (colour == 0) colour = 1;
    return object->firstFace ? colour : -colour;
}

class HiddenLinePass {
public:
    explicit HiddenLinePass(Workspace& w) : v_(view()), w_(w) {}

    // False when memory ran short.
    bool Run();

private:
    struct EdgeFrame {
        EdgeNode* edge;
        Vector2 a, b;        // images of the ends
        Vector3 pa, pb;      // the ends in space
        int32_t width;
        // The pieces walked so far.
        Vector3 previous;
        Vector2 previousImage;
        int previousVisibility = 1;
        bool firstPiece = true;
    };

    void Prepare();
    bool EscapeRequested();
    void CountEdge();
    bool DrawEdge(EdgeNode* edge, int32_t objectSlot, int32_t width);
    int FrontOf(const EdgeFrame& f) const;
    bool DrawPieces(EdgeFrame& f, int32_t objectSlot, bool backFaceTest, int front);
    bool VisitCrossings(EdgeFrame& f);
    void CollectCrossings(const EdgeFrame& f, int32_t own, bool backFaceTest, int& front);
    void TestFace(const EdgeFrame& f, const ImageBox& box, int32_t k, int32_t own);
    bool SplitAtCrossing(EdgeFrame& f, const Crossing* crossing);
    int Visibility(const Vector3& point, const EdgeNode* edge, const Vector2& fallback);
    Vector3 CentralSplitPoint(const EdgeFrame& f, const EdgeNode* faceEdge, Extended s) const;
    uint32_t NextStamp();

    ViewState& v_;
    Workspace& w_;
    EntryWriter writer_;
    int mode_ = -1;
    bool outlineOnly_ = false;
    bool central_ = false;
    bool single_ = false;
    bool perspective_ = false;
    // Progress.
    long long counted_ = 0;
    Extended step_ = 0;
    int k_ = 1;
    bool showProgress_ = false;
    std::chrono::steady_clock::time_point lastEvents_;
};

uint32_t HiddenLinePass::NextStamp() {
    if (++w_.stamp == 0) {
        std::fill(w_.faceStamps.begin(), w_.faceStamps.end(), 0);
        for (ObjectSlot& o : w_.objects) o.visited = o.candidate = 0;
        w_.stamp = 1;
    }
    return w_.stamp;
}

void HiddenLinePass::Prepare() {
    ModelState& m = model();
    w_.faces.clear();
    w_.faceBoxes.clear();
    w_.objects.clear();
    w_.objectBoxes.clear();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsGeometry(object)) continue;
        const int32_t index = static_cast<int32_t>(w_.objects.size());
        ObjectSlot slot;
        slot.object = object;
        ImageBox& image = slot.image;
        slot.everyCornerSeen = ObjectBoxImage(object, image.minX, image.minY, image.maxX, image.maxY);
        slot.nearest = NearestBoxCornerDepth(object);
        w_.objects.push_back(slot);
        // An object with a corner that has no image is never beside an edge.
        w_.objectBoxes.push_back(slot.everyCornerSeen ? slot.image
                                                      : ImageBox{-INFINITY, -INFINITY, INFINITY, INFINITY});
        for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
            w_.faces.push_back({face, index});
            w_.faceBoxes.push_back({face->imageMinX, face->imageMinY, face->imageMaxX, face->imageMaxY});
        }
    }
    w_.faceGrid.Build(w_.faceBoxes);
    w_.objectGrid.Build(w_.objectBoxes);
    w_.faceStamps.assign(w_.faces.size(), 0);
    w_.stamp = 0;
    mode_ = v_.HiddenLineMode;
    outlineOnly_ = v_.OutlineOnly != 0;
    central_ = CentralProjectionActive();
    single_ = w_.objects.size() == 1;
    perspective_ = v_.ViewPerspective != 0;
}

bool HiddenLinePass::EscapeRequested() {
    Ui& u = ui();
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents_ >= EventInterval) {
        u.processEvents();
        lastEvents_ = now;
    }
    ModelState& m = model();
    if (u.escapePressed()) m.LastKey = EscKey;
    return m.LastKey == EscKey;
}

void HiddenLinePass::CountEdge() {
    ++counted_;
    if (counted_ > k_ * step_) {
        if (showProgress_) ShowProgress(std::to_string(k_ * 10) + " %", true);
        ++k_;
    }
}

int HiddenLinePass::Visibility(const Vector3& point, const EdgeNode* edge, const Vector2& fallback) {
    ModelState& m = model();
    Vector2 image;
    ProjectPoint(point, image);
    if (m.ErrorCode != 0) {
        // The eye's own plane: the image of the piece's middle is the best guess.
        m.ErrorCode = 0;
        image = fallback;
    }
    bool hidden = false;
    w_.faceGrid.VisitPoint(image.x, image.y, [&](int32_t k) {
        if (hidden) return;
        const ImageBox& box = w_.faceBoxes[static_cast<size_t>(k)];
        if (image.x < box.minX || image.x > box.maxX || image.y < box.minY || image.y > box.maxY) return;
        if (FaceHidesPoint(w_.faces[static_cast<size_t>(k)].face, point, image, edge)) hidden = true;
    });
    return hidden ? -1 : 1;
}

Vector3 HiddenLinePass::CentralSplitPoint(const EdgeFrame& f, const EdgeNode* faceEdge, Extended s) const {
    if (HasEnds(faceEdge)) {
        Plane plane;
        int32_t failed = 1;
        PlaneThroughPoints(v_.ProjectionCentre, faceEdge->startPoint->position, faceEdge->endPoint->position, plane,
                           failed);
        if (failed == 0) {
            Extended t = 0;
            Vector3 meeting;
            int32_t parallel = 1;
            LinePlaneIntersection(f.pa, f.pb - f.pa, plane, t, meeting, parallel);
            if (parallel == 0) return meeting;
        }
    }
    return Along(f.pa, f.pb, s);
}

// The piece up to the crossing (nil: up to the edge's end), seen or hidden as
// its middle is.
bool HiddenLinePass::SplitAtCrossing(EdgeFrame& f, const Crossing* crossing) {
    Vector2 p = f.b;
    Vector3 P = f.pb;
    if (crossing) {
        const Extended s = crossing->s;
        p = {f.a.x + s * (f.b.x - f.a.x), f.a.y + s * (f.b.y - f.a.y)};
        if (!crossing->faceEdge) P = Along(f.pa, f.pb, crossing->along);
        else P = central_ ? CentralSplitPoint(f, crossing->faceEdge, s) : Along(f.pa, f.pb, s);
    }
    const Vector3 middle = Midpoint(f.previous, P);
    const Vector2 middleImage{(f.previousImage.x + p.x) / 2, (f.previousImage.y + p.y) / 2};
    const int visibility = Visibility(middle, f.edge, middleImage);
    const bool newEntry = f.firstPiece || visibility != f.previousVisibility;
    bool ok;
    if (visibility == 1) ok = writer_.AddDisplayVertex(newEntry, p, 1, f.width, StyleVisible);
    else if (mode_ == 2) ok = writer_.AddDisplayVertex(newEntry, p, 1, 1, StyleHidden);
    else ok = writer_.AddDisplayVertex(newEntry, p, 0, 1, StyleHidden);
    f.previousVisibility = visibility;
    f.previous = P;
    f.previousImage = p;
    f.firstPiece = false;
    writer_.SetPen(p);
    return ok;
}

void HiddenLinePass::TestFace(const EdgeFrame& f, const ImageBox& box, int32_t k, int32_t own) {
    FaceNode* face = w_.faces[static_cast<size_t>(k)].face;
    if (face == f.edge->face1 || face == f.edge->face2) return;
    // The face's image box, from the compact copy.
    const ImageBox& image = w_.faceBoxes[static_cast<size_t>(k)];
    if (box.minX >= image.maxX - Epsilon || box.maxX <= image.minX + Epsilon || box.minY >= image.maxY - Epsilon ||
        box.maxY <= image.minY + Epsilon)
        return;
    if (PointSideAlongView(f.pa, face->plane) >= 0 && PointSideAlongView(f.pb, face->plane) >= 0) return;
    if (single_ && FaceSeenEdgeOn(face)) return;
    // Where the edge passes through another object the image may cross no face edge.
    PiercePoint pierce;
    if (w_.faces[static_cast<size_t>(k)].object != own && EdgePiercesFace(f.pa, f.pb, f.a, f.b, face, pierce))
        w_.crossings.push_back({pierce.imageAlong, static_cast<uint64_t>(k) << 32, nullptr, pierce.along});
    const Extended ux = f.b.x - f.a.x, uy = f.b.y - f.a.y;
    uint32_t useIndex = 0;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        ++useIndex;
        if (!HasEnds(use->edge)) continue;
        if (ClearlyApart(f.a, ux, uy, use->edge->startPoint->projected, use->edge->endPoint->projected)) continue;
        Extended s = 0, t = 0;
        int32_t parallel = 1;
        Line2LineParameters(f.a, f.b, use->edge->startPoint->projected, use->edge->endPoint->projected, s, t,
                            parallel);
        if (parallel != 0 || !(s > 0 && s < 1) || !(t >= 0 && t <= 1)) continue;
        w_.crossings.push_back({s, (static_cast<uint64_t>(k) << 32) | useIndex, use->edge, s});
    }
}

void HiddenLinePass::CollectCrossings(const EdgeFrame& f, int32_t own, bool backFaceTest, int& front) {
    w_.crossings.clear();
    const ImageBox box{fminl(f.a.x, f.b.x), fminl(f.a.y, f.b.y), fmaxl(f.a.x, f.b.x), fmaxl(f.a.y, f.b.y)};
    const uint32_t stamp = NextStamp();
    // Own faces cannot hide a front edge of a convex solid, unless an object
    // earlier in the list was found that may hide it.
    bool ownOffered = !backFaceTest || single_;
    if (!single_) {
        const Extended nearestEnd = fminl(PointDepth(f.pa), PointDepth(f.pb));
        auto consider = [&](int32_t j) {
            ObjectSlot& o = w_.objects[static_cast<size_t>(j)];
            if (j == own || o.visited == stamp) return;
            o.visited = stamp;
            if (!perspective_) {
                const bool beside = o.everyCornerSeen && (box.maxX < o.image.minX || box.maxY < o.image.minY ||
                                                          box.minY > o.image.maxY || box.minX > o.image.maxX);
                if (beside || nearestEnd >= o.nearest) return;
            }
            o.candidate = stamp;
            front = 0;
            if (j < own) ownOffered = true;
        };
        if (perspective_) {
            for (int32_t j = 0; j < static_cast<int32_t>(w_.objects.size()); ++j) consider(j);
        } else {
            w_.objectGrid.VisitBox(box, consider);
        }
    }
    w_.faceGrid.VisitBox(box, [&](int32_t k) {
        uint32_t& seen = w_.faceStamps[static_cast<size_t>(k)];
        if (seen == stamp) return;
        seen = stamp;
        const int32_t j = w_.faces[static_cast<size_t>(k)].object;
        if (j == own ? !ownOffered : w_.objects[static_cast<size_t>(j)].candidate != stamp) return;
        TestFace(f, box, k, own);
    });
    if (w_.crossings.empty()) return;
    // In order along the edge; of crossings at the same place the first met stays.
    std::sort(w_.crossings.begin(), w_.crossings.end(), [](const Crossing& x, const Crossing& y) {
        return x.s < y.s || (x.s == y.s && x.order < y.order);
    });
    const auto end = std::unique(w_.crossings.begin(), w_.crossings.end(),
                                 [](const Crossing& x, const Crossing& y) { return x.s == y.s; });
    w_.crossings.erase(end, w_.crossings.end());
}

// 0 when every face of the edge of a convex solid turns away from the viewer.
int HiddenLinePass::FrontOf(const EdgeFrame& f) const {
    const Vector3 e = central_ ? (f.pa - v_.ProjectionCentre) : v_.ViewDirection;
    const FaceNode* f1 = f.edge->face1;
    const FaceNode* f2 = f.edge->face2;
    const bool away1 = !f1 || VecDot(f1->plane.normal, e) > 0;
    const bool away2 = !f2 || VecDot(f2->plane.normal, e) > 0;
    return away1 && away2 ? 0 : 1;
}

// The pieces from the start to each crossing and on to the end.
bool HiddenLinePass::VisitCrossings(EdgeFrame& f) {
    for (const Crossing& crossing : w_.crossings)
        if (!SplitAtCrossing(f, &crossing)) return false;
    return SplitAtCrossing(f, nullptr);
}

bool HiddenLinePass::DrawPieces(EdgeFrame& f, int32_t objectSlot, bool backFaceTest, int front) {
    if (mode_ <= 0) return writer_.MoveTo(f.a, f.width) && writer_.LineTo(f.b, f.width, StyleVisible);
    if (backFaceTest && front == 0) {
        if (mode_ != 2) return true;
        return writer_.MoveTo(f.a, 1) && writer_.LineTo(f.b, 1, StyleHidden);
    }
    // A front edge of the only convex solid cannot be hidden.
    if (backFaceTest && single_) return writer_.MoveTo(f.a, f.width) && writer_.LineTo(f.b, f.width, StyleVisible);
    CollectCrossings(f, objectSlot, backFaceTest, front);
    if (!writer_.MoveTo(f.a, f.width)) return false;
    if (w_.crossings.empty() && backFaceTest && front == 1) return writer_.LineTo(f.b, f.width, StyleVisible);
    return VisitCrossings(f);
}

bool HiddenLinePass::DrawEdge(EdgeNode* edge, int32_t objectSlot, int32_t width) {
    bool ok = true;
    if (HasEnds(edge)) {
        const Objektdaten* object = w_.objects[static_cast<size_t>(objectSlot)].object;
        EdgeFrame f{edge, edge->startPoint->projected, edge->endPoint->projected, edge->startPoint->position,
                    edge->endPoint->position, width, edge->startPoint->position, edge->startPoint->projected};
        if (hypotl(f.b.x - f.a.x, f.b.y - f.a.y) >= MinImageLength) {
            const bool backFaceTest = mode_ > 0 && object->convex != 0;
            const int front = backFaceTest ? FrontOf(f) : 1;
            if (edge->kind == EdgeAuxiliary) MarkContourEdge(edge, edge->face1, edge->face2);
            if (!outlineOnly_ || edge->kind != EdgeAuxiliary) {
                f.width = ContourWidth(edge, width);
                ok = DrawPieces(f, objectSlot, backFaceTest, front);
            }
        }
    }
    if (edge->kind == EdgeContour) edge->kind = EdgeAuxiliary;
    return ok;
}

bool HiddenLinePass::Run() {
    ModelState& m = model();
    Prepare();
    step_ = static_cast<Extended>(TotalVisibleEdges()) / 10;
    showProgress_ = !m.AnimationRunning && displayBuild().RedrawFeedback != 0;
    if (showProgress_) ShowProgress("0 %", true);
    lastEvents_ = std::chrono::steady_clock::now();
    int32_t slot = -1;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (EscapeRequested()) break;
        if (!IsGeometry(object)) continue;
        ++slot;
        writer_.StartObject(EntryColour(object));
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            if (EscapeRequested()) break;
            CountEdge();
            if (!DrawEdge(edge, slot, object->lineWidth)) return false;
        }
        if (m.LastKey == EscKey) break;
    }
    return true;
}

}  // namespace

void SetHiddenLineProgress(HiddenLineProgress progress) { progressLabel = progress; }

int32_t TotalVisibleEdges() {
    ModelState& m = model();
    int32_t total = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible != 0) total += object->edgeCount;
    return total;
}

int32_t ContourWidth(const EdgeNode* edge, int32_t width) { return edge->kind == EdgeAuxiliary ? 1 : width; }

void MarkContourEdge(EdgeNode* edge, FaceNode* face1, FaceNode* face2) {
    if (!edge) return;
    if (!face1 || !face2) {
        edge->kind = EdgeContour;
        return;
    }
    const ViewState& v = view();
    const Vector3 n1 = face1->plane.normal;
    Vector3 n2 = face2->plane.normal;
    if (VecDot(n1, n2) < 0) n2 = {-n2.x, -n2.y, -n2.z};
    Vector3 ray = v.ViewDirection;
    if (CentralProjectionActive() && edge->startPoint) ray = edge->startPoint->position - v.ProjectionCentre;
    if (VecDot(ray, n1) * VecDot(ray, n2) > 0) return;
    edge->kind = EdgeContour;
}

void RemoveHiddenLines() {
    ModelState& m = model();
    DisplayBuildState& build = displayBuild();
    m.ErrorCode = 0;
    const bool variablesRedraw = build.VariableRedrawRunning || variableDefinitions().VariablesRedrawRunning;
    if (!variablesRedraw && !m.AnimationRunning) m.LastKey = 0;
    m.ErrorText.clear();
    build.DisplayEntriesAdded = 0;
    m.DisplayListHead = m.DisplayListTail = nullptr;
    ui().resetEscape();
    bool ok = false;
    try {
        Workspace own;
        Workspace& w = passesRunning == 0 ? workspace() : own;
        const RunningPass running;
        HiddenLinePass pass(w);
        ok = pass.Run();
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok) {
        m.ErrorText = MessageText(MemoryMessage);
        m.ErrorCode = MemoryErrorCode;
    }
    m.DisplayListCount = build.DisplayEntriesAdded;
    ShowProgress(std::string(), false);
}

}  // namespace kiv
