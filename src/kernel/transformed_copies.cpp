// The copy builders of transform_lines.h: each copy's lines go to the end of
// the protocol and the copy is built at once from its source's geometry, so
// that the caller's redraw need not run the protocol again.

#include <cstdlib>
#include <string>
#include <vector>

#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "kernel/transform_lines.h"
#include "platform/view_services.h"
#include "protocol/definition_lines.h"
#include "protocol/object_builder.h"
#include "protocol/protocol_append.h"
#include "protocol/transform_lines.h"

namespace kiv {

namespace {

// The code's lines for copy k; none without a code.
std::vector<std::string> TransformLinesOf(const std::string& code, const std::string& parameters, int k) {
    return code.empty() ? std::vector<std::string>() : CopyTransformLines(code, parameters, k);
}

std::vector<std::string> BothTransformLines(const std::string& code, const std::string& parameters,
                                            const std::string& secondCode, const std::string& secondParameters,
                                            int k) {
    std::vector<std::string> lines = TransformLinesOf(code, parameters, k);
    for (std::string& line : TransformLinesOf(secondCode, secondParameters, k)) lines.push_back(line);
    return lines;
}

// A header in the short form lacks width or group: the object's own fill them,
// so that the copy never names an empty group.
CopyStyle FilledStyle(const std::string& header, const CopyStyle& style, const Objektdaten& object) {
    CopyStyle filled = style;
    const int commas = CountChar(",", header);
    if (filled.width == 0 && commas < 1) filled.width = object.lineWidth;
    if (filled.group.empty() && commas < 2) filled.group = GroupName(std::abs(object.group));
    return filled;
}

// The object's definition lines, the header restyled unless the style is left out.
std::vector<std::string> DefinitionLines(const Objektdaten& object, const CopyStyle* style) {
    std::vector<std::string> lines;
    for (Texte* line = object.firstLine; line; line = line->next) {
        if (lines.empty() && style) lines.push_back(CopyHeader(line->line, FilledStyle(line->line, *style, object)));
        else lines.push_back(line->line);
        if (line == object.lastLine) break;
    }
    return lines;
}

// Appends the lines to the protocol; returns the first one written.
Texte* AppendLines(const std::vector<std::string>& lines) {
    ProtocolComposition& c = protocolComposition();
    Texte* first = nullptr;
    for (const std::string& line : lines) {
        c.CurrentLine = line;
        AppendProtocolLine();
        if (!first) first = c.LastAppendedLine;
    }
    return first;
}

// The copies made by one call stay together on the made-objects list; a call
// for the selection's first object starts the list afresh.
class CopyRun {
public:
    explicit CopyRun(const Objektdaten& source)
        : restart_(model().RestartMadeObjects), pending_(model().ReinterpretPending) {
        ModelState& m = model();
        if (m.SelectionHead && m.SelectionHead->object == &source) FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
        m.RestartMadeObjects = 0;
    }
    CopyRun(const CopyRun&) = delete;
    CopyRun& operator=(const CopyRun&) = delete;
    // The copies' own lines need no run; a run pending before stays pending. A
    // copy that could not be built leaves the protocol to be run again, which
    // reports the fault and builds every copy from its lines.
    ~CopyRun() {
        ModelState& m = model();
        m.RestartMadeObjects = restart_;
        if (failed_) {
            m.ReinterpretPending = 1;
            return;
        }
        viewServices().clearDisplayList();
        m.ReinterpretPending = pending_;
    }
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }

private:
    uint8_t restart_;
    uint8_t pending_;
    bool failed_ = false;
};

// Attributes of the new copy: a text object's record and count, line width,
// group and colour.
void SettleCopy(Objektdaten* copy, const Objektdaten& source, const CopyStyle& style) {
    ModelState& m = model();
    copy->lineWidth = source.lineWidth;
    copy->group = source.group;
    if (source.textData) {
        copy->textData = NewNode<textobjekt>();
        *copy->textData = *source.textData;
        --m.ObjectCount;
        ++m.TextObjectCount;
    } else if (style.width > 0) {
        copy->lineWidth = style.width;
    }
    if (!style.group.empty()) {
        AddGroup(style.group);
        copy->group = GroupNumber(style.group);
    }
    if (!style.colour.empty()) SetObjectColour(copy, style.colour);
}

// Builds the copy whose lines run from first to the protocol's end from the source and moves it by
// the transformation lines; null when that fails.
Objektdaten* BuildCopy(const Objektdaten& source, Texte* first, const std::vector<std::string>& transforms,
                       const CopyStyle& style) {
    ModelState& m = model();
    Objektdaten* before = m.ObjectListTail;
    if (!source.firstLine || !BuildNewObject(&source, 0, source.firstLine->line) ||
        m.ObjectListTail == before)
        return nullptr;
    Objektdaten* copy = m.ObjectListTail;
    copy->firstLine = first;
    copy->lastLine = m.ProtocolTail;
    copy->visible = 1;
    SettleCopy(copy, source, style);
    for (const std::string& line : transforms) {
        const std::string code = UpperCase(Trim(line.substr(0, line.find('('))));
        if (!ApplyTransformationLine(line, TransformationParameterCount(code), copy)) return nullptr;
    }
    return copy;
}

}  // namespace

Texte* AppendTransformedCopies(const Objektdaten& object, const std::string& code, const std::string& parameters,
                               int count, const CopyStyle& style, const std::string& secondCode,
                               const std::string& secondParameters) {
    CopyRun run(object);
    const std::vector<std::string> definition = DefinitionLines(object, &style);
    Texte* first = nullptr;
    for (int k = 1; k <= count; ++k) {
        const std::vector<std::string> transforms =
            BothTransformLines(code, parameters, secondCode, secondParameters, k);
        std::vector<std::string> lines = definition;
        lines.insert(lines.end(), transforms.begin(), transforms.end());
        Texte* header = AppendLines(lines);
        if (!first) first = header;
        if (!run.failed() && !BuildCopy(object, header, transforms, style)) run.fail();
    }
    return first;
}

Texte* AppendChainedCopies(const Objektdaten& object, const std::string& code, const std::string& parameters,
                           int count, const std::string& colour, const std::string& secondCode,
                           const std::string& secondParameters) {
    CopyRun run(object);
    CopyStyle style;
    style.colour = colour;
    // Each copy's lines are its source's plus the transformation once more, so the steps add up.
    std::vector<std::string> lines = DefinitionLines(object, colour.empty() ? nullptr : &style);
    const std::vector<std::string> step = BothTransformLines(code, parameters, secondCode, secondParameters, 1);
    const Objektdaten* source = &object;
    Texte* first = nullptr;
    for (int i = 1; i <= count; ++i) {
        lines.insert(lines.end(), step.begin(), step.end());
        Texte* header = AppendLines(lines);
        if (!first) first = header;
        if (run.failed()) continue;
        source = BuildCopy(*source, header, step, style);
        if (!source) run.fail();
    }
    return first;
}

}  // namespace kiv
