/*
 * Turns the lines of an object text into a BuiltinShape in one forward pass. A LineCursor hands
 * out the lines, and the sections follow in fixed order: attribute line, reference point, points,
 * edges, faces. Each section starts with a count, which is checked against the lines left before
 * anything is reserved or read. The first section that can't go on records its place through Stop
 * and returns false, which ends the reading.
 */
#include "protocol/object_text_reader.h"

#include <string>

#include "core/colour_text.h"
#include "core/number_format.h"

namespace kiv {

namespace {

// A carriage return counts as blank, so lines that end in CR LF read like the others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The first word of the line and the trimmed rest after it.
void SplitFirstWord(const std::string& line, std::string& word, std::string& rest) {
    const std::string t = Trimmed(line);
    size_t end = 0;
    while (end < t.size() && !IsBlank(t[end])) ++end;
    word = t.substr(0, end);
    rest = Trimmed(t.substr(end));
}

int32_t IntegerOf(const std::string& word) {
    int32_t value = 0;
    return TryParseInteger(word, value) ? value : 0;
}

Extended NumberOf(const std::string& word) {
    Extended value = 0;
    return TryParseNumber(word, value) ? value : 0;
}

Vector3 PointOf(const std::string& line) {
    std::string x, y, rest, z;
    SplitFirstWord(line, x, rest);
    SplitFirstWord(rest, y, z);
    return {NumberOf(x), NumberOf(y), NumberOf(z)};
}

std::string ColourOf(const std::string& text) {
    return (Trimmed(text).empty() || !IsValidColourText(text)) ? std::string("schwarz") : Trimmed(text);
}

class LineCursor {
public:
    LineCursor(const StringList& lines, size_t first) : lines_(lines), next_(first) {}
    // The comparison comes first because the subtraction is unsigned: with next_ at 1 and no lines
    // it would wrap to a huge number instead of giving 0.
    size_t left() const { return next_ < lines_.size() ? lines_.size() - next_ : 0; }
    // False when the text has ended.
    bool take(std::string& line) {
        if (left() == 0) return false;
        line = lines_[next_++];
        return true;
    }
    // A count line: its first word and the rest. False when the text has ended.
    bool takeCount(int32_t& count, std::string& rest) {
        std::string line, word;
        if (!take(line)) return false;
        SplitFirstWord(line, word, rest);
        count = IntegerOf(word);
        return true;
    }

private:
    const StringList& lines_;
    size_t next_;
};

// A count that cannot stand for lines: negative, or more lines than are left.
bool CountOutOfReach(int32_t count, const LineCursor& cursor) {
    // With 3 lines left a count of 5 is refused and a count of 3 passes. After this check the
    // loops may ignore the result of take, and reserve can't be asked for more than the text has
    // lines.
    return count < 0 || static_cast<size_t>(count) > cursor.left();
}

// Returns false in every case, so that a reader can note the stop and leave in one statement.
bool Stop(ObjectText& result, TextSection section, int32_t count) {
    result.stop = {section, count};
    return false;
}

bool ReadPoints(LineCursor& cursor, ObjectText& result) {
    std::string line, rest;
    int32_t n = 0;
    if (!cursor.take(line)) return Stop(result, TextSection::Points, 0);
    result.shape.attributeText = line;
    if (!cursor.take(line)) return Stop(result, TextSection::Points, 0);
    result.shape.referencePoint = PointOf(line);
    if (!cursor.takeCount(n, rest)) return Stop(result, TextSection::Points, 0);
    if (CountOutOfReach(n, cursor)) return Stop(result, TextSection::Points, n);
    result.shape.points.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        cursor.take(line);
        result.shape.points.push_back(PointOf(line));
    }
    return true;
}

bool ReadEdges(LineCursor& cursor, ObjectText& result) {
    std::string line, rest, a, b;
    int32_t m = 0;
    if (!cursor.takeCount(m, rest)) return Stop(result, TextSection::Edges, 0);
    if (CountOutOfReach(m, cursor)) return Stop(result, TextSection::Edges, m);
    result.shape.edges.reserve(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
        cursor.take(line);
        SplitFirstWord(line, a, b);
        result.shape.edges.push_back({IntegerOf(a), IntegerOf(b)});
    }
    return true;
}

bool ReadFace(LineCursor& cursor, int32_t faceCount, ObjectText& result) {
    std::string colour, line;
    int32_t k = 0;
    // If the face's own line is missing, the stop carries the number of faces announced; if its
    // edge count is out of reach, it carries that edge count.
    if (!cursor.takeCount(k, colour)) return Stop(result, TextSection::Faces, faceCount);
    if (CountOutOfReach(k, cursor)) return Stop(result, TextSection::Faces, k);
    BuiltinFace face;
    face.colour = ColourOf(colour);
    face.edges.reserve(static_cast<size_t>(k));
    for (int32_t j = 0; j < k; ++j) {
        cursor.take(line);
        std::string word, rest;
        SplitFirstWord(line, word, rest);
        face.edges.push_back(IntegerOf(word));
    }
    result.shape.faces.push_back(std::move(face));
    return true;
}

bool ReadFaces(LineCursor& cursor, ObjectText& result) {
    std::string colour;
    int32_t f = 0;
    if (!cursor.takeCount(f, colour)) return Stop(result, TextSection::FaceCount, 0);
    // Each face takes at least its own line, so more faces than lines left can't be real.
    if (CountOutOfReach(f, cursor)) return Stop(result, TextSection::FaceCount, f);
    result.shape.faceColour = ColourOf(colour);
    for (int32_t i = 0; i < f; ++i)
        if (!ReadFace(cursor, f, result)) return false;
    return true;
}

}  // namespace

ObjectText ReadObjectText(const StringList& lines, size_t first) {
    ObjectText result;
    LineCursor cursor(lines, first);
    // A section is read only if the one before it succeeded, since its start is known only then.
    // The result of ReadFaces can be dropped because result.stop already tells how it ended.
    if (ReadPoints(cursor, result) && ReadEdges(cursor, result)) ReadFaces(cursor, result);
    return result;
}

}  // namespace kiv
