#include "protocol/protocol_run.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/colour_text.h"
#include "core/formula_parser.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_searches.h"
#include "core/object_text_cache.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_names.h"
#include "protocol/catalogue_query.h"
#include "protocol/coplanar_faces.h"
#include "protocol/def_line.h"
#include "protocol/definition_lines.h"
#include "protocol/group_lock_lines.h"
#include "protocol/object_builder.h"
#include "protocol/protocol_append.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"
#include "protocol/text_object_data.h"
#include "protocol/transform_lines.h"

namespace kiv {

namespace {

bool Fail(const std::string& text) {
    model().ErrorText = text;
    return false;
}

// The object above is complete: its bounding box and last line are known.
void CompleteTailObject(Texte* lastLine) {
    Objektdaten* tail = model().ObjectListTail;
    if (!tail) return;
    UpdateObjectBounds(tail);
    tail->lastLine = lastLine;
}

struct RunContext {
    int pass = 0;
    Texte* first = nullptr;
    Texte* last = nullptr;
    bool firstObject = true;
    Texte* previous = nullptr;
    const RunControl* control = nullptr;
    bool stopRequested = false;  // once asked, the run ends at the next object boundary
};

// The run's tell is the control's while the run goes on, for the checks the
// run reaches; a run inside a run hands the outer one's back.
class RunTellKept {
public:
    explicit RunTellKept(const Tell& tell) : before_(std::move(runState().RunTell)) { runState().RunTell = tell; }
    ~RunTellKept() { runState().RunTell = std::move(before_); }
    RunTellKept(const RunTellKept&) = delete;
    RunTellKept& operator=(const RunTellKept&) = delete;

private:
    Tell before_;
};

// A face plane that failed: the caller of the run hears it at once, and its
// text stays in ErrorText, the run's own channel.
Tell PlaneTell(const RunContext& run) {
    return [&run](const Failure& failure) {
        model().ErrorText = MessageText(failure.message);
        if (run.control && run.control->tell) run.control->tell(failure);
    };
}

bool StopRequested(RunContext& run) {
    if (!run.stopRequested && run.control) run.stopRequested = run.control->cancelled();
    return run.stopRequested;
}

bool IsSkipped(const std::string& upperTrimmed) {
    return upperTrimmed.empty() || upperTrimmed[0] == '\'' || upperTrimmed == "END" || upperTrimmed[0] == '"';
}

bool IsHeaderLine(const std::string& text) {
    if (IsSkipped(UpperCase(Trim(text)))) return false;
    int open = 0, close = 0;
    FindParentheses(0, text, open, close);
    return open == 0 && close == 0;
}

// The run ends before the object of this header: the object above is complete,
// the group locks further down still hold, no line changes, and the headers
// from here (in pass 0 all) are counted.
bool Stop(Texte* header, RunContext& run) {
    if (run.pass == 1 && !run.firstObject) CompleteTailObject(run.previous);
    RunState& r = runState();
    r.Stopped = true;
    r.ObjectsNotBuilt = 0;
    for (Texte* line = run.pass == 0 ? run.first : header; line; line = line->next) {
        if (IsHeaderLine(line->line)) ++r.ObjectsNotBuilt;
        if (run.pass == 1 && line != header) RunGroupLockLine(line->line);
        if (line == run.last) break;
    }
    return false;
}

// The build mode of a header's name: the catalogue type, -2 for a cached object
// text, 0 when the name stands for nothing.
int BuildModeOf(const std::string& name) {
    int type = BuiltinObjectType(name);
    if (type > 0) return type;
    return FindCachedObjectFile(FileNamePart(name)) >= 0 ? -2 : 0;
}

// A built-in kind whose generator this build does not have yet.
bool GeneratorMissing(const std::string& name) {
    const Generator* generator = FindGenerator(ParseBuiltinName(name).keyword);
    return !generator || !generator->make;
}

void CompleteHeaderForm(Texte* line) {
    const RunState& r = runState();
    line->line = r.CurrentObjectName + " " + r.HeaderColour + "," + IntToText(r.HeaderLineWidth) + "," +
                 r.HeaderGroupName;
}

// Line width, colour and group from the header; a text object moves from the
// object count to the text-object count.
void ApplyHeaderToObject(Objektdaten* object) {
    const RunState& r = runState();
    object->group = GroupNumber(r.HeaderGroupName);
    if (UpperCase(r.CurrentObjectName) == "TEXT") {
        const readint& q = CatalogueQuery();
        AttachTextObjectData(object, q.defValues, q.fontName, q.text);
        object->lineWidth = 1;
        --model().ObjectCount;
        ++model().TextObjectCount;
        return;
    }
    object->lineWidth = r.HeaderLineWidth;
    if (!r.HeaderColour.empty()) object->colourName = r.HeaderColour;
}

// Surfaces whose generated faces or edges need tidying once built.
void TidyBuiltSurface(Objektdaten* object, const std::string& keyword) {
    if (keyword == "ZYLINDERFLAECHE" || keyword == "KEGELFLAECHE" || keyword == "SCHIEBFLAECHE") {
        if ((object->modelled || object->convex) && HasCoplanarFaces(object)) MergeCoplanarFaces(object);
    } else if (keyword == "DREHFLAECHE") {
        RemoveCoplanarEdges(object);
    }
}

bool RunHeaderLine(Texte* line, RunContext& run) {
    RunState& r = runState();
    if (StopRequested(run)) return Stop(line, run);
    const std::string trimmed = Trim(line->line);
    if (!ValidateObjectLine(trimmed))
        return Fail(RunText("Object definition not okay.", "Objektdefinition fehlerhaft.") + "\n" + line->line);
    ParseObjectLineWithGroup(line->line, r.CurrentObjectName, r.HeaderColour, r.HeaderGroupName,
                             r.HeaderLineWidth);
    const int mode = BuildModeOf(r.CurrentObjectName);
    if (mode == 0)
        return Fail(ObjectMissingText() + "\n" + line->line);
    if (mode == -2 && model().ProtocolCheckOnly && run.pass == 0) {
        // A text that does not read costs its object at the check, as any other fault.
        const std::string name = FileNamePart(r.CurrentObjectName);
        const std::string fault = CachedTextDataError(name);
        if (!fault.empty()) return Fail(ObjectTextFaultText(name, fault) + "\n" + line->line);
        if (r.CurrentObjectName.find('\\') == std::string::npos) CompleteHeaderForm(line);
    }
    r.ObjectFileName = r.CurrentObjectName + ".dat";

    const std::string keyword = UpperCase(r.CurrentObjectName);
    const ParametricKind kind = ParametricKindOf(keyword);
    if (!kind.letter.empty()) {
        Texte* def = NextDefLine({line, run.last});
        if (!def) return Fail(MessageText(275) + "\n" + line->line);
        if (!ProcessDefLine(kind.letter, kind.count, def->line, run.last, run.first, run.pass)) {
            if (keyword == "VBTORSE") model().ErrorText = line->line + "\n" + model().ErrorText;
            return false;
        }
    }
    if (mode > 0 && GeneratorMissing(r.CurrentObjectName)) return Fail(ObjectMissingText() + "\n" + line->line);
    if (run.pass == 1) {
        if (!run.firstObject) CompleteTailObject(run.previous);
        RunControl build;
        build.cancelRequested = [&run] { return StopRequested(run); };
        build.tell = PlaneTell(run);
        // A build stopped between its steps leaves no object: the header's object is not built.
        if (!BuildObject(nullptr, mode, r.ObjectFileName, r.HeaderColour, build) && run.stopRequested)
            return Stop(line, run);
        if (model().ErrorCode >= 1 || !model().ErrorText.empty()) {
            // A generator's refusal leaves no object but its text, like a failed build.
            CommentOutObjectLines(line);
            return false;
        }
        AddGroup(r.HeaderGroupName);
        Objektdaten* object = model().ObjectListTail;
        ApplyHeaderToObject(object);
        object->firstLine = line;
        run.firstObject = false;
        TidyBuiltSurface(object, keyword);
        r.HeaderColour.clear();
    }
    run.previous = line;
    return true;
}

// The checks of a transformation line's values, in the order of the run.
bool CheckTransformValues(const std::string& code, const std::string& line, int pass) {
    const auto& v = runState().Values;
    auto refuse = [&](int message) { return Fail(ProtocolErrorPrefix() + MessageText(message) + "\n" + line); };
    if (code == "DG") {
        Vector3 a{v[1], v[2], v[3]}, b{v[4], v[5], v[6]};
        if (PointDistance(a, b) < Epsilon)
            return Fail(RunText("rotation axis not ok.", "Drehachse nicht ok.") + "\n" + line);
    } else if (code == "SXY" && v[2] == 0) {
        return refuse(216);
    } else if (code == "SYZ" && v[2] == 0) {
        return refuse(204);
    } else if (code == "SXZ" && v[2] == 0) {
        return refuse(205);
    } else if (code == "S") {
        if (v[2] == 0) return refuse(206);
        if (v[0] == 0) return refuse(207);
        if (v[1] == 0) return refuse(208);
    } else if (code == "Z") {
        if (std::fabs(v[0]) < Epsilon) return refuse(209);
        if (pass == 1 && ShortestEdgeLength(model().ObjectListTail, 0) * std::fabs(v[0]) < 0.0005L)
            return refuse(209);
    } else if (code == "SZ" && v[0] * v[1] == 0) {
        return refuse(210);
    }
    return true;
}

bool RunCallLine(Texte* line, RunContext& run) {
    RunState& r = runState();
    const std::string& text = line->line;
    if (r.CurrentObjectName.empty()) return Fail(MessageText(202) + "\n" + text);
    const int close = LastCloseParenthesis(text);
    if (Trim(text.substr(static_cast<size_t>(close))) != "")
        return Fail(ProtocolErrorPrefix() + MessageText(203) + "\n" + text);
    const std::string upper = UpperCase(Trim(text));
    const std::string code = Trim(upper.substr(0, upper.find('(')));
    if (code.empty())
        return Fail(ProtocolErrorPrefix() + RunText("Transformation is missing.", "Transformation fehlt.") + "\n" +
                    text);
    if (code == "DEF") {
        run.previous = line;
        return true;
    }
    if (!IsTransformationCode(code))
        return Fail(ProtocolErrorPrefix() + code + MessageText(211) + "\n" + text + "\n");

    const int count = TransformationParameterCount(code);
    std::vector<Extended> values;
    std::string message;
    r.OpenPos = FirstOpenParenthesis(text);
    r.ClosePos = close;
    if (!EvaluateParameterList(text, count, values, r.OpenPos, message))
        return Fail(message + "\n" + text + "\n");
    r.Values.fill(0);
    for (size_t i = 0; i < values.size() && i < r.Values.size(); ++i) r.Values[i] = values[i];
    if (!CheckTransformValues(code, text, run.pass)) return false;
    if (run.pass == 1 && model().ObjectListTail) {
        StoreTransform(code, values);
        ApplyTransformToObject(model().ObjectListTail, PlaneTell(run));
    }
    run.previous = line;
    return true;
}

bool RunLine(Texte* line, RunContext& run) {
    ++runState().RunLineCounter;
    if (run.pass == 1) RunGroupLockLine(line->line);
    if (IsSkipped(UpperCase(Trim(line->line)))) return true;
    int open = 0, close = 0;
    FindParentheses(0, line->line, open, close);
    if (open == 0 && close == 0) return RunHeaderLine(line, run);
    if (open == 0) return Fail(ProtocolErrorPrefix() + MessageText(213) + "\n" + line->line);
    if (close == 0) return Fail(ProtocolErrorPrefix() + MessageText(212) + "\n" + line->line);
    return RunCallLine(line, run);
}

// The lines from first to last, for the percentage of a run.
int64_t LinesInRun(ListEnds<Texte> lines) {
    int64_t n = 0;
    for (const Texte* line = lines.head; line; line = line->next) {
        ++n;
        if (line == lines.tail) break;
    }
    return n;
}

}  // namespace

bool RunProtocol(const std::string& /*kind*/, int pass, ListEnds<Texte> lines, const RunControl& control) {
    ModelState& m = model();
    RunState& r = runState();
    if (m.ObjectCount == 0) {
        r.CurrentObjectName.clear();
        r.HeaderColour.clear();
    }
    m.ErrorText.clear();
    r.RunLineCounter = 0;
    r.Stopped = false;
    r.ObjectsNotBuilt = 0;
    if (pass == 0) FreeProfileLists();
    else m.CachedCurveCursor = m.CachedCurvesHead;

    RunContext run{pass, lines.head, lines.tail, true, nullptr, &control};
    if (!lines.head) return true;
    const RunTellKept kept(control.tell);
    const int64_t total = control.progress ? LinesInRun(lines) : 0;
    int64_t done = 0;
    for (Texte* line = lines.head;; line = line->next) {
        if (!RunLine(line, run)) return false;
        if (total > 0) control.report(static_cast<int>(++done * 100 / total));
        if (line == lines.tail || !line->next) break;
    }
    if (pass == 1) CompleteTailObject(lines.tail);  // nothing to do on an empty model
    return true;
}

bool ValidateObjectLine(const std::string& line) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) return false;
    const int commas = CountChar(",", line);
    if (commas == 0) return IsValidColourText(line.substr(blank + 1));
    if (commas != 2) return false;
    const size_t comma = line.find(',');
    if (comma < blank) return false;
    if (!IsValidColourText(line.substr(blank + 1, comma - blank - 1))) return false;
    const std::string rest = RemoveBlanks(line.substr(comma + 1));
    const size_t second = rest.find(',');
    int32_t width = 0;
    if (!TryParseInteger(rest.substr(0, second), width) || width < 1 || width > 5) return false;
    return FindReservedChar(rest.substr(second + 1)).empty();
}

Texte* NextDefLine(ListEnds<Texte> lines) {
    if (!lines.head || lines.head == lines.tail) return nullptr;
    for (Texte* line = lines.head->next; line; line = line->next) {
        const std::string t = Trim(line->line);
        if (!t.empty() && t[0] != '\'')
            return UpperCase(line->line).find("DEF") != std::string::npos ? line : nullptr;
        if (line == lines.tail) break;
    }
    return nullptr;
}

void FreeProfileLists() {
    ModelState& m = model();
    FreeList(m.CachedCurvesHead, m.CachedCurvesTail);  // each record frees its chains
    m.CachedCurveCursor = nullptr;
}

}  // namespace kiv
