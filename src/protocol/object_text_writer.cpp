#include "protocol/object_text_writer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include "core/colour_text.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/node_places.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "protocol/definition_lines.h"
#include "protocol/recent_projects.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

// Numbers on a line stand two blanks apart.
std::string PointLine(const Vector3& p) {
    std::string line;
    line.reserve(64);
    AppendNumberText(line, ObjectTextDecimals, p.x);
    line += "  ";
    AppendNumberText(line, ObjectTextDecimals, p.y);
    line += "  ";
    AppendNumberText(line, ObjectTextDecimals, p.z);
    return line;
}

// Lines of whole numbers made in place, the commonest lines of the text.
void AddIntLine(StringList& lines, int32_t n) {
    std::array<char, 12> buffer;  // a signed 32-bit number takes at most 11
    lines.emplace_back(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr);
}

void AddIntPairLine(StringList& lines, int32_t a, int32_t b) {
    std::array<char, 24> buffer;
    char* end = std::to_chars(buffer.data(), buffer.data() + 12, a).ptr;
    *end++ = ' ';
    lines.emplace_back(buffer.data(), std::to_chars(end, buffer.data() + buffer.size(), b).ptr);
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
// A record's number is its place once the object's records are numbered, so
// a number that names the record itself answers without a search. With
// Numbering::Assign the records are numbered so on the way.
enum class Numbering { Keep, Assign };

template <class N> class Places {
public:
    Places(N* first, N* last, Numbering numbering = Numbering::Keep) {
        if (first)
            for (N* node : Walk(first, last)) {
                nodes_.push_back(node);
                if (numbering == Numbering::Assign) node->number = int32_t(nodes_.size());
            }
        for (size_t i = 0; i < nodes_.size() && numbered_; ++i) numbered_ = nodes_[i]->number == int32_t(i + 1);
        if (!numbered_) places_ = NodePlaces<N>(nodes_);
    }
    int32_t operator()(const N* node) const {
        if (numbered_) {
            const int32_t n = node ? node->number : 0;
            return n >= 1 && size_t(n) <= nodes_.size() && nodes_[size_t(n - 1)] == node ? n : 0;
        }
        const size_t place = places_.Find(node);
        return place == NodePlaces<N>::None ? 0 : int32_t(place + 1);
    }
    size_t size() const { return nodes_.size(); }
    // The records in the object's order: faster to go through than the list.
    const std::vector<N*>& nodes() const { return nodes_; }

private:
    std::vector<N*> nodes_;
    bool numbered_ = true;
    NodePlaces<N> places_;
};

void AddEdgeLines(const Places<PointNode>& pointPlace, const Places<EdgeNode>& edgePlace, StringList& lines) {
    lines.push_back(IntToText(static_cast<int32_t>(edgePlace.size())));
    for (const EdgeNode* e : edgePlace.nodes()) {
        const int32_t sign = e->kind == EdgeAuxiliary ? -1 : 1;
        AddIntPairLine(lines, sign * pointPlace(e->startPoint), pointPlace(e->endPoint));
    }
}

// A line of a count and a text behind it.
std::string CountLine(size_t count, const std::string& behind) {
    std::string line = IntToText(static_cast<int32_t>(count));
    line += behind;
    return line;
}

// Each count line is filled in once its face or uses are listed, which spares
// walking them twice.
void AddFaceLines(const Objektdaten& object, const Places<EdgeNode>& edgePlace, StringList& lines) {
    const size_t faceCountLine = lines.size();
    lines.emplace_back();
    size_t faces = 0;
    // Neighbouring faces mostly share their colour: its text is looked up once.
    int32_t colour = object.firstFace ? object.firstFace->colour : 0;
    std::string colourText = object.firstFace ? " " + FaceColourText(colour) : std::string();
    if (object.firstFace)
        for (FaceNode* face : Walk(object.firstFace, object.lastFace)) {
            ++faces;
            if (face->colour != colour) {
                colour = face->colour;
                colourText = " " + FaceColourText(colour);
            }
            // The uses actually listed, so that the text always reads back.
            const size_t useCountLine = lines.size();
            lines.emplace_back();
            if (face->firstEdgeUse)
                for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
                    const int32_t sign = use->orientation == UseInnerLine ? -1 : 1;
                    AddIntLine(lines, sign * edgePlace(use->edge));
                }
            lines[useCountLine] = CountLine(lines.size() - useCountLine - 1, colourText);
        }
    lines[faceCountLine] = CountLine(faces, " " + object.colourName);
}

