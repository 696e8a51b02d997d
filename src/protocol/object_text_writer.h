#pragma once
// Writing an object as an object text, which the builder reads back unchanged.
// Coordinates carry twelve decimals; numbers on a line stand two blanks apart.

#include <string>

#include "core/model_records.h"
#include "core/object_text_cache.h"

namespace kiv {

inline constexpr int ObjectTextDecimals = 12;

// The lines of the object's text under the given name: with withHeaderLine its
// header line first (a project file for one object begins so), then the title
// line, the attribute line, the reference point, points, edges and faces.
// Points and edges are numbered by their places in the object.
StringList ObjectTextLines(const Objektdaten& object, const std::string& name, bool withHeaderLine);

// Writes the object under the file name (folder and extension included): a
// ".kvp" name gets the header line and goes to disk, a ".dat" text to the
// object-text cache. The number fields of the object's points and edges become
// their places in the object. False when the text could not be saved; the
// failure has been shown, and ErrorText is empty on return.
bool WriteObjectFile(const std::string& fileName, Objektdaten* object);

}  // namespace kiv
