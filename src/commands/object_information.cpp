// The object information text.

#include "commands/object_information.h"

#include <vector>

#include "commands/info_texts.h"
#include "core/arc_length.h"
#include "core/colour_text.h"
#include "core/formula_parser.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "core/shown_colour_name.h"
#include "core/text_case.h"
#include "dialogs/form_services.h"
#include "geometry/conic_type_name.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

// Objects with this many faces or more get neither a surface nor a volume line; 399 faces are
// still measured.
constexpr int MeasuredFaceLimit = 400;

bool German() { return prefs().CurrentLanguage == 1; }
std::string Say(const char* english, const char* german) { return German() ? german : english; }

// Blank lines are left out, so index 0 is the first line with content, which the caller parses as
// the object's header. The lines kept are not trimmed.
std::vector<std::string> DefinitionLines(const Objektdaten* object) {
    std::vector<std::string> lines;
    if (!object->firstLine) return lines;
    for (const Texte* t : Walk(object->firstLine, object->lastLine))
        if (!Trim(t->line).empty()) lines.push_back(t->line);
    return lines;
}

// A rotation or mirror line with its parameters evaluated; as it stands when
// they cannot be.
std::string MotionLine(const std::string& line, size_t key, int count) {
    const size_t open = line.find('(', key);
    if (open == std::string::npos) return line;
    std::vector<Extended> values;
    std::string message;
    if (!EvaluateParameterList(line, count, values, static_cast<int32_t>(open + 1), message)) return line;
    // Keeps the text up to and including the bracket and writes the values after it, separated by
    // commas. Whatever followed the parameter list in the line is not carried over.
    std::string text = line.substr(0, open + 1);
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + FormatNumber(NumberDecimals, values[i]);
    return text + ")";
}

// The key is searched in an upper-case copy but its position is used in the original line, so both
// must have the same length. DG is tried first and wants seven parameters, SP four; other lines
// are shown as they stand.
std::string LineText(const std::string& line) {
    const std::string upper = UpperCase(line);
    const size_t dg = upper.find("DG");
    if (dg != std::string::npos) return MotionLine(line, dg, 7);
    const size_t sp = upper.find("SP");
    if (sp != std::string::npos) return MotionLine(line, sp, 4);
    return line;
}

std::string Counts(const Objektdaten* o) {
    std::string text = "\r\r " + IntToText(o->pointCount) + Say(" points", " Punkte") + "\r";
    text += (o->edgeCount == 1 ? Say(" 1 edge", " 1 Kante") : " " + IntToText(o->edgeCount) + Say(" edges", " Kanten"));
    text += "\r" + Say(" shortest edge:", " kleinste Kante:") + FormatFixed(9, 6, ShortestEdgeLength(o, 0)) + "\r";
    text += (o->faceCount == 1 ? Say(" 1 face", " 1 Fläche")
                               : " " + IntToText(o->faceCount) + Say(" faces", " Flächen"));
    return text + "\r\r";
}

std::string Measures(Objektdaten* o) {
    std::string text;
    // SurfaceArea gives 0 when a face cannot be covered, so the line is then left out instead of
    // showing a partial sum.
    const Extended surface = o->faceCount >= 1 && o->faceCount < MeasuredFaceLimit ? SurfaceArea(o) : 0;
    if (surface > 0)
        text += Say("Surface =", "Oberfläche = ") + FormatFixed(8, 2, surface) + CurrentText(InfoUnitArea) + "\r";
    // SolidVolume gives 0 for objects that are neither convex nor modelled, so they are not even
    // tried. The call may move the object's inner point, which is why the parameter is not const.
    if ((o->convex || o->modelled) && o->faceCount < MeasuredFaceLimit) {
        const Extended volume = SolidVolume(o);
        if (volume > Epsilon)
            text += Say("Volume =", "Volumen = ") + FormatFixed(8, 2, volume) + CurrentText(InfoUnitVolume) + "\r";
    }
    // A conic is looked for just in curves and single-faced figures; an empty name means that none
    // was recognised.
    if (o->faceCount <= 1) {
        const std::string kind = ConicTypeName({o->firstPoint, o->lastPoint});
        if (!kind.empty()) text += "\r " + kind + Say(" (holder curve)", " (Trägerkurve)");
    }
    text += "\r" + (o->convex ? Say(" convex", " konvex") : Say(" not convex", " nicht konvex"));
    return text + "\r" + (o->modelled ? Say(" modelled", " modelliert") : Say(" not modelled", " nicht modelliert"));
}

