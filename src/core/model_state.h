#pragma once
// The model: the global lists of objects, points, edges and faces with their
// counters, the protocol, the working lists, and the model's flags and settings.
// One instance for the whole run, reached through model().

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

// The object that last took the first node of a family, and the nearest object
// before it that then owned nodes of that family (nil for none): the object
// appended right after it finds its place without a walk of the object list.
struct StretchMemo {
    Objektdaten* object = nullptr;
    Objektdaten* holder = nullptr;
};

struct ModelState {
    // The object list and the global lists whose stretches the objects own.
    Objektdaten* ObjectListHead = nullptr;
    Objektdaten* ObjectListTail = nullptr;
    int32_t ObjectCount = 0;  // geometric objects, faded ones included
    int32_t TextObjectCount = 0;
    int32_t HiddenObjectCount = 0;
    int32_t HiddenTextObjectCount = 0;

    PointNode* PointListHead = nullptr;
    PointNode* PointListTail = nullptr;
    int32_t PointCount = 0;
    EdgeNode* EdgeListHead = nullptr;
    EdgeNode* EdgeListTail = nullptr;
    int32_t EdgeCount = 0;
    FaceNode* FaceListHead = nullptr;
    FaceNode* FaceListTail = nullptr;
    int32_t FaceCount = 0;
    // Kept by the stretch routines; forgotten by whatever reorders the objects.
    StretchMemo PointStretchMemo;
    StretchMemo EdgeStretchMemo;
    StretchMemo FaceStretchMemo;

    Texte* ProtocolHead = nullptr;
    Texte* ProtocolTail = nullptr;
    int32_t ProtocolLineCount = 0;

    SelectionEntry* SelectionHead = nullptr;
    SelectionEntry* SelectionTail = nullptr;
    SelectionEntry* MadeObjectsHead = nullptr;
    SelectionEntry* MadeObjectsTail = nullptr;
    uint8_t RestartMadeObjects = 1;

    PRhistory* SnapshotsHead = nullptr;
    PRhistory* SnapshotsTail = nullptr;
    PRhistory* CurrentSnapshot = nullptr;
    int32_t SnapshotCount = 0;
    int32_t CurrentSnapshotIndex = 0;

    BKSliste* UserSystemsHead = nullptr;
    BKSliste* UserSystemsTail = nullptr;
    BKSliste* ActiveUserSystem = nullptr;

    Texte* RecentProjectsHead = nullptr;
    Texte* RecentProjectsTail = nullptr;
    int32_t RecentProjectsMax = 6;
    Texte* TempObjectFilesHead = nullptr;
    Texte* TempObjectFilesTail = nullptr;
    Texte* KeptTempObjectFilesHead = nullptr;
    Texte* KeptTempObjectFilesTail = nullptr;

    // Working lists.
    CachedCurve* CachedCurvesHead = nullptr;
    CachedCurve* CachedCurvesTail = nullptr;
    CachedCurve* CachedCurveCursor = nullptr;
    StlFacet* StlFacetsHead = nullptr;
    StlFacet* StlFacetsTail = nullptr;
    DisplayListEntry* DisplayListHead = nullptr;
    DisplayListEntry* DisplayListTail = nullptr;
    int32_t DisplayListCount = 0;
    FillPoint* FillPointsHead = nullptr;
    FillPoint* FillPointsTail = nullptr;
    int32_t FillPointCount = 0;
    TriangleEntry* TriangleListHead = nullptr;
    TriangleEntry* TriangleListTail = nullptr;
    CircleSolution* CircleSolutionsHead = nullptr;
    CircleSolution* CircleSolutionsTail = nullptr;
    SegmentEntry* SegmentsHead = nullptr;
    SegmentEntry* SegmentsTail = nullptr;
    PointNode* MarkedPointsHead = nullptr;
    PointNode* MarkedPointsTail = nullptr;
    PointNode* MarkedSegmentsHead = nullptr;
    PointNode* MarkedSegmentsTail = nullptr;
    SortTreeNode* SortTreeRoot = nullptr;
    int32_t SortTreeCounter = 0;
    SortTreeNode* SortTreeFound = nullptr;
    // Scratch nodes that carry a point typed or snapped (not a vertex) back
    // from a pick as if it were one; they live as long as the model state.
    PointNode* SnapDialogPoints[3] = {nullptr, nullptr, nullptr};
    PointNode* SegmentSnapNodes[4] = {nullptr, nullptr, nullptr, nullptr};  // two pairs, see UseSecondSnapNodes
    PointNode* SnapPointNode = nullptr;

    // Settings of the model and its operations.
    uint16_t MemoryReserve = 52000;
    Extended SmoothEdgeAngle = 15.1L;
    Extended NullEdgeLength = 0.0005L;
    int32_t PointTextDecimals = 5;
    int32_t BuiltinVariableCount = 5;
    Extended MinSampleSegmentLength = 0.025L;
    int32_t BooleanMode = 0;
    Extended BooleanFactor = 10.0L;
    Extended ExportScale = 1.0L;
    Extended ExportTolerance = 0.5L;
    Extended CircleRadiusLimitFactor = 5.0L;

    // Flags.
    uint8_t VisibleTextObjectExists = 0;
    uint8_t FadedTextObjectExists = 0;
    uint8_t ObjectFileCacheOff = 0;
    uint8_t CacheForVrml = 0;
    uint8_t ProjectModified = 0;
    uint8_t ProtocolCheckOnly = 0;
    uint8_t ReinterpretPending = 0;
    uint8_t UndoSnapshotPending = 0;
    uint8_t SnapshotsSuppressed = 0;
    uint8_t AnimationRunning = 0;
    int32_t LastKey = 0;
    int32_t LastTempNumber = 0;
    std::string ProjectFileName;
    std::string LastSaveAsFileName;

    // The result of the last protocol run, object build or Boolean operation.
    int32_t ErrorCode = 0;
    std::string ErrorText;
};

// The ErrorCode of a run, build or hidden-line pass that ran out of memory.
inline constexpr int32_t MemoryErrorCode = 41;

ModelState& model();

// Sets every default of the model; frees whatever the lists still hold.
void InitialiseModelState();
// Frees every list of the model; called at exit and before a reset.
void FinaliseModelState();

// True when the request plus the memory reserve fits into the available memory.
bool EnoughMemory(int32_t requestedBytes);

}  // namespace kiv
