/*
 * Writes one object as the text of VRML Shape nodes, appended line by line to the VrmlText. Each
 * of the three shape writers first gives the appearance, then numbers the points and lists their
 * coordinates, and then lists indices into that list. The numbers are kept in the model's own
 * PointNode records and overwritten by each writer, so one shape must be finished before another
 * of the same object is begun. Brackets opened by one helper are often closed by the next, which
 * ties the helpers to this order.
 */
#include "export/vrml_shapes.h"

#include <string>
#include <vector>

#include "core/colour_text.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "export/vrml_face_indices.h"

namespace kiv {
namespace {

// With upscale 10, centre 2 and scale 0.5, a coordinate of 50 is written as (50 / 10 - 2) * 0.5 =
// 1.5. Nothing is put between the numbers because FormatNumber is relied on for a blank before
// each.
std::string PointText(const PointNode* point, const VrmlWorld& world) {
    const Vector3 p = world.scale * ((1 / world.upscale) * point->position - world.centre);
    return FormatNumber(5, p.x) + FormatNumber(5, p.y) + FormatNumber(5, p.z) + ",";
}

// Three points a line; the list closes with "] }".
void WritePoints(const std::vector<const PointNode*>& points, const VrmlWorld& world, VrmlText& text) {
    std::string line = "     ";
    for (size_t i = 0; i < points.size(); ++i) {
        line += PointText(points[i], world);
        if (i % 3 == 2) {
            text.AddLine(line);
            line = "      ";
        }
    }
    // Closes the point list and the Coordinate node that the caller opened. After a multiple of
    // three points the brackets stand on a line of their own.
    text.AddLine(line + "] }");
}

// Numbers the points from 0 in list order.
std::vector<const PointNode*> NumberAllPoints(Objektdaten* object) {
    // A point's number is its place in the returned list, so the coordinates must be written from
    // this list unsorted or the indices hit wrong points.
    std::vector<const PointNode*> points;
    int32_t index = 0;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        point->number = index++;
        points.push_back(point);
    }
    return points;
}

void WriteLineAppearance(const Objektdaten* object, const VrmlWorld& world, VrmlText& text) {
    text.AddLine("Shape {");
    text.AddLine("  appearance Appearance { material Material { ");
    // VRML does not light line sets, so the colour has to be emissive to show.
    text.AddLine("    emissiveColor " + VrmlColourText(1, ColourFromText(object->colourName)));
    if (world.animatedTransparency >= 0)
        text.AddLine("    transparency" + FormatNumber(2, world.animatedTransparency / 100.0L));
    text.AddLine(" } }");
    text.AddLine("  geometry  IndexedLineSet {");
    text.AddLine("    coord Coordinate { ");
    text.AddLine("      point [ ");
}

// Five edges a line; the list closes with "]".
void WriteEdgeIndices(const std::vector<const EdgeNode*>& edges, bool leadingBlank, VrmlText& text) {
    text.AddLine("    coordIndex [ ");
    std::string line = "      ";
    for (size_t i = 0; i < edges.size(); ++i) {
        const std::string pair = IntToText(edges[i]->startPoint->number) + " " + IntToText(edges[i]->endPoint->number);
        // The -1 ends each edge as a polyline of its own: an edge from point 3 to point 7 gives "3
        // 7 -1".
        line += leadingBlank ? " " + pair + " -1" : pair + " -1 ";
        // The second condition holds back a full last line, so that the closing bracket joins it.
        if (i % 5 == 4 && i + 1 < edges.size()) {
            text.AddLine(line);
            line = "      ";
        }
    }
    text.AddLine(line + "]");
    text.AddLine("  }");
    text.AddLine("}");
}

// An edge with just one face is a border and is not free.
bool IsFreeEdge(const EdgeNode* edge) { return !edge->face1 && !edge->face2; }

void WriteFaceAppearance(const Objektdaten* object, const VrmlWorld& world, const VrmlText& colours, VrmlText& text) {
    text.AddLine(" Shape {");
    text.AddLine("  appearance Appearance { material Material {");
    // A single colour goes into the material. With several, the material names none and
    // WriteColourNode lists them later, so the colours must be collected before this call.
    const bool single = colours.VrmlFaceColours.size() == 1;
    if (single) {
        int32_t rgb = 0;
        TryParseInteger(colours.VrmlFaceColours.front(), rgb);
        text.AddLine("    diffuseColor " + VrmlColourText(2, rgb));
    }
    text.AddLine("    specularColor 0.8 0.8 0.8");
    // A transparency from the animation goes before the object's own; 40 percent is written as
    // 0.4.
    if (world.animatedTransparency >= 0)
        text.AddLine("    transparency" + FormatNumber(2, world.animatedTransparency / 100.0L));
    else if (object->transparency > 0)
        text.AddLine("    transparency" + FormatNumber(2, object->transparency / 100.0L));
    text.AddLine("    shininess 0.5");
    text.AddLine(single ? "    } }" : "} }");
}

// With solid TRUE a viewer may skip faces turned away from it; convex FALSE tells it that polygons
// may be concave. The last branch can leave out ccw because TRUE is its VRML default.
void WriteSolidFlags(const Objektdaten* object, const VrmlOptions& options, VrmlText& text) {
    if (object->convex) {
        text.AddLine("    convex TRUE");
        text.AddLine("    solid TRUE");
        text.AddLine("    ccw TRUE");
    } else if (object->modelled) {
        text.AddLine("    convex FALSE");
        text.AddLine("    solid FALSE");
        text.AddLine("    ccw TRUE");
    } else {
        text.AddLine("      convex FALSE");
        text.AddLine("      solid FALSE");
    }
    if (!options.automaticCrease) {
        text.AddLine("    creaseAngle" + FormatNumber(2, options.creaseAngle));
        return;
    }
    // The crease angle is a fifth larger than the widest smooth bend: a smallest cosine of 0.5
    // means 1.047 radians, and 1.2 times that gives 1.26. A cosine of 1, also the answer when no
    // smooth edge is found, leads to 0.01.
    const Extended c = SmallestSmoothCosine(object);
    // Facets of curved surfaces shade smoothly, real edges stay sharp.
    text.AddLine(1 - c <= Epsilon ? "    creaseAngle 0.01"
                                  : "    creaseAngle " + FormatNumber(2, 1.2L * AngleFromCosine(1, c)));
}

void WriteColourNode(const VrmlText& colours, VrmlText& text) {
    text.AddLine("    color Color {");
    text.AddLine("        color [");
    std::string line = "      ";
    // WriteVrmlFaceShape passes the same object as colours and text. The reference stays valid
    // because AddLine grows VrmlLines and leaves this list alone.
    const auto& list = colours.VrmlFaceColours;
    for (size_t i = 0; i < list.size(); ++i) {
        int32_t rgb = 0;
        TryParseInteger(list[i], rgb);
        line += VrmlColourText(2, rgb) + ",";
        if (i % 3 == 2 && i + 1 < list.size()) {
            text.AddLine(line);
            line = "       ";
        }
    }
    text.AddLine(line + " ] }");
}

}  // namespace

