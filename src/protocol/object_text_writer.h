#pragma once
// Writing an object as an object text, which the builder reads back unchanged.
// Coordinates carry twelve decimals; numbers on a line stand two blanks apart.

#include <string>

#include "core/model_records.h"
#include "core/outcome.h"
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
// their places in the object. The failure comes back by value, shown by no one
// and with ErrorText untouched: a text that did not reach the disk
// (Fault::NoResult, the file name and the cause), or one that could not be made
// (Fault::OutOfMemory); nil is Fault::BadOperands, with nothing to show.
Status WriteObjectText(const std::string& fileName, Objektdaten* object);

// Where the message window shows such a failure: a text that did not reach the
// disk 100 below the main window's top, the others in its middle.
inline int ObjectTextFailureTop(const Failure& failure) { return failure.fault == Fault::NoResult ? 100 : 0; }

// The same for a command (object_text_writer_shown.cpp): the failure has been
// shown, and ErrorText is empty on return.
bool WriteObjectFile(const std::string& fileName, Objektdaten* object);
// Shows such a failure where the message window shows it.
void ShowObjectTextFailure(const Failure& failure);

}  // namespace kiv
