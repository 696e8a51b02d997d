/*
 * Builds one new object in the model's global lists from an object text, a catalogue generator or
 * an existing object, and turns a failed build into an error code and a message. Texts and
 * catalogue shapes both become a BuiltinShape, which is checked as a whole before records are made
 * as points, then edges, then faces, since each stage looks up the records of the one before. A
 * copy skips that check and maps old records to new ones instead. A PendingObject holds the
 * unfinished object and removes it unless the build reaches its end. Steps report failure by
 * returning false, with the reason left in the shared BuildFailure record.
 */
#include "protocol/object_builder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/object_repair.h"
#include "core/object_text_cache.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "core/text_case.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_names.h"
#include "protocol/catalogue_query.h"
#include "protocol/inner_point.h"
#include "protocol/object_store.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

// The keywords whose numbers the DEF-line processor leaves in the query block.
constexpr std::array<std::string_view, 20> ParametricKeywords = {
    "RASTER", "STRECKE", "TORUS", "KURVE", "SEGMENT", "SEKTOR", "HYPERBEL", "TEXT",
    "DREHFLAECHE", "SCHRAUBFLAECHE", "FREIFORM", "PROFILFLAECHE", "FLAECHE", "FLAECHEUV",
    "ZYLINDERFLAECHE", "KEGELFLAECHE", "TORSE", "SCHIEBFLAECHE", "KONOID", "VBTORSE",
};

