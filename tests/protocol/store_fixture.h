#pragma once
// Small objects for the object-store tests: prisms over a polygon, a flat
// square, a segment, text objects, and surfaces of revolution about the z axis,
// all built through the list library and the stretch routines.

#include <cmath>
#include <utility>
#include <vector>

#include "core/groups.h"
#include "core/list.h"
#include "core/object_fixture.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv::test {

class StoreTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetLocalState();
    }
    void TearDown() override {
        ObjectTest::TearDown();
        ResetLocalState();
    }
    static void ResetLocalState() {
        ResetObjectStoreState();
        ResetProtocolComposition();
        ResetGroupList();
    }

    // A right prism over the counter-clockwise polygon from z0 to z1, every face
    // plane facing outwards: faces bottom, top, then side i from corner i to i+1.
    static Objektdaten* BuildPrism(const std::vector<Vector2>& polygon, Extended z0, Extended z1,
                                   Objektdaten* object = nullptr) {
        object = object ? object : NewObject();
        const size_t n = polygon.size();
        std::vector<PointNode*> low, high;
        for (const Vector2& p : polygon) low.push_back(AddPoint(object, p.x, p.y, z0));
        for (const Vector2& p : polygon) high.push_back(AddPoint(object, p.x, p.y, z1));
        FaceNode* bottom = AddFace(object, {0, 0, -1}, -z0);
        FaceNode* top = AddFace(object, {0, 0, 1}, z1);
        std::vector<FaceNode*> sides;
        for (size_t i = 0; i < n; ++i) {
            const Vector2& a = polygon[i];
            const Vector2& b = polygon[(i + 1) % n];
            const Extended dx = b.x - a.x, dy = b.y - a.y;
            const Extended length = std::sqrt(dx * dx + dy * dy);
            const Vector3 normal{dy / length, -dx / length, 0};
            sides.push_back(AddFace(object, normal, normal.x * a.x + normal.y * a.y));
        }
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            AddEdge(object, low[i], low[j], bottom, sides[i]);
            AddEdge(object, high[i], high[j], top, sides[i]);
            AddEdge(object, low[i], high[i], sides[(i + n - 1) % n], sides[i]);
        }
        return object;
    }

    static Objektdaten* BuildBox(Vector3 low, Vector3 high) {
        return BuildPrism({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}, low.z,
                          high.z);
    }

    // The unit square in the xy-plane: one face, four edges.
    static Objektdaten* BuildSquare() {
        Objektdaten* object = NewObject();
        PointNode* p[4];
        const Extended xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) p[i] = AddPoint(object, xy[i][0], xy[i][1], 0);
        FaceNode* face = AddFace(object, {0, 0, 1}, 0);
        for (int i = 0; i < 4; ++i) AddEdge(object, p[i], p[(i + 1) % 4], face);
        return object;
    }

    static Objektdaten* BuildSegment() {
        Objektdaten* object = NewObject();
        AddEdge(object, AddPoint(object, 0, 0, 0), AddPoint(object, 2, 0, 0));
        return object;
    }

    static Objektdaten* NewTextObject(bool visible) {
        ModelState& m = model();
        Objektdaten* object = NewNode<Objektdaten>();
        object->textData = NewNode<textobjekt>();
        object->textData->text = "Aufriss";
        object->visible = visible ? 1 : 0;
        Append(object, m.ObjectListHead, m.ObjectListTail);
        ++m.TextObjectCount;
        if (!visible) ++m.HiddenTextObjectCount;
        return object;
    }

    // The object's stretch of the protocol: the given lines appended at its end.
    static void GiveLines(Objektdaten* object, std::initializer_list<const char*> lines) {
        ModelState& m = model();
        for (const char* text : lines) {
            Texte* line = NewNode<Texte>();
            line->line = text;
            Append(line, m.ProtocolHead, m.ProtocolTail);
            ++m.ProtocolLineCount;
            if (!object->firstLine) object->firstLine = line;
            object->lastLine = line;
        }
    }

    static std::vector<std::string> ProtocolTexts() {
        std::vector<std::string> texts;
        for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
        return texts;
    }

    static std::vector<const Objektdaten*> Listed(ListEnds<SelectionEntry> selection) {
        std::vector<const Objektdaten*> objects;
        for (const SelectionEntry* entry : selection) objects.push_back(entry->object);
        return objects;
    }

    // A surface of revolution about the z axis. The meridian runs through the
    // points (r, z); a meridian point with r = 0 is one point on the axis, any
    // other becomes a ring of n points. Face (k, j) lies between meridian
    // points k, k + 1 and the angles j, j + 1; its plane comes from its corners.
    static Objektdaten* BuildRevolution(const std::vector<Vector2>& meridian, int n) {
        Objektdaten* object = NewObject();
        const size_t rings = meridian.size();
        std::vector<std::vector<PointNode*>> at(rings);
        for (size_t k = 0; k < rings; ++k) {
            const Extended r = meridian[k].x, z = meridian[k].y;
            if (r == 0) {
                at[k].assign(static_cast<size_t>(n), AddPoint(object, 0, 0, z));
                continue;
            }
            for (int j = 0; j < n; ++j) {
                const Extended angle = 2 * Pi * j / n;
                at[k].push_back(AddPoint(object, r * cosl(angle), r * sinl(angle), z));
            }
        }
        auto point = [&](size_t k, int j) { return at[k][static_cast<size_t>(j % n)]; };
        std::vector<std::vector<FaceNode*>> faces(rings - 1);
        for (size_t k = 0; k + 1 < rings; ++k)
            for (int j = 0; j < n; ++j) {
                // Three distinct corners: an axis point is one of them at most once.
                const Vector3& a = point(k, j)->position;
                const Vector3& b = meridian[k].x == 0 ? point(k + 1, j + 1)->position : point(k, j + 1)->position;
                const Vector3& c = meridian[k].x == 0 ? point(k + 1, j)->position : point(k + 1, j + 1)->position;
                Plane plane;
                int32_t failed = 1;
                PlaneThroughPoints(a, b, c, plane, failed);
                EXPECT_EQ(failed, 0);
                faces[k].push_back(AddFace(object, plane.normal, plane.d));
            }
        auto face = [&](long k, int j) -> FaceNode* {
            if (k < 0 || k + 1 >= static_cast<long>(rings)) return nullptr;
            return faces[static_cast<size_t>(k)][static_cast<size_t>((j + n) % n)];
        };
        // The first face slot is filled first, as attaching a face does.
        auto edge = [&](PointNode* a, PointNode* b, FaceNode* f1, FaceNode* f2) {
            if (!f1) std::swap(f1, f2);
            AddEdge(object, a, b, f1, f2);
        };
        for (size_t k = 0; k + 1 < rings; ++k)  // meridian edges
            for (int j = 0; j < n; ++j)
                edge(point(k, j), point(k + 1, j), face(static_cast<long>(k), j - 1), face(static_cast<long>(k), j));
        for (size_t k = 0; k < rings; ++k) {  // ring edges
            if (meridian[k].x == 0) continue;
            for (int j = 0; j < n; ++j)
                edge(point(k, j), point(k, j + 1), face(static_cast<long>(k) - 1, j), face(static_cast<long>(k), j));
        }
        return object;
    }
};

}  // namespace kiv::test
