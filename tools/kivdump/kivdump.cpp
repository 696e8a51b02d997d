// kivdump PROJECT [--save OUT.kvp]: runs a project without a window and prints,
// for every object it built, the object's header line and its object text, then
// an empty line. A failed run prints its error text to standard error and exits
// with 1.
//
// A project file (".kvp", or any file with a variables section or packed object
// texts) is opened as the program opens one: a new project, the file loaded, the
// appended lines run. A project with variables runs as the variables window runs
// it: the definitions evaluated, then the whole protocol. Any other file is a
// plain protocol text, one line per protocol line. --save writes the project
// after the run.

#include <cstdio>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/start_up.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "core/text_file_save.h"
#include "core/text_lines.h"
#include "platform/headless_ui.h"
#include "protocol/definition_lines.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_file_format.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "protocol/variable_definitions.h"

namespace {

using namespace kiv;

struct Arguments {
    std::string project;
    std::string saveAs;  // empty: no save
};

int Usage() {
    std::fputs("usage: kivdump PROJECT [--save OUT.kvp]\n", stderr);
    return 2;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--save") {
            if (i + 1 >= argc || !arguments.saveAs.empty()) return false;
            arguments.saveAs = argv[++i];
        } else if (arguments.project.empty()) {
            arguments.project = argument;
        } else {
            return false;
        }
    }
    return !arguments.project.empty();
}

void AppendLines(const std::vector<std::string>& lines) {
    ModelState& m = model();
    for (const std::string& line : lines) {
        AppendTextLine(line, m.ProtocolHead, m.ProtocolTail);
        ++m.ProtocolLineCount;
    }
}

// A project file by its name or by its structure.
bool IsProjectFile(const std::string& path, const std::vector<std::string>& lines) {
    if (LowerCase(FileExtension(path)) == "kvp") return true;
    for (const std::string& line : lines)
        if (IsVariablesSeparator(line) || IsBlockHeader(line)) return true;
    return false;
}

bool Run(Texte* first) {
    ModelState& m = model();
    if (!first) return true;
    return RunProtocol("kvp", 0, first, m.ProtocolTail) && RunProtocol("kvp", 1, first, m.ProtocolTail);
}

// The project opened as the program opens one, then run.
bool OpenAndRun(const std::string& path) {
    ModelState& m = model();
    NewProject();
    if (!LoadProjectFile(path)) return false;
    if (!projectFiles().ProjectHasVariables) return Run(m.ProtocolHead);
    AppendLines(projectFiles().EditorLines);
    return EvaluateVariableLines() && Run(m.ProtocolHead);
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

void PrintMessages(const HeadlessUi& headless) {
    for (const MessageRequest& message : headless.messages()) std::fprintf(stderr, "%s\n", message.text.c_str());
}

int Dump(const Arguments& arguments, HeadlessUi& headless) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(arguments.project, lines)) {
        std::fprintf(stderr, "kivdump: cannot read %s\n", arguments.project.c_str());
        return 1;
    }
    const bool ran = IsProjectFile(arguments.project, lines) ? OpenAndRun(arguments.project)
                                                             : (AppendLines(lines), Run(model().ProtocolHead));
    if (!ran) {
        std::fprintf(stderr, "%s\n", model().ErrorText.c_str());
        return 1;
    }
    PrintObjects();
    if (arguments.saveAs.empty()) return 0;
    headless.clear();
    if (SaveProject(arguments.saveAs)) return 0;
    PrintMessages(headless);
    std::fprintf(stderr, "kivdump: cannot save %s\n", arguments.saveAs.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) return Usage();
    InitialiseAll();
    HeadlessUi headless;
    setUi(&headless);
    const int status = Dump(arguments, headless);
    std::fflush(stdout);
    setUi(nullptr);
    FinaliseAll();
    return status;
}
