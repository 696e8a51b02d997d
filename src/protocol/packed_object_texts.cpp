#include "protocol/packed_object_texts.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/message_window.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_encoding.h"
#include "protocol/object_builder.h"
#include "protocol/object_text_reader.h"
#include "protocol/project_file_format.h"
#include "protocol/project_file_writer.h"

namespace kiv {

namespace {

bool German() { return prefs().CurrentLanguage == 1; }

bool Fail(const std::string& message) {
    model().ErrorText = message;
    ShowMessageNear(message, 0, 0);
    return false;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// Walks a text line by line and tells whether each line has the expected form.
class LayoutWalk {
public:
    explicit LayoutWalk(const StringList& text) : text_(text) {}
    bool atEnd() const { return next_ >= text_.size(); }

    bool skip() { return take() != nullptr; }

    // A line of exactly `count` numbers.
    bool numbers(size_t count) {
        const std::string* line = take();
        if (!line) return false;
        const std::vector<std::string> words = Words(*line);
        if (words.size() != count) return false;
        Extended value = 0;
        for (const std::string& word : words)
            if (!TryParseNumber(word, value)) return false;
        return true;
    }

    // A line of exactly `count` whole numbers.
    bool integers(size_t count) {
        const std::string* line = take();
        if (!line) return false;
        const std::vector<std::string> words = Words(*line);
        if (words.size() != count) return false;
        int32_t value = 0;
        for (const std::string& word : words)
            if (!TryParseInteger(word, value)) return false;
        return true;
    }

    // A count line: the stated count first; with a colour after it when allowed.
    bool count(size_t expected, bool colourFollows) {
        const std::string* line = take();
        if (!line) return false;
        const std::vector<std::string> words = Words(*line);
        if (words.empty() || (!colourFollows && words.size() != 1)) return false;
        int32_t value = 0;
        return TryParseInteger(words.front(), value) && value >= 0 && static_cast<size_t>(value) == expected;
    }

private:
    const std::string* take() { return atEnd() ? nullptr : &text_[next_++]; }

    const StringList& text_;
    size_t next_ = 0;
};

bool PointsLaidOut(LayoutWalk& walk, const BuiltinShape& shape) {
    if (!walk.skip() || !walk.skip() || !walk.numbers(3)) return false;  // title, attribute, reference point
    if (!walk.count(shape.points.size(), false)) return false;
    for (size_t i = 0; i < shape.points.size(); ++i)
        if (!walk.numbers(3)) return false;
    return true;
}

bool EdgesLaidOut(LayoutWalk& walk, const BuiltinShape& shape) {
    if (!walk.count(shape.edges.size(), false)) return false;
    for (size_t i = 0; i < shape.edges.size(); ++i)
        if (!walk.integers(2)) return false;
    return true;
}

bool FacesLaidOut(LayoutWalk& walk, const BuiltinShape& shape) {
    for (const BuiltinFace& face : shape.faces) {
        if (!walk.count(face.edges.size(), true)) return false;
        for (size_t i = 0; i < face.edges.size(); ++i)
            if (!walk.integers(1)) return false;
    }
    return walk.atEnd();
}

int32_t Stated(size_t count) { return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count); }

// Where the text leaves the layout that its own counts call for.
ObjectTextStop LayoutFault(const StringList& text, const BuiltinShape& shape) {
    LayoutWalk walk(text);
    if (!PointsLaidOut(walk, shape)) return {TextSection::Points, Stated(shape.points.size())};
    if (!EdgesLaidOut(walk, shape)) return {TextSection::Edges, Stated(shape.edges.size())};
    if (!walk.count(shape.faces.size(), true)) return {TextSection::FaceCount, Stated(shape.faces.size())};
    if (!FacesLaidOut(walk, shape)) return {TextSection::Faces, Stated(shape.faces.size())};
    return {};
}

}  // namespace

std::vector<PackedBlock> CollectPackedBlocks(const StringList& lines) {
    std::vector<PackedBlock> blocks;
    for (const std::string& line : lines) {
        if (IsBlankLine(line)) continue;
        if (IsBlockHeader(line)) blocks.push_back({BlockName(line), {}});
        if (!blocks.empty()) blocks.back().lines.push_back(line);
    }
    return blocks;
}

std::string PackedTextError(const StringList& text) {
    const ObjectText read = ReadObjectText(text);
    // Where the reader could not go on it says so itself; otherwise the first
    // line out of place tells the count at fault better than the data it shifted.
    const ObjectTextStop fault = read.stop.section == TextSection::Complete ? LayoutFault(text, read.shape) : read.stop;
    return ShapeDataError(read.shape, fault);
}

bool UnpackProjectObjectLines(const StringList& lines, const std::string& fileName) {
    const std::vector<PackedBlock> blocks = CollectPackedBlocks(lines);
    for (const PackedBlock& block : blocks) {
        if (!IsSafeObjectName(block.name)) {
            model().ErrorText = ProjectDataErrorText(fileName, NameNotAllowedText(block.name));
            return false;
        }
        const std::string error = PackedTextError(block.lines);
        if (!error.empty()) {
            model().ErrorText = ProjectDataErrorText(fileName, block.name + ": " + error);
            return false;
        }
    }
    for (const PackedBlock& block : blocks) CacheObjectFile(block.lines);
    return true;
}

bool UnpackProjectObjects(const std::string& fileName) {
    const std::string target = ProjectFileTarget(fileName);
    try {
        StringList lines;
        if (!ReadProjectFileLines(target, lines)) return false;
        return UnpackProjectObjectLines(lines, target) || Fail(model().ErrorText);
    } catch (const std::exception&) {
        return Fail(German() ? "Datenproblem oder zu wenig Arbeitsspeicher." : "Data problem or not enough memory.");
    }
}

bool ReadProjectFileLines(const std::string& fileName, StringList& lines) {
    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(fileName, error)) file.open(fileName, std::ios::binary);
    if (!file.is_open())
        return Fail(German() ? "Datei " + fileName + "\nlässt sich nicht öffnen."
                             : "The file " + fileName + "\ncannot be opened.");
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return Fail(German() ? "Lesefehler bei Datei:\n" + fileName : "Error while reading file:\n" + fileName);
    lines = SplitTextLines(DecodeFileText(bytes));
    return true;
}

}  // namespace kiv
