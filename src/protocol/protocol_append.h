#pragma once
// Composing and appending protocol lines, and the edits that touch every line of
// the protocol or of one object. A composer assigns CurrentLine completely and
// calls an append; the append copies it.

#include <string>

#include "core/model_records.h"

namespace kiv {

struct ProtocolComposition {
    std::string CurrentLine;               // the line being composed
    Texte* LastAppendedLine = nullptr;     // made by the last append
    Texte* NewObjectFirstLine = nullptr;   // header of the object just written; the run starts there
};

ProtocolComposition& protocolComposition();
void ResetProtocolComposition();

// Appends CurrentLine at the end of the protocol; the protocol is to be run again.
void AppendProtocolLine();
// Inserts CurrentLine after the object's last line, which it becomes; the caller
// applies the line itself, so the protocol is not run again.
void AppendObjectProtocolLine(Objektdaten* object);

// Removes the fade-out mark (a leading double quote) from every protocol line.
void ActivateAllProtocolLines();
// The objects whose header line carries the faded-out mark; a full run skips
// them, so they may not be built.
int CountFadedProtocolObjects();
// Brings the header lines of the visible geometric objects to the full form
// <name> <colour>,<width>,<group>.
void CompleteObjectHeaderLines();
// Turns the lines of an object that failed to build into comments, from its
// header to the first line that is no parenthesised line or holds a folder path.
void CommentOutObjectLines(Texte* header);

}  // namespace kiv
