#include "protocol/object_text_writer.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <unordered_map>

#include "core/colour_text.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "platform/message_window.h"
#include "protocol/definition_lines.h"
#include "protocol/recent_projects.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

// Every number text begins with a blank: the first of the line loses it.
std::string PointLine(const Vector3& p) {
    return Trim(FormatNumber(ObjectTextDecimals, p.x)) + " " + FormatNumber(ObjectTextDecimals, p.y) + " " +
           FormatNumber(ObjectTextDecimals, p.z);
}

std::string HeaderLine(const Objektdaten& object, const std::string& name) {
    if (object.colourName.empty()) return name;
    return ObjectHeaderLine(name, object.colourName, object.lineWidth, object.group);
}

std::string TitleLine(const std::string& name) {
    const Preferences& p = prefs();
    return name + " " + p.CreatorText[German() ? 1 : 0];
}

std::string AttributeLine(const Objektdaten& object) {
    return std::string(object.convex ? "konvex" : "nichtkonvex") + " " +
           (object.modelled ? "modelliert" : "nichtmodelliert");
}

std::string FaceColourText(int32_t rgb) {
    const int index = ColourTableIndex(rgb);
    if (index >= 0 && index <= 16) return prefs().ColourNames[static_cast<size_t>(index)];
    return IntToText(rgb);
}

// Places counted from 1 in the object; 0 for a record the object does not own.
template <class N> class Places {
public:
    Places(N* first, N* last) {
        int32_t place = 0;
        if (first)
            for (N* node : Walk(first, last)) places_[node] = ++place;
    }
    int32_t operator()(const N* node) const {
        const auto found = places_.find(node);
        return found == places_.end() ? 0 : found->second;
    }

private:
    std::unordered_map<const N*, int32_t> places_;
};

void AddEdgeLines(const Objektdaten& object, const Places<PointNode>& pointPlace, StringList& lines) {
    lines.push_back(IntToText(object.firstEdge ? static_cast<int32_t>(Length(object.firstEdge, object.lastEdge)) : 0));
    if (!object.firstEdge) return;
    for (EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) {
        const int32_t sign = e->kind == EdgeAuxiliary ? -1 : 1;
        lines.push_back(IntToText(sign * pointPlace(e->startPoint)) + " " + IntToText(pointPlace(e->endPoint)));
    }
}

void AddFaceLines(const Objektdaten& object, const Places<EdgeNode>& edgePlace, StringList& lines) {
    const int32_t f = object.firstFace ? static_cast<int32_t>(Length(object.firstFace, object.lastFace)) : 0;
    lines.push_back(IntToText(f) + " " + object.colourName);
    if (!object.firstFace) return;
    for (FaceNode* face : Walk(object.firstFace, object.lastFace)) {
        // The uses actually listed, so that the text always reads back.
        const int32_t k = face->firstEdgeUse ? static_cast<int32_t>(Length(face->firstEdgeUse, face->lastEdgeUse)) : 0;
        lines.push_back(IntToText(k) + " " + FaceColourText(face->colour));
        if (!face->firstEdgeUse) continue;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            const int32_t sign = use->orientation == UseInnerLine ? -1 : 1;
            lines.push_back(IntToText(sign * edgePlace(use->edge)));
        }
    }
}

void NumberObjectRecords(Objektdaten* object) {
    int32_t place = 0;
    if (object->firstPoint)
        for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) p->number = ++place;
    place = 0;
    if (object->firstEdge)
        for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) e->number = ++place;
}

std::string NameWithoutExtension(const std::string& fileName) {
    const std::string name = FileNamePart(fileName);
    const size_t dot = name.find_last_of('.');
    return (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
}

int64_t SummedLength(const StringList& lines) {
    int64_t size = 0;
    for (const std::string& line : lines) size += static_cast<int64_t>(line.size());
    return size;
}

}  // namespace

StringList ObjectTextLines(const Objektdaten& object, const std::string& name, bool withHeaderLine) {
    const Places<PointNode> pointPlace(object.firstPoint, object.lastPoint);
    const Places<EdgeNode> edgePlace(object.firstEdge, object.lastEdge);
    StringList lines;
    if (withHeaderLine) lines.push_back(HeaderLine(object, name));
    lines.push_back(TitleLine(name));
    lines.push_back(AttributeLine(object));
    lines.push_back(PointLine(object.insidePoint));
    lines.push_back(IntToText(object.firstPoint ? static_cast<int32_t>(Length(object.firstPoint, object.lastPoint)) : 0));
    if (object.firstPoint)
        for (PointNode* p : Walk(object.firstPoint, object.lastPoint)) lines.push_back(PointLine(p->position));
    AddEdgeLines(object, pointPlace, lines);
    AddFaceLines(object, edgePlace, lines);
    return lines;
}

bool WriteObjectFile(const std::string& fileName, Objektdaten* object) {
    ModelState& m = model();
    bool saved = false;
    if (!object) {
        m.ErrorText.clear();
        return false;
    }
    try {
        const std::string name = NameWithoutExtension(fileName);
        const bool project = LowerCase(FileExtension(fileName)) == "kvp";
        NumberObjectRecords(object);
        const StringList lines = ObjectTextLines(*object, name, project);
        saved = SaveTextFileChecked(SummedLength(lines), fileName, lines);
        // Only a project on disk holds the model; a text kept in the cache does not.
        if (saved && project) m.ProjectModified = 0;
        if (saved && !IsTempObjectName(name)) AddRecentProject(fileName);
    } catch (const std::exception&) {
        m.ErrorText = German() ? "Datenfehler oder zu wenig Arbeitsspeicher." : "Data problem or not enough memory.";
        ShowMessageNear(m.ErrorText, 0, 0);
        saved = false;
    }
    m.ErrorText.clear();
    return saved;
}

}  // namespace kiv
