// kivdump PROJECT [--save OUT.kvp] [--view NAME] [--mode N] [--display-list]
//         [--info N] [OPERATION ARGUMENTS...]:
// runs a project without a window and prints, for every object it built, the
// object's header line and its object text, then an empty line; with --info N
// it prints instead the information text of object N (1-based in the object
// list), one line for each of its "\r"-separated lines; with
// --display-list it prints instead the display list of the view (--view, default
// axonometry) in the edge display mode (--mode: -1 wire frame, 2 hidden edges
// dotted, 3 hidden edges removed), one entry a line: x y penDown lineWidth style
// colour. A failed run prints its error text to standard error and exits with 1.
//
// A project file (".kvp", or any file with a variables section or packed object
// texts) is opened as the program opens one: a new project, the file loaded, the
// appended lines run. Objects that opening commented out are named with their
// faults on standard error, as the window names them; the exit status stays 0. A project with variables runs as the variables window runs
// it: the definitions evaluated, then the whole protocol. Any other file is a
// plain protocol text, one line per protocol line. --save writes the project
// after the run.
//
// An operation (dump_operations.h: --boolean union|intersection|difference A B
// ...) runs on the objects of the project as run (numbered from 1 in the object
// list) before anything is printed; operations run in the order given. A failed
// operation prints its messages to standard error and exits with 1.
//
// kivdump --convert OLDFILE OUTDIR converts an older file instead
// (convert_option.cpp).

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "commands/object_information.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "core/text_lines.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/failure_window.h"
#include "platform/headless_ui.h"
#include "protocol/definition_lines.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_file_format.h"
#include "protocol/project_files.h"
#include "protocol/project_management.h"
#include "protocol/protocol_run.h"
#include "protocol/text_file_save.h"
#include "protocol/variable_definitions.h"
#include "start/start_up.h"
#include "dump_operations.h"

namespace {

using namespace kiv;

struct Arguments {
    std::string project;
    std::string saveAs;  // empty: no save
    std::string viewName = "axonometry";
    int mode = -1;
    bool displayList = false;
    int info = 0;  // 0: no information text
    struct Step {
        const dump::DumpOperation* operation;
        std::vector<std::string> arguments;
    };
    std::vector<Step> steps;
};

int Usage() {
    std::fputs("usage: kivdump PROJECT [--save OUT.kvp] [--view NAME] [--mode -1|2|3] [--display-list] [--info N]\n",
               stderr);
    for (const dump::DumpOperation& o : dump::DumpOperations()) {
        std::fprintf(stderr, "               [%s %s]\n", o.option, o.arguments);
        if (o.otherForm) std::fprintf(stderr, "               [%s %s]\n", o.option, o.otherArguments);
    }
    std::fputs("       kivdump --convert OLDFILE OUTDIR   (*.pro, *.txt or *.dat into a project file)\n", stderr);
    std::fputs("views: plan front side plan-front front-side plan-front-side axonometry\n"
               "       frontal-oblique horizontal-oblique central\n",
               stderr);
    return 2;
}

const dump::DumpOperation* OperationOption(const std::string& argument) {
    for (const dump::DumpOperation& o : dump::DumpOperations())
        if (argument == o.option) return &o;
    return nullptr;
}

bool ParseMode(const std::string& text, int& mode) {
    int32_t value = 0;
    if (!TryParseInteger(text, value) || (value != -1 && value != 2 && value != 3)) return false;
    mode = value;
    return true;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--save") {
            if (!hasValue || !arguments.saveAs.empty()) return false;
            arguments.saveAs = argv[++i];
        } else if (argument == "--view") {
            if (!hasValue) return false;
            arguments.viewName = argv[++i];
        } else if (argument == "--mode") {
            if (!hasValue || !ParseMode(argv[++i], arguments.mode)) return false;
        } else if (argument == "--display-list") {
            arguments.displayList = true;
        } else if (argument == "--info") {
            int32_t n = 0;
            if (!hasValue || !TryParseInteger(argv[++i], n) || n < 1) return false;
            arguments.info = n;
        } else if (const dump::DumpOperation* operation = OperationOption(argument)) {
            const char* const* first = argv + i + 1;
            const int count = dump::ArgumentCountOf(*operation, first, argc - i - 1);
            if (i + count >= argc) return false;
            arguments.steps.push_back({operation, std::vector<std::string>(first, first + count)});
            i += count;
        } else if (arguments.project.empty()) {
            arguments.project = argument;
        } else {
            return false;
        }
    }
    return !arguments.project.empty() && !(arguments.displayList && arguments.info > 0);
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

// What the run tells at once lands among the messages, as the program shows it.
bool Run(Texte* first) {
    ModelState& m = model();
    if (!first) return true;
    RunControl control;
    control.tell = TellAtOnce;
    return RunProtocol("kvp", 0, {first, m.ProtocolTail}, control) &&
           RunProtocol("kvp", 1, {first, m.ProtocolTail}, control);
}

