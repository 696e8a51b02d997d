#pragma once
// Taking an object apart: one segment object per edge, or one plane figure per
// face, in place of the object and its protocol lines.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// Leaves a single segment, a text object and a point marker alone (object
// stays, firstNewLine nil). Otherwise the object goes and a STRECKE in its
// colour, line width and group is appended for every edge longer than 0.001;
// object is then nil and firstNewLine the first header appended, which a run
// from there builds.
void DecomposeIntoSegments(Objektdaten*& object, Texte*& firstNewLine);

// An object of a non-negative group with faces, not a text object, becomes one
// plane figure per face, built at once; object is then nil. With bothSides
// each face also gives a second figure facing the other way, so that viewers
// that hide back faces show it from both sides.
void DecomposeIntoFaces(Objektdaten*& object, uint8_t bothSides = 0);

// The pick loops of the two menu items; with a single visible object that one
// is taken apart without a pick.
void CmdDecomposeIntoEdges();
void CmdDecomposeIntoFaces();
// The object a pop-up was opened on (PickedObject), taken apart at once.
void DecomposePickedObject(bool intoFaces);

}  // namespace kiv
