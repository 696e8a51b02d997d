/*
 * Tests whether the global lists can form a closed solid: enough points, edges and faces, then
 * each face by itself, then two faces at every edge. The first failure ends the check and leaves
 * its code in ErrorCode and BooleanCheckCode, with a text in ErrorText. Success writes no code, so
 * ErrorCode keeps what it held.
 */
#include "modelling/boolean_result_check.h"

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "geometry/solid_predicates.h"
#include "modelling/boolean_engine.h"
#include "modelling/boolean_working_lists.h"

namespace kiv {

namespace {

constexpr int32_t MissingUsesCode = 166;
constexpr int32_t SurplusUsesCode = 167;

void Fail(int32_t code, const std::string& text) {
    model().ErrorCode = code;
    booleanEngine().BooleanCheckCode = code;
    model().ErrorText = text;
}

bool FailFace(const FaceNode* face) {
    if (face->edgeCount < 3) {
        Fail(65, MessageText(65));
        return true;
    }
    // Comes after the count, so the planarity test sees only faces whose edgeCount is at least
    // three.
    if (IsFaceNonPlanar(face)) {
        Fail(66, MessageText(66));
        return true;
    }
    const int32_t listed = static_cast<int32_t>(Length(face->firstEdgeUse, face->lastEdgeUse));
    // A face with edgeCount 5 but 3 listed uses gives code 166 and difference 2; with 7 listed it
    // gives 167, also with 2.
    const int32_t code = listed < face->edgeCount ? MissingUsesCode : SurplusUsesCode;
    if (listed == face->edgeCount) return false;
    const int32_t difference = listed < face->edgeCount ? face->edgeCount - listed : listed - face->edgeCount;
    Fail(code, FaceUseCountText(code, difference, prefs().CurrentLanguage));
    return true;
}

}  // namespace

std::string FaceUseCountText(int32_t code, int32_t difference, int language) {
    const std::string n = IntToText(difference);
    const bool german = language == 1;
    if (code == MissingUsesCode)
        return german ? "In einer Seitenfläche fehlt (fehlen)\n" + n + " Kanten."
                      : "In a facet is (are) missing\n" + n + " Edge(s).";
    return german ? "In einer Seitenfläche ist (sind) um\n" + n + " Kante(n) zuviel."
                  : "In a facet are too much edges.\nAbout " + n + ".";
}

void CheckBooleanResult() {
    ModelState& m = model();
    m.ErrorText.clear();
    // A tetrahedron, the smallest polyhedron, has 4 points, 6 edges and 4 faces and just passes
    // these three limits.
    if (m.PointCount <= 3) return Fail(62, MessageText(62));
    if (m.EdgeCount <= 5) return Fail(63, MessageText(63));
    if (m.FaceCount <= 3) return Fail(64, MessageText(64));
    for (const FaceNode* face : Walk(m.FaceListHead, m.FaceListTail))
        if (FailFace(face)) return;
    for (const EdgeNode* edge : Walk(m.EdgeListHead, m.EdgeListTail))
        if (!edge->face1 || !edge->face2) return Fail(67, MessageText(67));
}

}  // namespace kiv