// Each part is divided by 255, so 51 becomes 0.2 and 255 becomes 1.
std::string VrmlColourText(int decimals, int32_t rgb) {
    int r = 0, g = 0, b = 0;
    SplitRgb(rgb, r, g, b);
    return FormatNumber(decimals, r / 255.0L) + FormatNumber(decimals, g / 255.0L) + FormatNumber(decimals, b / 255.0L);
}

bool HasFreeEdge(const Objektdaten* object) {
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
        if (IsFreeEdge(edge)) return true;
    return false;
}

Extended SmallestSmoothCosine(const Objektdaten* object) {
    Extended smallest = 1;
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (edge->kind != EdgeAuxiliary || !edge->face1 || !edge->face2) continue;
        const Vector3& a = edge->face1->plane.normal;
        const Vector3& b = edge->face2->plane.normal;
        const Extended lengths = VecLength(a) * VecLength(b);
        // A normal of length 0 has no direction and would make the division below fail.
        if (lengths <= 0) continue;
        const Extended c = VecDot(a, b) / lengths;
        // Bends of 90 degrees or more have a cosine of 0 or less and are passed over, so they
        // cannot widen the crease angle.
        if (c > 0 && c < smallest) smallest = c;
    }
    return smallest;
}

void WriteVrmlFaceShape(Objektdaten* object, const VrmlOptions& options, const VrmlWorld& world, VrmlText& text,
                        int32_t& failures) {
    std::vector<int32_t> faceColours;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace)) faceColours.push_back(face->colour);
    CollectVrmlFaceColours(text, faceColours);
    // The colour index text and lines still hold those of the object written before.
    text.VrmlColourIndexText.clear();
    text.VrmlColourIndexLines.clear();
    WriteFaceAppearance(object, world, text, text);
    text.AddLine("  geometry  IndexedFaceSet {");
    text.AddLine("    coord Coordinate { ");
    text.AddLine("      point [ ");
    WritePoints(NumberAllPoints(object), world, text);
    text.AddLine("    coordIndex [ ");
    std::string indexLine = "      ";
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        // Cleared for each face, so that a message from one face is not still there for the next.
        model().ErrorText.clear();
        WriteFaceIndices(object, face, failures, text, indexLine);
    }
    text.AddLine(indexLine + "   ]");
    // AppendVrmlColourIndex moves the text on only when it is long enough; the rest must follow
    // here, before the lines are written below.
    if (!text.VrmlColourIndexText.empty()) text.VrmlColourIndexLines.push_back("      " + text.VrmlColourIndexText);
    WriteSolidFlags(object, options, text);
    const bool coloured = text.VrmlFaceColours.size() > 1;
    if (coloured) WriteColourNode(text, text);
    text.AddLine("    colorPerVertex FALSE");
    if (coloured) {
        text.AddLine("    colorIndex [");
        for (const std::string& line : text.VrmlColourIndexLines) text.AddLine(line);
        text.AddLine("  ]");
    }
    text.AddLine("  }");
    text.AddLine("}");
}

void WriteVrmlFreeEdgeShape(Objektdaten* object, const VrmlWorld& world, VrmlText& text) {
    WriteLineAppearance(object, world, text);
    // The -1 marks a point not yet met. Free edges A-B and B-C number A, B and C as 0, 1 and 2,
    // list B once and leave out points that lie on no free edge.
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) point->number = -1;
    std::vector<const PointNode*> points;
    std::vector<const EdgeNode*> edges;
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (!IsFreeEdge(edge)) continue;
        edges.push_back(edge);
        for (PointNode* end : {edge->startPoint, edge->endPoint})
            if (end->number == -1) {
                end->number = static_cast<int32_t>(points.size());
                points.push_back(end);
            }
    }
    WritePoints(points, world, text);
    WriteEdgeIndices(edges, false, text);
}

void WriteVrmlEdgeShape(Objektdaten* object, const VrmlWorld& world, VrmlText& text) {
    WriteLineAppearance(object, world, text);
    WritePoints(NumberAllPoints(object), world, text);
    std::vector<const EdgeNode*> edges;
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) edges.push_back(edge);
    WriteEdgeIndices(edges, true, text);
}

}  // namespace kiv
