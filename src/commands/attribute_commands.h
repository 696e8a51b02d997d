#pragma once
// Changing attributes of chosen objects: the colour (header line, faces and,
// for objects built from an object text, that text) and the transparency
// that the VRML export uses.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/model_records.h"
#include "core/object_operations.h"
#include "core/object_text_cache.h"

namespace kiv {

// The face-count line and every face header line of the object text end in
// the colour; the counts are read from the text itself.
void SetFaceColoursInDatText(StringList& text, const std::string& colour);

// Another object's header line names the same object text.
bool ObjectTextIsShared(const Objektdaten* object);

// One object takes the colour: in memory, in its header line and, when it is
// built from an object text with faces, in that text. A text that other
// objects share is left alone: the object becomes a stored object of its own.
void RecolourObject(Objektdaten* object, const std::string& colour);

// The chosen objects (the selection when preset) take the current colour.
void CmdChangeObjectColour();

// The chosen objects take the transparency that ask returns, given the first
// one's; none leaves them as they are.
using TransparencyQuestion = std::function<std::optional<int32_t>(int32_t current)>;
void CmdChangeTransparency(const TransparencyQuestion& ask);

}  // namespace kiv
