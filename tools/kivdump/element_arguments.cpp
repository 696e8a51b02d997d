/*
 * Resolves the coordinates and object numbers of an option to parts of the model. Edges and faces
 * are found by comparing positions with PointsEqual, and the pointers returned lead to the
 * object's own nodes, so a change made through them changes the object.
 */
#include "element_arguments.h"

#include <cstdio>
#include <sstream>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "dump_operations.h"

namespace kiv::dump {

namespace {

// Tests both ends of each edge; the caller must first rule out a face without edge uses.
bool FaceHasCorner(const FaceNode* face, const Vector3& corner) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (PointsEqual(use->edge->startPoint->position, corner) || PointsEqual(use->edge->endPoint->position, corner))
            return true;
    return false;
}

}  // namespace

// Appends without clearing, so values[0] is texts[from] only if the vector came in empty: for
// --cut A a b c d with from 1, values[3] is d. Numbers read before a bad one stay in it.
bool NumberArguments(const std::vector<std::string>& texts, size_t from, std::vector<Extended>& values) {
    for (size_t k = from; k < texts.size(); ++k) {
        Extended v = 0;
        if (!TryParseNumber(texts[k], v)) {
            std::fprintf(stderr, "kivdump: %s is no number\n", texts[k].c_str());
            return false;
        }
        values.push_back(v);
    }
    return true;
}

bool CornerListArgument(const std::string& text, std::vector<Vector3>& corners) {
    std::istringstream numbers(text);
    std::vector<std::string> texts;
    for (std::string number; std::getline(numbers, number, ',');) texts.push_back(number);
    std::vector<Extended> v;
    // Four numbers leave 4 % 3 = 1 and are refused; an empty text passes with no corners, so
    // DrawnBoring checks for three itself.
    if (texts.size() % 3 != 0 || !NumberArguments(texts, 0, v)) {
        std::fprintf(stderr, "kivdump: %s are no corners x,y,z,...\n", text.c_str());
        return false;
    }
    for (size_t k = 0; k < v.size(); k += 3) corners.push_back({v[k], v[k + 1], v[k + 2]});
    return true;
}

EdgeNode* EdgeBetweenCorners(const Objektdaten* object, const Vector3& a, const Vector3& b) {
    if (object->firstEdge)
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            const Vector3 p = edge->startPoint->position, q = edge->endPoint->position;
            if ((PointsEqual(p, a) && PointsEqual(q, b)) || (PointsEqual(p, b) && PointsEqual(q, a))) return edge;
        }
    std::fprintf(stderr, "kivdump: the object has no edge between the two corners\n");
    return nullptr;
}

FaceNode* FaceTouchingCorners(const Objektdaten* object, const Vector3 (&corners)[3]) {
    // The three corners are tested separately, so their order does not matter and they need not be
    // neighbours.
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (face->firstEdgeUse && FaceHasCorner(face, corners[0]) && FaceHasCorner(face, corners[1]) &&
            FaceHasCorner(face, corners[2]))
            return face;
    std::fprintf(stderr, "kivdump: the object has no face with these three corners\n");
    return nullptr;
}

bool SelectObjectList(const std::string& text) {
    ModelState& m = model();
    ClearSelection();
    std::istringstream numbers(text);
    std::string number;
    while (std::getline(numbers, number, ',')) {
        Objektdaten* object = ObjectArgument(number);
        if (!object) {
            ClearSelection();
            return false;
        }
        // With 3,1,3 the second 3 is refused here, and the entries for 3 and 1 are dropped again.
        if (!AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail)) {
            std::fprintf(stderr, "kivdump: object %s is named twice\n", number.c_str());
            ClearSelection();
            return false;
        }
    }
    return m.SelectionHead != nullptr;
}

}  // namespace kiv::dump
