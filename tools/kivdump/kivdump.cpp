// kivdump PROJECT: runs a project without a window and prints, for every object
// it built, the object's header line and its object text, then an empty line.
// A failed run prints its error text to standard error and exits with 1.

#include <cstdio>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/start_up.h"
#include "core/text_encoding.h"
#include "core/text_lines.h"
#include "protocol/definition_lines.h"
#include "protocol/object_text_writer.h"
#include "protocol/protocol_run.h"

namespace {

using namespace kiv;

int Usage() {
    std::fputs("usage: kivdump PROJECT\n", stderr);
    return 2;
}

// Loads the protocol text: one definition-language line per line.
bool LoadProtocol(const std::string& path) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(path, lines)) return false;
    ModelState& m = model();
    for (const std::string& line : lines) {
        AppendTextLine(line, m.ProtocolHead, m.ProtocolTail);
        ++m.ProtocolLineCount;
    }
    return true;
}

bool Run() {
    ModelState& m = model();
    if (!m.ProtocolHead) return true;
    return RunProtocol("kvp", 0, m.ProtocolHead, m.ProtocolTail) &&
           RunProtocol("kvp", 1, m.ProtocolHead, m.ProtocolTail);
}

void PrintObjects() {
    ModelState& m = model();
    if (!m.ObjectListHead) return;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        const std::string header = object->firstLine ? object->firstLine->line : std::string();
        std::string name, colour, group;
        int width = 1;
        ParseObjectLineWithGroup(header, name, colour, group, width);
        std::printf("%s\n", header.c_str());
        for (const std::string& line : ObjectTextLines(*object, FileNamePart(name), false))
            std::printf("%s\n", line.c_str());
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Usage();
    InitialiseAll();
    int status = 0;
    if (!LoadProtocol(argv[1])) {
        std::fprintf(stderr, "kivdump: cannot read %s\n", argv[1]);
        status = 1;
    } else if (!Run()) {
        std::fprintf(stderr, "%s\n", model().ErrorText.c_str());
        status = 1;
    } else {
        PrintObjects();
    }
    FinaliseAll();
    return status;
}