std::string ColourText(const std::string& colour) {
    const int32_t rgb = ColourFromText(colour);
    int red = 0, green = 0, blue = 0;
    // Colours up to table index 16, and those that cannot be split, are shown by name. Others
    // appear as components and, below that, as one number with red in the lowest byte: 10, 20, 1
    // gives 10 + 5120 + 65536 = 70666.
    if (ColourTableIndex(rgb) <= 16 || !SplitRgb(rgb, red, green, blue))
        return ShownColourName(colour, prefs().CurrentLanguage);
    return "RGB(" + IntToText(red) + "," + IntToText(green) + "," + IntToText(blue) + ")" + "\r" +
           std::string(12, ' ') + IntToText(red + 256 * green + 65536 * blue);
}

std::string Attributes(const Objektdaten* o, const std::string& colour, const std::string& group) {
    return Say("\r color: ", "\r Farbe: ") + ColourText(colour) + Say("\r line thickness: ", "\r Linienstärke: ") +
           IntToText(o->lineWidth) + Say("\r Layer: ", "\r Gruppe: ") + group +
           Say("\r transparency: ", "\r Transparenz: ") + IntToText(o->transparency) + " %";
}

// The formula curve's five fields x(t), y(t), z(t), start, end; false when the
// object is no formula curve.
bool FormulaCurveFields(const std::vector<std::string>& lines, std::vector<std::string>& fields) {
    // Blank lines are already gone, so exactly a header and one definition line are expected; a
    // further line, such as a motion, means the object is not read as a formula curve here.
    if (lines.size() != 2 || UpperCase(lines[0]).find("KURVE") == std::string::npos) return false;
    const std::string upper = UpperCase(lines[1]);
    const size_t def = upper.find("DEF");
    const size_t open = lines[1].find('(', def == std::string::npos ? 0 : def);
    // The last bracket closes the list, so brackets inside the formulas stay part of the fields.
    const size_t close = lines[1].rfind(')');
    if (def == std::string::npos || open == std::string::npos || close == std::string::npos || close < open)
        return false;
    std::string inside = lines[1].substr(open + 1, close - open - 1);
    // Both separators count alike: DEF(cos(t);sin(t);0;0;2) gives the fields cos(t), sin(t), 0, 0
    // and 2.
    for (char& c : inside)
        if (c == ';') c = ',';
    fields.clear();
    size_t from = 0;
    for (size_t comma; (comma = inside.find(',', from)) != std::string::npos; from = comma + 1)
        fields.push_back(inside.substr(from, comma - from));
    // The loop stops at the last comma, so the remainder is added here. Fields beyond the fifth
    // are accepted, and LengthText does not read them.
    fields.push_back(inside.substr(from));
    return fields.size() >= 5;
}

std::string LengthText(const Objektdaten* o, const std::vector<std::string>& lines) {
    const std::string label = Say("length(round): ", "Länge(Umfang): ");
    std::vector<std::string> f;
    // A formula curve is measured from its formulas, not from its edges. When a limit cannot be
    // evaluated the length is left out, without falling back to the edge sum.
    if (FormulaCurveFields(lines, f)) {
        Extended t0 = 0, t1 = 0;
        std::string message;
        int32_t position = 0;
        if (!EvaluateFormula(0, f[3], t0, message, position) || !EvaluateFormula(0, f[4], t1, message, position))
            return {};
        const Extended length = CurveArcLength(f[0], f[1], f[2], t0, t1, 0.001L);
        return length > 0 ? "\r" + label + FormatFixed(8, 2, length) : std::string();
    }
    // An object with several faces has no single outline, so no length is given.
    if (o->faceCount > 1) return {};
    return "\r" + label + FormatFixed(8, 2, TotalEdgeLength(o)) + CurrentText(InfoUnitLength);
}

std::string InnerPointText(const Objektdaten* o) {
    std::string text = Say("\r\rinside point:", "\r\rInnenpunkt:");
    // With a user system active the point is given twice, first as stored and then converted;
    // otherwise once and without a label.
    if (!model().ActiveUserSystem) return text + "\r(" + PointToText(o->insidePoint) + ")";
    return text + "\rWKS:\r(" + PointToText(o->insidePoint) + ")" + "\rBKS:\r(" +
           PointToTextInUserSystem(o->insidePoint) + ")";
}

}  // namespace

std::string ObjectInformationText(Objektdaten* object) {
    if (!object) return {};
    const std::vector<std::string> lines = DefinitionLines(object);
    std::string text, colour = object->colourName, group;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            std::string name;
            int width = 1;
            // Starts from the object's own colour, which the header may replace; the group comes
            // from the header alone and stays empty when there are no lines. The width read here
            // is not shown, as Attributes takes it from the object.
            ParseObjectLineWithGroup(lines[0], name, colour, group, width);
            text += " " + name;
        } else {
            text += "\r " + LineText(lines[i]);
        }
    }
    text += Counts(object) + Measures(object) + Attributes(object, colour, group) + LengthText(object, lines);
    // Kept in a statement of its own after Measures: the volume may store a new inner point, and
    // this one must be printed.
    return text + InnerPointText(object);
}

}  // namespace kiv