std::string NameWithoutExtension(const std::string& fileName) {
    const std::string name = FileNamePart(fileName);
    const size_t dot = name.find_last_of('.');
    return (dot == std::string::npos || dot == 0) ? name : name.substr(0, dot);
}

// The lines of the text: five before the points and the counts of edges and
// faces, one per point and edge, and per face one and one per edge use.
size_t LineCount(const Objektdaten& object, size_t pointsAndEdges) {
    size_t count = 7 + pointsAndEdges;
    if (object.firstFace)
        for (const FaceNode* face : Walk(object.firstFace, object.lastFace))
            count += 1 + (face->firstEdgeUse ? Length(face->firstEdgeUse, face->lastEdgeUse) : 0);
    return count;
}

int64_t SummedLength(const StringList& lines) {
    int64_t size = 0;
    for (const std::string& line : lines) size += static_cast<int64_t>(line.size());
    return size;
}

StringList TextLines(const Objektdaten& object, const Places<PointNode>& pointPlace, const Places<EdgeNode>& edgePlace,
                     const std::string& name, bool withHeaderLine) {
    StringList lines;
    lines.reserve(LineCount(object, pointPlace.size() + edgePlace.size()));
    if (withHeaderLine) lines.push_back(HeaderLine(object, name));
    lines.push_back(TitleLine(name));
    lines.push_back(AttributeLine(object));
    lines.push_back(PointLine(object.insidePoint));
    lines.push_back(IntToText(static_cast<int32_t>(pointPlace.size())));
    for (const PointNode* p : pointPlace.nodes()) lines.push_back(PointLine(p->position));
    AddEdgeLines(pointPlace, edgePlace, lines);
    AddFaceLines(object, edgePlace, lines);
    return lines;
}

}  // namespace

StringList ObjectTextLines(const Objektdaten& object, const std::string& name, bool withHeaderLine) {
    const Places<PointNode> pointPlace(object.firstPoint, object.lastPoint);
    const Places<EdgeNode> edgePlace(object.firstEdge, object.lastEdge);
    return TextLines(object, pointPlace, edgePlace, name, withHeaderLine);
}

Status WriteObjectText(const std::string& fileName, Objektdaten* object) {
    if (!object) return Fail(Fault::BadOperands);
    try {
        const std::string name = NameWithoutExtension(fileName);
        const bool project = LowerCase(FileExtension(fileName)) == "kvp";
        const Places<PointNode> pointPlace(object->firstPoint, object->lastPoint, Numbering::Assign);
        const Places<EdgeNode> edgePlace(object->firstEdge, object->lastEdge, Numbering::Assign);
        StringList lines = TextLines(*object, pointPlace, edgePlace, name, project);
        const Status saved = SaveTextFile(SummedLength(lines), fileName, std::move(lines));
        if (!saved) return Fail(Fault::NoResult, 0, saved.failure().text);
        // Only a project on disk holds the model; a text kept in the cache does not.
        if (project) model().ProjectModified = 0;
        if (!IsTempObjectName(name)) AddRecentProject(fileName);
        return Done{};
    } catch (const std::exception&) {
        return Fail(Fault::OutOfMemory, 0,
                    German() ? "Datenfehler oder zu wenig Arbeitsspeicher." : "Data problem or not enough memory.");
    }
}

}  // namespace kiv
