/*
 * Builds one sentence from the counts, the record kind's name and fixed phrases in the chosen
 * language. The counts arrive as text, so their formatting is the caller's.
 */
#include "core/size_refusal_texts.h"

#include <array>
#include <string_view>

namespace kiv {

namespace {

struct KindRow {
    RecordKind kind;
    std::string_view english;
    std::string_view german;
};

// A kind without a row here would leave the name empty and two blanks in the sentence.
constexpr std::array<KindRow, 4> Kinds = {{
    {RecordKind::Points, "points", "Punkte"},
    {RecordKind::Edges, "edges", "Kanten"},
    {RecordKind::Faces, "faces", "Flächen"},
    {RecordKind::EdgeUses, "edges of faces", "Flächenkanten"},
}};

// The kind's name stands between the count asked for and the rest.
constexpr std::string_view EnglishRest = " asked for, at most ";
constexpr std::string_view EnglishEnd = " fit.";
constexpr std::string_view GermanRest = " verlangt, höchstens ";
constexpr std::string_view GermanEnd = " passen.";

}  // namespace

// Language 1 gives German, any other value English: Points with "7500025" and "4000000" in German
// reads "7500025 Punkte verlangt, höchstens 4000000 passen."
std::string SizeRefusalLine(RecordKind kind, const std::string& asked, const std::string& largest, int32_t language) {
    const bool german = language == 1;
    std::string_view name;
    for (const KindRow& row : Kinds)
        if (row.kind == kind) name = german ? row.german : row.english;
    return asked + " " + std::string(name) + std::string(german ? GermanRest : EnglishRest) + largest +
           std::string(german ? GermanEnd : EnglishEnd);
}

}  // namespace kiv