// The project opened as the program opens one, then run. What opening showed
// (objects commented out, each with its fault) goes to standard error.
bool OpenAndRun(const std::string& path, HeadlessUi& headless) {
    ModelState& m = model();
    NewProject();
    if (!LoadProjectFile(path)) return false;
    dump::PrintMessages(headless);
    headless.clear();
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

bool PrintInformation(int n) {
    ModelState& m = model();
    Objektdaten* object = m.ObjectListHead ? At(n, m.ObjectListHead, m.ObjectListTail) : nullptr;
    if (!object) return false;
    std::string text = ObjectInformationText(object);
    for (char& c : text)
        if (c == '\r') c = '\n';
    std::printf("%s\n", text.c_str());
    return true;
}

// Selects a view as the view commands do: its flag, projection type and angles.
bool SelectView(const std::string& name) {
    ViewState& v = view();
    struct ViewRow {
        const char* name;
        uint8_t ViewState::*flag;
        int32_t type;
        Extended longitude, latitude;  // NaN: the view's own remembered angles
    };
    const Extended own = std::numeric_limits<Extended>::quiet_NaN();
    const ViewRow rows[] = {
        {"plan", &ViewState::ViewPlan, ProjectionAxonometric, 0, 90},
        {"front", &ViewState::ViewFront, ProjectionAxonometric, 0, 0},
        {"side", &ViewState::ViewSide, ProjectionAxonometric, 90, 0},
        {"plan-front", &ViewState::ViewPlanFront, ProjectionAxonometric, own, own},
        {"front-side", &ViewState::ViewFrontSide, ProjectionAxonometric, own, own},
        {"plan-front-side", &ViewState::ViewPlanFrontSide, ProjectionAxonometric, own, own},
        {"axonometry", &ViewState::ViewAxonometric, ProjectionAxonometric, v.AxoLongitude, v.AxoLatitude},
        {"frontal-oblique", &ViewState::ViewFrontalOblique, ProjectionFrontalOblique, v.FrontalObliqueLongitude,
         v.FrontalObliqueLatitude},
        {"horizontal-oblique", &ViewState::ViewHorizontalOblique, ProjectionHorizontalOblique,
         v.HorizontalObliqueLongitude, v.HorizontalObliqueLatitude},
        {"central", &ViewState::ViewPerspective, ProjectionCentral, v.CentralLongitude, v.CentralLatitude},
    };
    for (const ViewRow& row : rows) {
        if (name != row.name) continue;
        ResetViewSelection(v.*row.flag);
        v.ProjectionType = row.type;
        if (!std::isnan(row.longitude)) {
            v.ViewLongitude = row.longitude;
            v.ViewLatitude = row.latitude;
        }
        if (row.type == ProjectionCentral) v.PrincipalDistanceSquared = v.PrincipalDistance * v.PrincipalDistance;
        return true;
    }
    return false;
}

std::string NumberText(Extended x) {
    std::string text = FormatNumber(6, x);
    return text.substr(text.find_first_not_of(' '));
}

void PrintDisplayList() {
    const ModelState& m = model();
    if (!m.DisplayListHead) return;
    for (const DisplayListEntry* e : Walk(m.DisplayListHead, m.DisplayListTail))
        std::printf("%s %s %d %d %d %d\n", NumberText(e->x).c_str(), NumberText(e->y).c_str(), e->penDown,
                    e->lineWidth, e->style, e->colour);
}

// Projects the built model for the chosen view and removes hidden lines.
bool DrawView(const Arguments& arguments) {
    view().HiddenLineMode = arguments.mode;
    model().ErrorCode = 0;
    model().ErrorText.clear();
    RegenerateScene(nullptr);
    return model().ErrorCode == 0 || model().DisplayListHead;
}

int Dump(const Arguments& arguments, HeadlessUi& headless) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(arguments.project, lines)) {
        std::fprintf(stderr, "kivdump: cannot read %s\n", arguments.project.c_str());
        return 1;
    }
    const bool ran = IsProjectFile(arguments.project, lines) ? OpenAndRun(arguments.project, headless)
                                                             : (AppendLines(lines), Run(model().ProtocolHead));
    if (!ran) {
        std::fprintf(stderr, "%s\n", model().ErrorText.c_str());
        return 1;
    }
    // The edge mode holds for the operations too: an export draws the chosen view.
    view().HiddenLineMode = arguments.mode;
    for (const Arguments::Step& step : arguments.steps)
        if (!step.operation->run(step.arguments, headless)) return 1;
    if (arguments.displayList) {
        if (!DrawView(arguments)) {
            std::fprintf(stderr, "%s\n", model().ErrorText.c_str());
            return 1;
        }
        PrintDisplayList();
    } else if (arguments.info > 0) {
        if (!PrintInformation(arguments.info)) {
            std::fprintf(stderr, "kivdump: there is no object %d\n", arguments.info);
            return 1;
        }
    } else {
        PrintObjects();
    }
    if (arguments.saveAs.empty()) return 0;
    headless.clear();
    if (SaveProject(arguments.saveAs)) return 0;
    dump::PrintMessages(headless);
    std::fprintf(stderr, "kivdump: cannot save %s\n", arguments.saveAs.c_str());
    return 1;
}

int Convert(const std::string& oldFile, const std::string& outputFolder) {
    InitialiseAll();
    HeadlessUi headless;
    setUi(&headless);
    const int status = dump::RunConvertOption(oldFile, outputFolder, headless);
    std::fflush(stdout);
    setUi(nullptr);
    FinaliseAll();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--convert") return argc == 4 ? Convert(argv[2], argv[3]) : Usage();
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) return Usage();
    InitialiseAll();
    if (!SelectView(arguments.viewName)) {
        FinaliseAll();
        return Usage();
    }
    HeadlessUi headless;
    setUi(&headless);
    const int status = Dump(arguments, headless);
    std::fflush(stdout);
    setUi(nullptr);
    FinaliseAll();
    return status;
}
