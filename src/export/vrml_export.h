#pragma once
// The visible model as a VRML 2.0 text file: a fixed header, then one
// Transform per object with its faces as an IndexedFaceSet or its edges as an
// IndexedLineSet. The model is left as it was (faces of closed solids aside,
// which the menu's export turns outward first).

#include <string>

#include "export/vrml_options.h"

namespace kiv {

// interactive: the menu's export, which orients faces and keeps the status
// line; without it no animation is written. False when there is no visible object or the file could not be written;
// the old file then stays and a message said why. Faces that could not be written are reported after it.
// Esc stops it object by object (the status line shows how far it is): false, the old file kept, no message.
bool ExportVrml(bool interactive, const VrmlOptions& options, const std::string& fileName);

// The whole file as it would be written; failures counts the faces left out.
// With animations a motion that cannot be evaluated throws, its message in ErrorText; Esc throws too.
std::string VrmlFileText(const VrmlOptions& options, int32_t& failures);

}  // namespace kiv
