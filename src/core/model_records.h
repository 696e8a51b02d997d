#pragma once
// The records from which the model is built. Every record is a node of a singly
// linked list and is created and freed only by the list library (list.h).

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct FaceNode;

struct PointNode {
    int32_t number = 0;
    Vector3 position;
    Vector2 projected;  // image position written by the projection
    PointNode* next = nullptr;
};

enum EdgeKind : uint8_t { EdgeNormal = 0, EdgeAuxiliary = 1, EdgeContour = 2 };

struct EdgeNode {
    int32_t number = 0;
    PointNode* startPoint = nullptr;
    PointNode* endPoint = nullptr;
    uint8_t kind = EdgeNormal;
    FaceNode* face1 = nullptr;  // the faces whose boundaries use the edge
    FaceNode* face2 = nullptr;
    uint8_t mark = 0;           // working flag of the modelling operations
    EdgeNode* next = nullptr;
};

// The mark byte of an edge use. Faces do not record a direction: consumers
// trace a boundary through the shared points of its edges.
enum EdgeUseMark : uint8_t {
    UseBoundary = 0,      // part of the face's boundary
    UseInnerLine = 3,     // a line drawn inside the face; written as a negative edge number
    UseIntersection = 4   // added by a Boolean run under way
};

struct EdgeUseNode {
    EdgeNode* edge = nullptr;
    uint8_t orientation = UseBoundary;  // the mark byte, see EdgeUseMark
    uint8_t mark = 0;
    EdgeUseNode* next = nullptr;
};

struct FaceNode {
    int32_t edgeCount = 0;
    int32_t colour = 0;  // red in the low byte; coloured when above 0
    Plane plane;
    Extended imageMinX = 0, imageMaxX = 0, imageMinY = 0, imageMaxY = 0;
    EdgeUseNode* firstEdgeUse = nullptr;
    EdgeUseNode* lastEdgeUse = nullptr;
    FaceNode* next = nullptr;
};

struct Texte {
    std::string line;
    Texte* next = nullptr;
};

struct textobjekt {
    uint8_t bold = 0, italic = 0, underline = 0;
    uint8_t viewDependent = 0;
    uint8_t size = 10;
    std::string fontName;
    std::string text;
};

struct Objektdaten {
    uint8_t visible = 1;
    PointNode* firstPoint = nullptr;
    PointNode* lastPoint = nullptr;
    EdgeNode* firstEdge = nullptr;
    EdgeNode* lastEdge = nullptr;
    FaceNode* firstFace = nullptr;
    FaceNode* lastFace = nullptr;
    // The object's stretch of the protocol: header line to last line. Not owned.
    Texte* firstLine = nullptr;
    Texte* lastLine = nullptr;
    int32_t pointCount = 0, edgeCount = 0, faceCount = 0;
    uint8_t convex = 0;
    uint8_t modelled = 0;  // a closed solid
    uint8_t derived = 0;   // made by a modelling operation from other objects
    Vector3 insidePoint;
    Extended xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    std::string colourName;
    int32_t lineWidth = 1;
    int32_t group = 1;         // negative while the group is locked
    int32_t transparency = 0;  // percent
    textobjekt* textData = nullptr;  // owned; set for text objects only
    Objektdaten* next = nullptr;
};

struct PRhistory {
    Texte* firstLine = nullptr;  // a private copy of the protocol
    Texte* lastLine = nullptr;
    std::string name;            // bookmark name
    uint32_t lineCount = 0;
    int32_t activeGroup = 1;
    std::vector<std::string> groupNames;  // the group list, so that a group renamed since comes back
    PRhistory* next = nullptr;
};

struct BKSliste {
    std::string name;
    Vector3 origin, pointOnXAxis, pointInXYPlane;
    Vector3 xAxis, yAxis, zAxis;
    std::string translationText;  // parameters of its "T" line
    std::string rotationText;     // parameters of its "DG" line
    uint8_t active = 0;
    BKSliste* next = nullptr;
};

// Entries of the working lists.
struct SelectionEntry {
    Objektdaten* object = nullptr;
    SelectionEntry* next = nullptr;
};
struct PointRefEntry {
    PointNode* point = nullptr;
    PointRefEntry* next = nullptr;
};
struct EdgeRefEntry {
    EdgeNode* edge = nullptr;
    EdgeRefEntry* next = nullptr;
};
struct FaceRefEntry {
    FaceNode* face = nullptr;
    FaceRefEntry* next = nullptr;
};

// A curve, or a pair of curves, kept from the checking pass to the building pass.
// The object kind that makes it decides what the chains and counts hold.
struct CachedCurve {
    PointNode* firstPoint = nullptr;  // owned private chains
    PointNode* lastPoint = nullptr;
    PointNode* firstPoint2 = nullptr;
    PointNode* lastPoint2 = nullptr;
    int32_t pointCount = 0;
    int32_t secondCount = 0;
    uint8_t closed = 0;
    CachedCurve* next = nullptr;
};

struct StlFacet {
    float normal[3] = {0, 0, 0};
    float vertices[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    uint16_t attribute = 0;
    StlFacet* next = nullptr;
};

enum LineStyle : uint8_t { StyleVisible = 0, StyleHidden = 1, StyleDash1 = 2, StyleDash2 = 3 };

struct DisplayListEntry {
    Extended x = 0, y = 0;
    uint8_t penDown = 0;  // 1 draws from the previous entry, 0 moves
    int32_t lineWidth = 1;
    uint8_t style = StyleVisible;
    int32_t colour = 0;
    DisplayListEntry* next = nullptr;
};

struct FillPoint {
    Extended x = 0, y = 0;
    int32_t faceColour = 0, backgroundIndex = 0, shadeLevel = 0;
    FillPoint* next = nullptr;
};

struct SortTreeEntry {
    void* reference = nullptr;
    int32_t value = 0;
    Extended key = 0;
};

struct SortTreeNode {
    SortTreeNode* left = nullptr;
    SortTreeNode* right = nullptr;
    SortTreeEntry entry;
};

struct TriangleEntry {
    int32_t number = 0;
    int32_t value = 0;
    Vector3 a, b, c;
    TriangleEntry* next = nullptr;
};

struct SegmentEntry {
    int32_t kind = 0;  // 1 for face edges and accepted inner diagonals
    Vector3 start, end;
    SegmentEntry* next = nullptr;
};

struct CircleSolution {
    Vector3 centre;
    Vector3 touching[3];
    Extended radius = 0;
    CircleSolution* next = nullptr;
};

}  // namespace kiv
