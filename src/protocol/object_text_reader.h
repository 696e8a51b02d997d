#pragma once
// Reading an object text into the description that the catalogue's generators
// give, so that one routine checks and builds objects of both kinds.
//
// The reader is tolerant: a number that does not read counts as 0, a colour that
// is blank or no colour text is "schwarz", and lines after the last face are not
// read. Where the text cannot go on (a count line is missing, a count is
// negative, or a count asks for more lines than are left) it stops and says
// where; what it read before that point stays in the shape.

#include <cstddef>
#include <cstdint>

#include "core/object_text_cache.h"
#include "protocol/builtin_shape.h"

namespace kiv {

enum class TextSection {
    Complete,   // the text was read to its last face
    Points,     // at the point count
    Edges,      // at the edge count
    FaceCount,  // at the face header
    Faces       // at a face line: the faces before it are in the shape
};

struct ObjectTextStop {
    TextSection section = TextSection::Complete;
    int32_t count = 0;  // the count that the text states there; 0 when its line is missing
};

struct ObjectText {
    BuiltinShape shape;
    ObjectTextStop stop;
};

// Reads the text from lines[first] on, the attribute line; a cached text has its
// title line before it.
ObjectText ReadObjectText(const StringList& lines, size_t first = 1);

}  // namespace kiv
