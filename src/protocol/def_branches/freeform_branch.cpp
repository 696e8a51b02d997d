// The DEF line of the free-form surface (I): support polygon set, k. The set is
// built in the checking pass as a temporary object; its points and its sizes m
// (segments per polygon) and n (polygons less one) are kept in a CachedCurve
// record for the building pass.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "modelling/support_polygon_sets.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/object_builder.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int Commas = 1;
constexpr int SubdivisionSlot = 1;  // value 2

bool Fail(const std::string& text) {
    model().ErrorText = text;
    return false;
}

// Where the parameters stand in the DEF line; columns count characters.
struct DefLine {
    const std::string& text;
    const std::string& params;
    int32_t open = 0;  // 1-based byte position of the "("

    // The column of the character at 1-based byte position start of the parameters.
    int32_t FieldColumn(int start) const { return CharacterPosition(text, static_cast<size_t>(open + start - 1)); }
    std::string Field(int n, int& start) const { return ExtractListField(',', params, n, start); }
};

// The line, and beneath it a row of dots with "^" in the given column.
std::string MarkedLine(const std::string& line, int32_t column) {
    const int32_t width = CharacterPosition(line, line.size()) - 1;
    std::string dots(static_cast<size_t>(std::max(width, 0)), '.');
    if (width > 0) dots[static_cast<size_t>(std::clamp(column, 1, width) - 1)] = '^';
    return line + "\n" + dots;
}

// k: a whole number of at least 1.
bool ReadSubdivisions(const DefLine& def, Extended& k) {
    int start = 0;
    const std::string text = def.Field(2, start);
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(1, text, k, message, position)) {
        const int32_t column = def.FieldColumn(start) + position - 1;
        parser().ProtocolErrorPos = column;
        return Fail(MarkedLine(def.text, column) + "\n" + message);
    }
    if (k == nearbyintl(k) && k >= 1) return true;
    const int32_t column = def.FieldColumn(start);
    parser().ProtocolErrorPos = column;
    return Fail("Anzahl der Unterteilungen: 1,2,3,...\n" + def.text + "\n\n" + MarkedLine(def.text, column));
}

// A set is a grid only when its points fill n + 1 polygons of m + 1 points, at
// least two of them.
bool FillsGrid(const Objektdaten* set, int32_t m, int32_t n) {
    return n >= 1 && static_cast<int64_t>(set->pointCount) == (int64_t{m} + 1) * (int64_t{n} + 1);
}

bool CacheSupportPolygonSet(const DefLine& def, const std::string& name, int32_t mode) {
    if (!BuildObject(nullptr, mode, name + ".dat")) {
        if (model().ErrorText.empty()) return Fail(MessageText(257) + "\n" + def.text);
        return false;
    }
    TemporaryObject temporary(model().ObjectListTail);
    const Objektdaten* set = temporary.get();
    const bool closed = CurveIsClosed(set);
    int32_t m = 0, n = 0;
    if (!SupportPolygonSetSize(set, m, n)) return false;
    if (!FillsGrid(set, m, n)) return Fail(SupportPolygonSetStructureText());
    CachedCurve* record = KeepCurve(set, closed);
    record->pointCount = m;
    record->secondCount = n;
    return true;
}

void HandOverValues(const std::string& written, Extended k) {
    auto& values = runState().Values;
    values[SubdivisionSlot] = k;
    readint& q = CatalogueQuery();
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = values[static_cast<size_t>(i)];
    q.defText = written;
}

}  // namespace

bool FreeFormDefBranch(const DefLineContext& context) {
    const DefLine def{context.defText, context.params, runState().OpenPos};
    if (CountChar(",", context.params) != Commas) return Fail(context.defText + "\n" + MessageText(196));
    Extended k = 0;
    if (!ReadSubdivisions(def, k)) return false;
    int start = 0;
    const std::string written = def.Field(1, start);
    const std::string name = UpperCase(Trim(written));
    bool found = false;
    int32_t mode = 0;
    FindCurveObject(name, found, mode);
    if (!found) return Fail(MessageText(257) + "\n" + def.text);
    if (context.pass == 0 && !CacheSupportPolygonSet(def, name, mode)) return false;
    if (context.pass == 1) HandOverValues(written, k);
    model().ErrorText.clear();
    return true;
}

}  // namespace kiv
