/*
 * Takes one DEF line through the checks common to its kinds and hands it to the branch of its
 * letter. ProcessDefLine first refuses unusable text, then stores the outer parenthesis positions
 * and, for the letters whose numbers the head evaluates, the values in the shared run state, and
 * last calls the function found in the kinds table. Branches read that state, so it has to be
 * filled before the call. ParametricKindOf searches the same table by keyword and yields the
 * letter and count that ProcessDefLine takes. A refusal here returns false and leaves its message
 * in the model's ErrorText.
 */
#include "protocol/def_line.h"

#include <vector>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/definition_lines.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

struct KindRow {
    const char* keyword;
    const char* letter;
    // For X this is also the number of the comma at which the numeric fields end.
    int32_t count;
    DefLineBranch branch;  // nullptr: the kind is not built yet
};

// The parametric kinds: keyword, letter, numeric parameters of the head, branch.
const KindRow kinds[] = {
    {"RASTER", "R", 4, GridDefBranch},  {"STRECKE", "S", 6, SegmentDefBranch},
    {"TORUS", "T", 5, TorusDefBranch},  {"SEGMENT", "G", 4, CircleSegmentDefBranch},
    {"HYPERBEL", "Y", 5, HyperbolaArcDefBranch}, {"SEKTOR", "H", 5, CircleSectorDefBranch},
    {"TEXT", "X", 8, TextDefBranch},    {"KURVE", "K", 0, FormulaCurveDefBranch},
    {"DREHFLAECHE", "D", 0, RevolutionDefBranch}, {"SCHRAUBFLAECHE", "B", 0, HelicalDefBranch},
    {"FREIFORM", "I", 0, FreeFormDefBranch},      {"PROFILFLAECHE", "L", 0, ProfileSurfaceDefBranch},
    {"FLAECHE", "F", 0, FormulaSurfaceDefBranch}, {"FLAECHEUV", "F", 0, FormulaSurfaceDefBranch},
    {"ZYLINDERFLAECHE", "Z", 0, CylinderDefBranch}, {"KEGELFLAECHE", "E", 0, ConeDefBranch},
    {"TORSE", "U", 0, TorseDefBranch},  {"SCHIEBFLAECHE", "C", 0, TranslationDefBranch},
    {"KONOID", "O", 0, ConoidDefBranch}, {"VBTORSE", "V", 0, ConnectingTorseDefBranch},
};

const KindRow* KindOfLetter(const std::string& letter) {
    // F stands in two rows, for FLAECHE and FLAECHEUV; the first match is enough because both rows
    // name the same branch.
    for (const KindRow& row : kinds)
        if (letter == row.letter) return &row;
    return nullptr;
}

bool Fail(const std::string& text) {
    model().ErrorText = text;
    return false;
}

// The letters whose numeric parameters the head evaluates.
bool HeadEvaluates(const std::string& letter) {
    return letter == "R" || letter == "S" || letter == "T" || letter == "G" || letter == "Y" || letter == "H" ||
           letter == "X";
}

// A text object's numbers are the fields before the count-th comma; the font
// name and the text follow them.
std::string NumericPart(const std::string& letter, int32_t count, const std::string& defText) {
    if (letter != "X") return defText;
    const int comma = PosOfNthChar(count, ",", defText);
    // The position is 1-based, so the cut drops the comma itself, and the added ")" closes the
    // call again: with count 2, DEF(1,2,a,b) would become DEF(1,2).
    return comma > 0 ? defText.substr(0, static_cast<size_t>(comma - 1)) + ")" : defText;
}

}  // namespace

ParametricKind ParametricKindOf(const std::string& keyword) {
    // The comparison is exact, so the keyword must come in upper case as the table spells it.
    for (const KindRow& row : kinds)
        if (keyword == row.keyword) return {row.letter, row.count};
    return {};
}

bool ProcessDefLine(const std::string& letter, int32_t count, const std::string& defText, Texte* lastLine,
                    Texte* firstLine, int pass) {
    RunState& r = runState();
    if (defText.find(';') != std::string::npos) return Fail(MessageText(159) + "\n" + defText);
    // Only the total is tested: DEF(1,2 has one parenthesis and is refused, DEF((1+2)*3) has four
    // and passes.
    const int parentheses = CountChar("(", defText) + CountChar(")", defText);
    if (parentheses == 0 || parentheses % 2 != 0) return Fail(MessageText(193) + "\n" + defText);
    r.OpenPos = FirstOpenParenthesis(defText);
    r.ClosePos = LastCloseParenthesis(defText);

    if (HeadEvaluates(letter)) {
        std::vector<Extended> values;
        std::string message;
        const std::string numeric = NumericPart(letter, count, defText);
        if (!EvaluateParameterList(numeric, count, values, FirstOpenParenthesis(numeric), message))
            return Fail(message + "\n" + defText);
        // Clears what an earlier line left in the slots beyond this kind's own values.
        r.Values.fill(0);
        for (size_t i = 0; i < values.size() && i < r.Values.size(); ++i) r.Values[i] = values[i];
    }

    const KindRow* kind = KindOfLetter(letter);
    if (!kind || !kind->branch)
        return Fail(ObjectMissingText() + "\n" + defText);  // a kind this build cannot make yet
    DefLineContext context;
    context.letter = letter;
    context.defText = defText;
    // OpenPos is 1-based, so as an offset it already points behind the "(": DEF(a,b) has 4 and 8,
    // which gives substr(4, 3), "a,b". If no ")" follows the "(", params stays empty; the length
    // would otherwise go negative and wrap.
    if (r.OpenPos > 0 && r.ClosePos > r.OpenPos)
        context.params = defText.substr(static_cast<size_t>(r.OpenPos), static_cast<size_t>(r.ClosePos - r.OpenPos - 1));
    context.pass = pass;
    context.firstLine = firstLine;
    context.lastLine = lastLine;
    return kind->branch(context);
}

}  // namespace kiv