// The comparison is exact, case included. The empty keyword of an object text matches none of the
// lists used here, so the steps tied to a surface kind pass it by.
bool IsOneOf(const std::string& keyword, std::initializer_list<std::string_view> keywords) {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

bool IsParametricKeyword(const std::string& name) {
    return std::find(ParametricKeywords.begin(), ParametricKeywords.end(), name) != ParametricKeywords.end();
}

bool German() { return prefs().CurrentLanguage == 1; }

// ----- the data errors

std::string PointCountError(int32_t n) {
    return German() ? "Datenfehler: " + IntToText(n) + " Punkte" : "Data error: " + IntToText(n) + " points";
}

std::string EdgeCountError(int32_t m) {
    return German() ? "Datenfehler: " + IntToText(m) + " Kante(n)" : "Data error: " + IntToText(m) + " edge(s)";
}

std::string EdgePointsError(int32_t a, int32_t b) { return MessageText(183) + IntToText(a) + " - " + IntToText(b); }

std::string FacetCountError(int32_t k) {
    return German() ? "Datenfehler: " + IntToText(k) + " Fläche(n)!" : "Data error: " + IntToText(k) + " facet(s)!";
}

std::string EdgeNumberError(int32_t e) {
    return German() ? "Datenfehler:" + IntToText(e) + " unzulässige Kantennr."
                    : "Data error:" + IntToText(e) + " number of edge is not allowed.";
}

// A stop at the face count and one at a face line share the same wording. A complete text gives an
// empty string, which callers read as no error.
std::string StopError(const ObjectTextStop& stop) {
    switch (stop.section) {
        case TextSection::Points: return PointCountError(stop.count);
        case TextSection::Edges: return EdgeCountError(stop.count);
        case TextSection::FaceCount:
        case TextSection::Faces: return FacetCountError(stop.count);
        case TextSection::Complete: break;
    }
    return std::string();
}

// Widened before the sign is turned, because the negative of INT32_MIN does not fit in 32 bits.
// The callers compare the result with a count or turn it into an index.
int64_t Magnitude(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

// Sizes beyond the 32-bit range are held at INT32_MAX instead of wrapping to a negative count.
int32_t CountOf(size_t size) { return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size); }

// Points are numbered from 1, and a negative start marks an auxiliary edge, so the start is tested
// by magnitude while the end has to be positive. With 8 points, -8 to 3 passes; 0 to 3, 2 to -3
// and 2 to 9 do not. The first bad edge is the one reported.
std::string EdgePointErrors(const BuiltinShape& shape) {
    const int64_t n = static_cast<int64_t>(shape.points.size());
    for (const BuiltinEdge& e : shape.edges)
        if (e.start == 0 || e.end < 1 || Magnitude(e.start) > n || e.end > n) return EdgePointsError(e.start, e.end);
    return std::string();
}

// A face needs at least three entries. Each entry is an edge number from 1 up, negative for an
// inner line: with 12 edges, -12 passes, while 0 and 13 are refused. An empty face list passes.
std::string FaceErrors(const BuiltinShape& shape) {
    const int64_t m = static_cast<int64_t>(shape.edges.size());
    for (const BuiltinFace& face : shape.faces) {
        if (face.edges.size() <= 2) return FacetCountError(CountOf(face.edges.size()));
        for (const int e : face.edges)
            if (e == 0 || Magnitude(e) > m) return EdgeNumberError(e);
    }
    return std::string();
}

// ----- results

// The failure of the build under way; the builder hands it back by value.
Failure& BuildFailure() {
    // One record lives for the whole program, so it still holds the last failure until
    // BuildNewObject resets it. A step that fails for a reason of its own must overwrite it before
    // returning false.
    static Failure failure;
    return failure;
}

// The result is false on every call, so that a step can record its reason and leave in a single
// return statement.
bool FailWith(Fault fault, const std::string& text) {
    BuildFailure() = Fail(fault, 0, text);
    return false;
}

bool DataFailure(const std::string& fileName, const std::string& text) {
    return FailWith(Fault::BadOperands, fileName + ". " + text + "\n" + MessageText(94));
}

bool MemoryFailure() { return FailWith(Fault::OutOfMemory, MessageText(188) + "\n" + MessageText(94)); }

template <class N> bool RoomFor(size_t count) {
    // The product is formed in floating point because count times record size could overflow an
    // integer. A request above INT32_MAX bytes is asked for as INT32_MAX, the largest value passed
    // on.
    const long double bytes = static_cast<long double>(count) * sizeof(N);
    return EnoughMemory(bytes > INT32_MAX ? INT32_MAX : static_cast<int32_t>(bytes));
}

// ----- the new object

// The object is linked at the tail from the start, so that its records join the
// global lists through its stretches; until it is kept, leaving the scope takes
// it out again with everything made for it.
class PendingObject {
public:
    PendingObject() {
        ModelState& m = model();
        object_ = NewNode<Objektdaten>();
        object_->visible = 1;
        object_->transparency = 0;
        Append(object_, m.ObjectListHead, m.ObjectListTail);
        ++m.ObjectCount;
    }
    // Two holders of one object would both delete it on leaving scope, so copying is ruled out.
    PendingObject(const PendingObject&) = delete;
    PendingObject& operator=(const PendingObject&) = delete;
    ~PendingObject() {
        if (object_) DeleteObject(0, object_);
    }
    Objektdaten* get() const { return object_; }
    // Called as the last step of a successful build. It enters the object in the list of made
    // objects, emptying that list first when RestartMadeObjects is set. Clearing object_ is what
    // stops the destructor from deleting the finished object, so it has to stay at the end, after
    // the uses of the pointer.
    void keep() {
        ModelState& m = model();
        object_->textData = nullptr;
        if (m.RestartMadeObjects) FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
        AppendSelectionEntry(object_, m.MadeObjectsHead, m.MadeObjectsTail);
        object_ = nullptr;
    }

private:
    Objektdaten* object_ = nullptr;
};

PointNode* AddPoint(Objektdaten* object, const Vector3& position) {
    PointNode* point = NewNode<PointNode>();
    point->position = position;
    AddPointToStretch(point, object);
    // Read after the point has joined the stretch, so the number is the global count at that
    // moment and not a position within the object.
    point->number = model().PointCount;
    return point;
}

EdgeNode* AddEdge(Objektdaten* object, PointNode* start, PointNode* end, uint8_t kind) {
    EdgeNode* edge = NewNode<EdgeNode>();
    edge->startPoint = start;
    edge->endPoint = end;
    edge->kind = kind;
    AddEdgeToStretch(edge, object);
    edge->number = model().EdgeCount;
    return edge;
}

FaceNode* AddFace(Objektdaten* object) {
    FaceNode* face = NewNode<FaceNode>();
    AddFaceToStretch(face, object);
    return face;
}

// The face takes the edge's first free face slot; an edge already shared by two
// faces keeps them.
void AddUse(FaceNode* face, EdgeNode* edge, uint8_t orientation) {
    EdgeUseNode* use = NewNode<EdgeUseNode>();
    use->edge = edge;
    use->orientation = orientation;
    Append(use, face->firstEdgeUse, face->lastEdgeUse);
    if (!edge->face1) edge->face1 = face;
    else if (!edge->face2) edge->face2 = face;
}

// ----- a shape: an object text or a catalogue object

struct ShapeBuild {
    // Both references are borrowed: the shape and the file name must outlive the build. The
    // callers keep them as locals or parameters until BuildFromShape returns.
    const BuiltinShape& shape;
    const std::string& fileName;
    std::string keyword;  // the generator keyword; empty for an object text
    bool fromCatalogue = false;
    std::string headerColour;
};

// Later choices override earlier ones: the shape's own face colour, the default when that is
// blank, and for a catalogue object a header colour if one was given. An object text ignores the
// header colour.
std::string ObjectColourName(const ShapeBuild& b) {
    std::string colour = LowerCase(Trim(b.shape.faceColour));
    if (colour.empty()) colour = DefaultFaceColour();
    if (b.fromCatalogue && !b.headerColour.empty()) colour = b.headerColour;
    return colour;
}

// The catalogue leaves a face without a colour of its own in the object's colour.
int32_t FaceColour(const ShapeBuild& b, const std::string& faceColour, const std::string& objectColour) {
    std::string colour = LowerCase(Trim(faceColour));
    // The default colour counts as no colour of its own here, so a catalogue face that names it
    // explicitly also follows the object. Faces of an object text keep what they name.
    if (b.fromCatalogue && (colour.empty() || colour == DefaultFaceColour())) colour = objectColour;
    return ColourFromText(colour);
}

// The vector keeps the order of the shape, so point number k is found at index k - 1. The edge
// stage depends on this.
bool MakeShapePoints(const BuiltinShape& shape, Objektdaten* object, std::vector<PointNode*>& points) {
    if (!RoomFor<PointNode>(shape.points.size())) return MemoryFailure();
    points.reserve(shape.points.size());
    for (const Vector3& p : shape.points) points.push_back(AddPoint(object, p));
    return true;
}

bool MakeShapeEdges(const BuiltinShape& shape, Objektdaten* object, const std::vector<PointNode*>& points,
                    std::vector<EdgeNode*>& edges) {
    if (!RoomFor<EdgeNode>(shape.edges.size())) return MemoryFailure();
    edges.reserve(shape.edges.size());
    for (const BuiltinEdge& e : shape.edges) {
        // The indices are used without a check, relying on ShapeDataError having passed the shape.
        // A start of -3 with an end of 5 joins points[2] to points[4] as an auxiliary edge.
        PointNode* start = points[static_cast<size_t>(Magnitude(e.start) - 1)];
        PointNode* end = points[static_cast<size_t>(e.end - 1)];
        edges.push_back(AddEdge(object, start, end, e.start < 0 ? EdgeAuxiliary : EdgeNormal));
    }
    return true;
}

// Faces made between two asks for Esc: a large sphere takes seconds.
constexpr size_t FacesBetweenStops = 8192;

// Expects edge numbers already checked by ShapeDataError. An entry of -4 uses edges[3] as an inner
// line, 4 uses the same edge as boundary. Faces made before a failure or a cancel are left in
// place here; the PendingObject of the caller takes them out.
bool MakeShapeFaces(const ShapeBuild& b, Objektdaten* object, const std::vector<EdgeNode*>& edges,
                    const RunControl& control) {
    if (!RoomFor<FaceNode>(b.shape.faces.size())) return MemoryFailure();
    size_t made = 0;
    // Most faces name the colour of the face before them: it is read once.
    const std::string* lastText = nullptr;
    int32_t lastColour = 0;
    for (const BuiltinFace& f : b.shape.faces) {
        // The first question comes at face 8192, before that face is made. Returning false without
        // recording a failure leaves the Cancelled one set by BuildNewObject.
        if (++made % FacesBetweenStops == 0 && control.cancelled()) return false;
        FaceNode* face = AddFace(object);
        if (!lastText || f.colour != *lastText) lastColour = FaceColour(b, f.colour, object->colourName);
        // The pointer outlives this pass of the loop, so f has to remain a reference into the
        // shape; with a copy it would point at a string already destroyed.
        lastText = &f.colour;
        face->colour = lastColour;
        if (!RoomFor<EdgeUseNode>(f.edges.size())) return MemoryFailure();
        for (const int e : f.edges)
            AddUse(face, edges[static_cast<size_t>(Magnitude(e) - 1)], e < 0 ? UseInnerLine : UseBoundary);
        face->edgeCount = CountOf(f.edges.size());
    }
    return true;
}

// Splits at the first blank: "konvex modelliert" gives both words, and "konvex" alone gives
// "konvex" and "nichtmodelliert". Anything after a second word stays in modelledWord, which then
// no longer equals "modelliert".
void AttributeWords(const std::string& text, std::string& convexWord, std::string& modelledWord) {
    const std::string t = LowerCase(Trim(text));
    const size_t blank = t.find(' ');
    if (blank == std::string::npos) {
        convexWord = t;
        modelledWord = "nichtmodelliert";
    } else {
        convexWord = t.substr(0, blank);
        modelledWord = Trim(t.substr(blank + 1));
    }
}

// A closed graph, cylinder, cone or translation surface: convex ones get a
// computed inside point; for the others a candidate is kept when it lies inside.
void SettleClosedSurface(Objektdaten* object, bool graph, const Tell& tell) {
    // Plane failures in this step are passed to tell and the build goes on, unlike the first plane
    // computation in FinishShapeObject, which ends it.
    model().LastKey = 0;
    TellIfFailed(ComputeFacePlanes(object), tell);
    object->convex = IsConvex(object) ? 1 : 0;
    if (object->convex) {
        // Replaces the reference point taken from the shape, and the planes are then computed
        // again with the convex flag and the new point in place.
        ComputeInnerPoint(object, object->insidePoint);
        TellIfFailed(ComputeFacePlanes(object), tell);
    } else {
        Vector3 p;
        ComputeInnerPoint(object, p);
        // For a graph the candidate keeps its x and y but is lowered to just above the bottom:
        // with zMin at 2 it is tested at z = 2.1. The bounds must therefore be up to date, which
        // FinishShapeObject sees to beforehand.
        if (graph) p.z = object->zMin + 0.1L;
        // If the candidate is not found inside, the reference point of the shape stays as the
        // inside point.
        if (PointInSolid(object, p) == 1) object->insidePoint = p;
    }
    // The flag changes meaning along the way: it was set on entry, and a solid found convex loses
    // it, so convex and modelled end up as opposites.
    object->modelled = object->convex ? 0 : 1;
}

// Runs for every surface of revolution, closed or not. One that is not marked modelled skips the
// convexity test and ends with both flags at 0; a modelled one ends with exactly one of them set.
// The inside point stays the reference point of the shape.
void SettleSurfaceOfRevolution(Objektdaten* object, const Tell& tell) {
    model().LastKey = 0;
    TellIfFailed(ComputeFacePlanes(object), tell);
    object->convex = (object->modelled && IsConvex(object)) ? 1 : 0;
    if (object->convex) TellIfFailed(ComputeFacePlanes(object), tell);
    if (object->modelled) object->modelled = object->convex ? 0 : 1;
}

// The order matters: flags, bounds and inside point are set first, because the later steps read or
// replace them. The clean-up of the three named kinds precedes the first plane computation, so
// that the planes are those of the cleaned solid.
bool FinishShapeObject(const ShapeBuild& b, Objektdaten* object, const Tell& tell) {
    std::string convexWord, modelledWord;
    AttributeWords(b.shape.attributeText, convexWord, modelledWord);
    object->convex = convexWord == "konvex" ? 1 : 0;
    object->modelled = modelledWord == "modelliert" ? 1 : 0;
    UpdateObjectBounds(object);
    object->insidePoint = b.shape.referencePoint;
    const std::string& k = b.keyword;
    if (IsOneOf(k, {"FLAECHEUV", "KONOID", "VBTORSE"})) CleanUpSolid(object);
    const Status planes = ComputeFacePlanes(object);
    if (!planes) {
        TellIfFailed(planes, tell);
        // The object is about to be freed: nothing may point at it.
        if (facePlanes().PlaneFailureObject == object) facePlanes().PlaneFailureObject = nullptr;
        // The object itself is not freed here. Returning false makes BuildFromShape leave its
        // scope, and the PendingObject there deletes it.
        return DataFailure(b.fileName, MessageText(planes.failure().message));
    }
    if (object->modelled && IsOneOf(k, {"FLAECHE", "ZYLINDERFLAECHE", "KEGELFLAECHE", "SCHIEBFLAECHE"}))
        SettleClosedSurface(object, k == "FLAECHE", tell);
    if (k == "DREHFLAECHE") SettleSurfaceOfRevolution(object, tell);
    if (IsOneOf(k, {"DREHFLAECHE", "KEGELFLAECHE", "ZYLINDERFLAECHE"})) MarkSmoothEdgesAuxiliary("DKZ", object);
    else if (k == "SCHIEBFLAECHE") MarkSmoothEdgesAuxiliary("S", object);
    return true;
}

// The one road from a shape to records, for object texts and the catalogue alike.
bool BuildFromShape(const ShapeBuild& b, const ObjectTextStop& stop, const RunControl& control) {
    // Checked before the object is linked, so faulty data leaves the global lists untouched. The
    // stages below index by the numbers in the shape and depend on this check.
    const std::string error = ShapeDataError(b.shape, stop);
    if (!error.empty()) return DataFailure(b.fileName, error);
    if (!RoomFor<Objektdaten>(1)) return MemoryFailure();
    PendingObject pending;
    Objektdaten* object = pending.get();
    object->colourName = ObjectColourName(b);
    std::vector<PointNode*> points;
    std::vector<EdgeNode*> edges;
    // The chain stops at the first step that returns false, so no stage sees the incomplete result
    // of another. Cancelling is asked once more before the finishing work, since a shape with
    // fewer than 8192 faces is not asked about while its faces are made.
    if (!MakeShapePoints(b.shape, object, points) || !MakeShapeEdges(b.shape, object, points, edges) ||
        !MakeShapeFaces(b, object, edges, control) || control.cancelled() ||
        !FinishShapeObject(b, object, control.tell))
        return false;
    pending.keep();
    return true;
}

// ----- the three sources

// The object name: the file name without its ".dat", in upper case.
std::string ObjectName(const std::string& fileName) {
    const size_t size = fileName.size();
    if (size >= 4 && LowerCase(fileName.substr(size - 4)) == ".dat") return UpperCase(fileName.substr(0, size - 4));
    return UpperCase(fileName);
}

// A name the cache does not hold reads as an empty text.
ObjectText ReadCachedText(const std::string& name) {
    // A negative index means not found. The empty text then fails the point count check in
    // ShapeDataError, so a missing name ends as a data error.
    const int index = FindCachedObjectFile(name);
    return index >= 0 ? ReadObjectText(objectTextCache().ObjectFileCache[static_cast<size_t>(index)])
                      : ReadObjectText(StringList());
}

bool BuildFromText(const std::string& name, const std::string& fileName, const RunControl& control) {
    const ObjectText text = ReadCachedText(name);
    return BuildFromShape({text.shape, fileName, std::string(), false, std::string()}, text.stop, control);
}

// The query block gets the keyword and, unless the DEF line set them, the
// numbers of the name; the generator is given the same.
GeneratorInput CatalogueInput(const std::string& name) {
    // This is a reference to the shared block, so the assignments below change it for later
    // readers as well. For a parametric keyword the numbers already in the block are left alone;
    // otherwise n and m are overwritten with those parsed from the name.
    readint& q = CatalogueQuery();
    if (IsParametricKeyword(name)) {
        q.keyword = name;
    } else {
        const ParsedBuiltinName parsed = ParseBuiltinName(name);
        q.keyword = parsed.keyword;
        q.n = parsed.n;
        q.m = parsed.m;
    }
    return InputFromQuery(q);
}

// The generators leave a refusal in ErrorText: it is taken from there, and the
// field is put back as it was.
bool MakeShape(const Generator& generator, const GeneratorInput& input, BuiltinShape& shape, std::string& refusal) {
    std::string& text = model().ErrorText;
    // Emptied before the call so that text found afterwards must come from this generator and not
    // from an earlier error.
    const std::string kept = std::exchange(text, std::string());
    const bool made = generator.make(input, shape);
    refusal = std::exchange(text, kept);
    return made;
}

bool BuildFromCatalogue(const std::string& name, const std::string& fileName, const std::string& headerColour,
                        const RunControl& control) {
    const GeneratorInput input = CatalogueInput(name);
    BuiltinShape shape;
    const Generator* generator = FindGenerator(input.keyword);
    // A kind that refuses its parameters gives its own text and no error code;
    // one that gives no reason, like a kind the catalogue lacks, answers no points.
    if (generator && generator->make) {
        std::string refusal;
        if (!MakeShape(*generator, input, shape, refusal)) {
            if (!refusal.empty()) return FailWith(Fault::NoResult, refusal);
            // Drops whatever the generator had filled in before it gave up. The empty shape then
            // fails ShapeDataError with a count of 0 points.
            shape = BuiltinShape{};
        }
    }
    if (control.cancelled()) return false;
    return BuildFromShape({shape, fileName, input.keyword, true, headerColour}, ObjectTextStop(), control);
}

// ----- a copy

bool CopyPoints(const Objektdaten* source, Objektdaten* object,
                std::unordered_map<const PointNode*, PointNode*>& points) {
    // A negative count is raised to 0 first, since the cast would turn it into an enormous size.
    if (!RoomFor<PointNode>(static_cast<size_t>(std::max(source->pointCount, 0)))) return MemoryFailure();
    for (PointNode* p : Walk(source->firstPoint, source->lastPoint)) {
        PointNode* point = AddPoint(object, p->position);
        point->projected = p->projected;
        // Edges refer to their ends by address, so the map from old point to new is what lets
        // CopyEdges attach the copies to each other and not to the source.
        points[p] = point;
    }
    return true;
}

// Gives nullptr for a key that was not copied, a null key included, which the callers turn into a
// data error.
template <class N> N* Lookup(const std::unordered_map<const N*, N*>& map, const N* key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

bool CopyEdges(const Objektdaten* source, Objektdaten* object,
               const std::unordered_map<const PointNode*, PointNode*>& points,
               std::unordered_map<const EdgeNode*, EdgeNode*>& edges, const std::string& fileName) {
    if (!RoomFor<EdgeNode>(static_cast<size_t>(std::max(source->edgeCount, 0)))) return MemoryFailure();
    for (EdgeNode* e : Walk(source->firstEdge, source->lastEdge)) {
        PointNode* start = Lookup(points, static_cast<const PointNode*>(e->startPoint));
        PointNode* end = Lookup(points, static_cast<const PointNode*>(e->endPoint));
        // An edge whose ends the source does not own cannot be copied.
        if (!start || !end)
            return DataFailure(fileName, EdgePointsError(e->startPoint ? e->startPoint->number : 0,
                                                         e->endPoint ? e->endPoint->number : 0));
        edges[e] = AddEdge(object, start, end, e->kind);
    }
    return true;
}

// The planes and image bounds are taken over as they stand, so no plane is computed for a copy.
// The links from edges back to faces are not copied: AddUse sets them afresh, in the order in
// which the faces are walked.
bool CopyFaces(const Objektdaten* source, Objektdaten* object,
               const std::unordered_map<const EdgeNode*, EdgeNode*>& edges, const std::string& fileName) {
    if (!RoomFor<FaceNode>(static_cast<size_t>(std::max(source->faceCount, 0)))) return MemoryFailure();
    for (FaceNode* f : Walk(source->firstFace, source->lastFace)) {
        FaceNode* face = AddFace(object);
        face->edgeCount = f->edgeCount;
        face->colour = f->colour;
        face->plane = f->plane;
        face->imageMinX = f->imageMinX;
        face->imageMaxX = f->imageMaxX;
        face->imageMinY = f->imageMinY;
        face->imageMaxY = f->imageMaxY;
        if (!RoomFor<EdgeUseNode>(static_cast<size_t>(std::max(f->edgeCount, 0)))) return MemoryFailure();
        for (EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
            EdgeNode* edge = Lookup(edges, static_cast<const EdgeNode*>(use->edge));
            // A use whose edge does not belong to the source has no counterpart in the map. It
            // ends the copy, and the message gives the number of that edge, or 0 if the use has
            // none.
            if (!edge) return DataFailure(fileName, EdgeNumberError(use->edge ? use->edge->number : 0));
            AddUse(face, edge, use->orientation);
        }
    }
    return true;
}

bool CopyObject(const Objektdaten* source, const std::string& fileName) {
    if (!RoomFor<Objektdaten>(1)) return MemoryFailure();
    PendingObject pending;
    Objektdaten* object = pending.get();
    std::unordered_map<const PointNode*, PointNode*> points;
    std::unordered_map<const EdgeNode*, EdgeNode*> edges;
    if (!CopyPoints(source, object, points) || !CopyEdges(source, object, points, edges, fileName) ||
        !CopyFaces(source, object, edges, fileName))
        return false;
    // These values are set after the records and replace nothing computed here, as a copy calls
    // neither the bounds nor the plane routines. Visibility and transparency are not taken from
    // the source: the copy keeps the 1 and 0 given by PendingObject.
    object->derived = source->derived;
    object->convex = source->convex;
    object->colourName = source->colourName;
    object->modelled = source->modelled;
    object->insidePoint = source->insidePoint;
    object->xMin = source->xMin;
    object->xMax = source->xMax;
    object->yMin = source->yMin;
    object->yMax = source->yMax;
    object->zMin = source->zMin;
    object->zMax = source->zMax;
    pending.keep();
    return true;
}

}  // namespace

// The checks follow the order of the text, so the earliest faulty section is reported. A text that
// stopped among the edges but holds a single point yields the point error, and a bad face already
// read comes before the line where reading stopped. An empty result means that the point and edge
// numbers in the shape can be used as indices.
std::string ShapeDataError(const BuiltinShape& shape, const ObjectTextStop& stop) {
    if (stop.section == TextSection::Points) return StopError(stop);
    if (shape.points.size() < 2) return PointCountError(CountOf(shape.points.size()));
    if (stop.section == TextSection::Edges) return StopError(stop);
    if (shape.edges.empty()) return EdgeCountError(0);
    std::string error = EdgePointErrors(shape);
    if (!error.empty()) return error;
    if (stop.section == TextSection::FaceCount) return StopError(stop);
    error = FaceErrors(shape);
    if (!error.empty()) return error;
    return StopError(stop);  // a face line after the faces read, or nothing
}

// Applies the same check as a build from text but makes no records, so a text can be tested
// without touching the model.
std::string CachedTextDataError(const std::string& name) {
    const ObjectText text = ReadCachedText(name);
    return ShapeDataError(text.shape, text.stop);
}

Outcome<Objektdaten*> BuildNewObject(const Objektdaten* source, int mode, const std::string& fileName,
                                     const std::string& headerColour, const RunControl& control) {
    // Preset so that a step returning false without a reason of its own is reported as cancelled.
    BuildFailure() = Fail(Fault::Cancelled);
    bool built = false;
    try {
        const std::string name = ObjectName(fileName);
        // A source takes precedence over the mode: with one given, mode and headerColour play no
        // part and the file name serves for error messages.
        if (source) built = CopyObject(source, fileName);
        else if (mode >= 1) built = BuildFromCatalogue(name, fileName, headerColour, control);
        else built = BuildFromText(name, fileName, control);
    } catch (const std::bad_alloc&) {
        // By now the unwinding has destroyed the PendingObject, so the partial object is already
        // gone when the failure is recorded.
        built = MemoryFailure();
    }
    // The object was appended at the tail when it was created, so the tail is the new object as
    // long as no build step appends another one after it.
    if (built) return model().ObjectListTail;
    return BuildFailure();
}

// A refusal by a generator and a cancelled build both give 0, so a zero code alone does not mean
// success; the result of BuildObject decides that.
int32_t BuildErrorCode(const Failure& failure) {
    if (failure.fault == Fault::BadOperands) return DataErrorCode;
    return failure.fault == Fault::OutOfMemory ? MemoryErrorCode : 0;
}

bool BuildObject(const Objektdaten* source, int mode, const std::string& fileName, const std::string& headerColour,
                 const RunControl& control) {
    ModelState& m = model();
    m.ErrorCode = 0;
    m.ErrorText.clear();
    // A face plane that failed in a build that went on leaves its message behind.
    std::string told;
    RunControl telling = control;
    // The wrapper notes the message and still passes the failure on to the caller's own tell, if
    // there is one. It captures locals by reference and must not be used after this function
    // returns. With several failures the last message is the one kept.
    telling.tell = [&](const Failure& failure) {
        told = MessageText(failure.message);
        if (control.tell) control.tell(failure);
    };
    const Outcome<Objektdaten*> built = BuildNewObject(source, mode, fileName, headerColour, telling);
    if (built) {
        // Success can thus come with a non-empty ErrorText, while ErrorCode stays 0. When the
        // build fails, the noted message is dropped in favour of the text of the failure itself.
        m.ErrorText = told;
        return true;
    }
    m.ErrorCode = BuildErrorCode(built.failure());
    m.ErrorText = built.failure().text;
    return false;
}

}  // namespace kiv
