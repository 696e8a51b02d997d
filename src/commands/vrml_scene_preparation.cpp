/*
 * Changes the live model into the form the export needs and afterwards rebuilds the old one by
 * running a kept copy of the protocol. PreparedVrmlScene copies the protocol and three values,
 * runs the preparation, and restores in its destructor or when the preparation throws. The
 * preparation turns the objects, orients their faces and then decomposes, in that order, so the
 * single faces are made from objects already turned and oriented.
 */
#include "commands/vrml_scene_preparation.h"

#include "commands/object_decomposition.h"
#include "core/colour_text.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/text_lines.h"
#include "display/regenerate.h"
#include "display/transform_append.h"
#include "display/undo_history.h"
#include "picking/pick_wait.h"
#include "protocol/orient_faces.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr const char* TurnToYUpLine = "  D(-90,0,0)";
constexpr int32_t RotationParameterCount = 3;

bool IsVisibleGeometric(const Objektdaten& object) { return object.visible && !object.textData; }

bool HasFaceOfOtherColour(const Objektdaten& object) {
    const int32_t colour = ColourFromText(object.colourName);
    for (const FaceNode* face : Walk(object.firstFace, object.lastFace))
        if (face->colour != colour) return true;
    return false;
}

// Objects without faces, hidden ones and texts stay whole even with allFacets. Otherwise a solid
// stays whole only if all its faces have the colour of its colour text.
bool MustGoFaceByFace(const Objektdaten& object, uint8_t allFacets) {
    if (!object.firstFace || !IsVisibleGeometric(object)) return false;
    if (allFacets) return true;
    const bool solid = object.convex || object.modelled;
    return !solid || HasFaceOfOtherColour(object);
}

void TurnToYUp() {
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!IsVisibleGeometric(*object)) continue;
        // Set anew for each object, so that every append starts from the same full line.
        protocolComposition().CurrentLine = TurnToYUpLine;
        AppendTransformToObject(object, RotationParameterCount);
    }
}

// Only the objects there before are candidates; the figures appended behind
// them are not looked at again. A decomposed object leaves the list, so the
// next candidate moves into its place: positions, not pointers, are kept.
void DecomposeForVrml(uint8_t allFacets) {
    ModelState& m = model();
    // With objects A, B and C of which only B is decomposed: A moves position to 2, B lowers
    // remaining to 2, C is now at 2 and is examined, and position 3 ends the loop before the new
    // figures.
    long remaining = Length(m.ObjectListHead, m.ObjectListTail);
    long position = 1;
    while (position <= remaining) {
        Objektdaten* object = At(position, m.ObjectListHead, m.ObjectListTail);
        if (!object || !MustGoFaceByFace(*object, allFacets)) {
            ++position;
            continue;
        }
        DecomposeIntoFaces(object, 1);
        if (object) ++position;  // left whole, e.g. in a locked group
        else --remaining;
    }
}

}  // namespace

void PrepareSceneForVrmlExport(uint8_t allFacets) {
    ModelState& m = model();
    FreeList(m.KeptTempObjectFilesHead, m.KeptTempObjectFilesTail);
    CopyTextLineList(m.TempObjectFilesHead, m.TempObjectFilesTail, m.KeptTempObjectFilesHead,
                     m.KeptTempObjectFilesTail);
    TurnToYUp();
    BusyDelay();
    // Undecided faces do not stop the export: the message is left in ErrorText and the
    // decomposition goes on.
    if (!allFacets && !OrientFacesOutward(nullptr)) m.ErrorText = MessageText(UndecidedFaceMessage);
    // Set only while decomposing. If that throws, RestoreSceneAfterVrmlExport clears the flag.
    m.CacheForVrml = 1;
    DecomposeForVrml(allFacets);
    m.CacheForVrml = 0;
    DeleteUnusedTempFiles();
    BusyDelay();
}

// Delegates, so the protocol is copied before the lambda starts to change the model.
PreparedVrmlScene::PreparedVrmlScene(uint8_t allFacets)
    : PreparedVrmlScene([allFacets] { PrepareSceneForVrmlExport(allFacets); }) {}

PreparedVrmlScene::PreparedVrmlScene(const std::function<void()>& prepare) {
    ModelState& m = model();
    CopyTextLineList(m.ProtocolHead, m.ProtocolTail, protocolHead_, protocolTail_);
    currentLine_ = protocolComposition().CurrentLine;
    projectModified_ = m.ProjectModified;
    undoSnapshotPending_ = m.UndoSnapshotPending;
    // A constructor that throws runs no destructor: a preparation stopped
    // part-way (out of memory in a large decomposition) is undone here.
    try {
        prepare();
    } catch (...) {
        restore();
        throw;
    }
}

PreparedVrmlScene::~PreparedVrmlScene() { restore(); }

void PreparedVrmlScene::restore() {
    RestoreSceneAfterVrmlExport(protocolHead_, protocolTail_);
    ModelState& m = model();
    // Written after the protocol has run again, so that anything the rerun sets in these three is
    // overwritten.
    protocolComposition().CurrentLine = currentLine_;
    m.ProjectModified = projectModified_;
    m.UndoSnapshotPending = undoSnapshotPending_;
}

void RestoreSceneAfterVrmlExport(Texte*& protocolHead, Texte*& protocolTail) {
    ModelState& m = model();
    m.CacheForVrml = 0;
    ClearForRestore();
    // The kept list itself becomes the model's protocol, without another copy. The caller's
    // pointers are then set to null, so that the list has one owner.
    m.ProtocolHead = protocolHead;
    m.ProtocolTail = protocolTail;
    m.ProtocolLineCount = static_cast<int32_t>(Length(m.ProtocolHead, m.ProtocolTail));
    protocolHead = protocolTail = nullptr;
    // Runs from the first line, which rebuilds the objects cleared above. The temporary files are
    // sorted out only after that, when the restored objects exist again.
    RegenerateScene(m.ProtocolHead);
    DeleteUnusedTempFiles();
    ClearVrmlObjectFileCache();
}

}  // namespace kiv
