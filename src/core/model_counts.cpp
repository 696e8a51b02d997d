/*
 * Classifies the model's objects by their visible flag, group, element counts and header text, and
 * counts or searches for those of a kind. Most functions hand a test to CountObjects or AnyObject,
 * which walk the object list afresh on every call, so no result is cached and a change to an
 * object shows in the next call. The face and edge totals also consult the model's object counters
 * before they walk.
 */
#include "core/model_counts.h"

#include <string>

#include "core/grid_sizes.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/text_case.h"

namespace kiv {

namespace {

const std::string& HeaderLine(const Objektdaten* object) {
    // Static, so that the returned reference stays valid for an object without a header line.
    static const std::string none;
    return object->firstLine ? object->firstLine->line : none;
}

std::string UpperHeader(const Objektdaten* object) { return UpperCase(HeaderLine(object)); }

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
// Searching backwards from position 0 tests just the start of the text, without scanning the rest.
bool BeginsWith(const std::string& text, const char* part) { return text.rfind(part, 0) == 0; }

bool Visible(const Objektdaten* object) { return object->visible == 1; }
bool VisibleGeometric(const Objektdaten* object) { return Visible(object) && !object->textData; }
bool IsSegment(const Objektdaten* object) { return object->pointCount == 2 && object->edgeCount == 1; }
bool IsPointObject(const Objektdaten* object) { return Contains(UpperHeader(object), "PUNKT"); }

bool NoGeometricObjectVisible() {
    // Compares two counters instead of walking the list. They must be kept in step with the
    // visible flags, since equal counters make both totals 0 whatever the objects hold.
    const ModelState& m = model();
    return m.ObjectCount == m.HiddenObjectCount;
}

template <class Test> int CountObjects(Test test) {
    int count = 0;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (test(object)) ++count;
    return count;
}

// Stops at the first hit, so a test must not rely on seeing every object.
template <class Test> bool AnyObject(Test test) {
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (test(object)) return true;
    return false;
}

// A visible geometric object that may be a grid: no segment and no point.
bool GridCandidate(const Objektdaten* object) {
    // The upper-cased copy of the header is made last, just for objects that pass the cheaper
    // tests.
    return VisibleGeometric(object) && !IsSegment(object) && !IsPointObject(object);
}

}  // namespace

int CountPointObjects() {
    return CountObjects([](const Objektdaten* o) { return Visible(o) && IsPointObject(o); });
}

int CountTextObjects() {
    return CountObjects([](const Objektdaten* o) { return Visible(o) && o->textData; });
}

int CountSegmentObjects() {
    return CountObjects([](const Objektdaten* o) { return Visible(o) && IsSegment(o); });
}

int CountSolidObjects() {
    return CountObjects([](const Objektdaten* o) {
        // A locked group has a negative number, so the group test leaves its objects out.
        return Visible(o) && (o->convex || o->modelled) && o->group > 0;
    });
}

int CountNonPointObjects() {
    return CountObjects([](const Objektdaten* o) {
        // Case matters here, unlike in IsPointObject: a header written "Punkt" is counted by this
        // function and by CountPointObjects.
        return VisibleGeometric(o) && o->group > 0 && !Contains(HeaderLine(o), "PUNKT");
    });
}

int CountCurveObjects(bool withSegments) {
    return CountObjects([withSegments](const Objektdaten* o) {
        if (!VisibleGeometric(o)) return false;
        std::string header = UpperHeader(o);
        // Tests the beginning, where IsPointObject searches the whole line: a header starting with
        // "MITTELPUNKT" is a point object there but is not turned away here.
        if (BeginsWith(header, "PUNKT") || BeginsWith(header, "RASTER") || BeginsWith(header, "KA"))
            return false;
        // An open line of 5 points without a face passes, and so does a closed one with a single
        // face. A segment has 2 points and falls through to the next test.
        if (o->faceCount < 2 && o->pointCount > 2) return true;
        return withSegments && IsSegment(o);
    });
}

int CountMeshGridObjects() {
    return CountObjects([](const Objektdaten* o) {
        if (!GridCandidate(o)) return false;
        int32_t columns = 0, rows = 0;
        MeshGridSize(o, columns, rows);
        // A column count above 0 is the sign of a grid; the row count is there because the call
        // needs somewhere to put it.
        return columns > 0;
    });
}

bool AnySolidGridObject() {
    return AnyObject([](const Objektdaten* o) {
        if (!GridCandidate(o)) return false;
        int32_t n = 0, m = 0;
        TriangulatedGridSize(o, n, m);
        return n > 0;
    });
}

// Passing false keeps segments out of the curve count, so two segments alone are not enough. The
// segments are counted only when there is no curve.
bool EnoughCurvesOrSegments() { return CountCurveObjects(false) >= 1 || CountSegmentObjects() >= 3; }

bool AnyActiveTwoPointObject(ListEnds<Objektdaten> objects) {
    if (!objects.head) return false;
    // Looks at the point count alone, so unlike IsSegment it does not ask for exactly one edge.
    for (Objektdaten* object : objects)
        if (VisibleGeometric(object) && object->pointCount == 2) return true;
    return false;
}

bool AnyObjectWithFaces(int32_t minimum) {
    return AnyObject([minimum](const Objektdaten* o) {
        return Visible(o) && o->group > 0 && o->faceCount >= minimum;
    });
}

int TotalFaceCount() {
    if (NoGeometricObjectVisible()) return 0;
    int total = 0;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (Visible(object) && object->group > 0) total += object->faceCount;
    return total;
}

int TotalEdgeCount() {
    if (NoGeometricObjectVisible()) return 0;
    int total = 0;
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (VisibleGeometric(object) && object->group > 0 && !Contains(LowerCase(HeaderLine(object)), "punkt"))
            total += object->edgeCount;
    return total;
}

bool HasColouredFaces() {
    return AnyObject([](const Objektdaten* o) {
        // Colour 0, the value a new face starts with, counts as uncoloured.
        if (!Visible(o) || !o->firstFace) return false;
        for (FaceNode* face : Walk(o->firstFace, o->lastFace))
            if (face->colour > 0) return true;
        return false;
    });
}

Objektdaten* FirstVisibleGeometricObject() {
    ModelState& m = model();
    // List order decides which object is returned. Segments and objects of locked groups qualify
    // too.
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (VisibleGeometric(object) && !IsPointObject(object)) return object;
    return nullptr;
}

}  // namespace kiv
