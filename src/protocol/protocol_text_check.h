#pragma once
// The protocol as the editor holds it: plain text lines that a checking run of
// the interpreter tests before they may become the protocol, and the way from
// a line of that text to the object it defines.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/object_text_cache.h"
#include "core/outcome.h"

namespace kiv {

struct ProtocolTextCheck {
    bool ok = false;
    std::string message;     // the interpreter's message when the check failed
    int32_t failedLine = 0;  // the line the run stopped at, counted from 1; 0 when it passed
    StringList lines;        // the checked text, completed where the check completes headers
};

// A checking run of the lines. Neither the protocol nor the model changes; the
// curves the run cached are freed again. The tell hears what the run tells at
// once (a refused curve).
ProtocolTextCheck CheckProtocolText(const StringList& lines, const Tell& tell = {});

// The object whose header line is the nearest one at or above the line (index
// from 0) that an object of the model starts at; the protocol line with the
// same number stands for the text's line. Nil for a comment line, a faded-out
// line, or when no object is found.
Objektdaten* ObjectOfEditorLine(const StringList& lines, int32_t lineIndex);

}  // namespace kiv
