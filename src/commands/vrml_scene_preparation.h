#pragma once
// The scene in the form a U3D-compatible VRML export needs: turned from z up to
// y up, closed solids with outward normals, surfaces and multi-coloured solids
// taken apart into one plane figure per face. The model is changed; the
// PreparedVrmlScene guard puts it back afterwards.

#include <cstdint>
#include <functional>
#include <string>

#include "core/model_records.h"

namespace kiv {

// Turns every visible geometric object by -90 degrees about the x axis (one
// "  D(-90,0,0)" line each), orients the faces of closed solids outward unless
// allFacets is set, and decomposes into faces every visible geometric object
// with faces that is a surface, or any such object with allFacets, or a solid
// with a face coloured otherwise than its colour text says: each face becomes
// two plane figures, one facing each way.
void PrepareSceneForVrmlExport(uint8_t allFacets);

// Keeps the protocol and the flags the preparation touches, prepares the scene
// and, when it goes out of scope (also after an error), runs the kept protocol
// again, so that the model is what it was before; so too when the preparation
// itself throws, before the exception goes on. Use:
//     { PreparedVrmlScene scene(allFacets); ExportVrml(...); }
class PreparedVrmlScene {
public:
    explicit PreparedVrmlScene(uint8_t allFacets);
    // The same with the caller's own preparation in place of the usual one.
    explicit PreparedVrmlScene(const std::function<void()>& prepare);
    ~PreparedVrmlScene();
    PreparedVrmlScene(const PreparedVrmlScene&) = delete;
    PreparedVrmlScene& operator=(const PreparedVrmlScene&) = delete;

private:
    void restore();

    Texte* protocolHead_ = nullptr;
    Texte* protocolTail_ = nullptr;
    std::string currentLine_;
    uint8_t projectModified_ = 0;
    uint8_t undoSnapshotPending_ = 0;
};

// Puts the model back after an export from the prepared scene: the protocol
// head..tail (a copy taken before the preparation, freed here) is run again,
// the files the preparation made and the VRML object texts go.
void RestoreSceneAfterVrmlExport(Texte*& protocolHead, Texte*& protocolTail);

}  // namespace kiv
