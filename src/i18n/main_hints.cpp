/*
 * Chooses a hint by column and tag: MainHint searches the column's table, holds the hint back if
 * the control's panel opens on hover, and otherwise returns the stored text in the wanted
 * language. For two controls of the view column the table holds only a placeholder, and
 * ComposedHint builds the text from the current values in the context. The tables are constant, so
 * the result depends on nothing but the arguments.
 */
#include "i18n/main_hints.h"

#include <array>
#include <span>
#include <string_view>

namespace kiv {

namespace {

// Rows are found by their tag, not by their position, so gaps and reordering do no harm.
struct HintRow {
    int32_t tag;
    bool hover;  // the control opens its panel on hover
    std::string_view english;
    std::string_view german;
};

// These two tags mark the view rows whose text is composed; the table and MainHint must agree on
// them.
constexpr int32_t LineWidthTag = 17;
constexpr int32_t ActiveGroupTag = 22;

// Tags 14 to 16 have no row, so they yield no hint. The rows with empty texts are still needed:
// without them the search would not reach ComposedHint, and their hover flag would be lost.
constexpr auto ViewHints = std::to_array<HintRow>({
    {0, false, "Top view(1)", "Grundriss(1)"},
    {1, false, "Front view(2)", "Aufriss(2)"},
    {2, false, "Side view(3)", "Kreuzriss(3)"},
    {3, false, "Top-,Front view(4)", "Grund- und Aufriss(4)"},
    {4, false, "Front-,Side view(5)", "Auf- und Kreuzriss(5)"},
    {5, false, "Top-,Front-,Side view(6)", "Grund-, Auf- und Kreuzriss(6)"},
    {6, false, "Axonometry(7)", "normale Axonometrie(7)"},
    {7, false, "Oblique projection(8)", "Frontalriss(8)"},
    {8, false, "Horizontal projection(9)", "Horizontalriss(9)"},
    {9, false, "Perspective(0)", "Zentralriss(0)"},
    {10, true, "Select color for drawing", "Zeichenfarbe wählen"},
    {11, true, "Select color for background", "Hintergrundfarbe wählen"},
    {12, true, "Select hidden lines mode", "Sichtbarkeit wählen"},
    {13, true, "Show coordinate axes", "Koordinatenachsen einblenden"},
    {LineWidthTag, true, "", ""},
    {18, false, "+", "+"},
    {19, false, "-", "-"},
    {20, false, "redraw project", "neu zeichnen"},
    {21, false, "general views(projections)", "allg.Projektionen,Seitenrisse"},
    {ActiveGroupTag, true, "", ""},
});

// Tag 17 occurs here too, with an ordinary text, so a tag means something only together with its
// column.
constexpr auto ToolHints = std::to_array<HintRow>({
    {0, true, "cutting, trim, round", "Schnittaufgaben,trimmen,abrunden"},
    {1, true, "edges", "Gerade"},
    {2, true, "planes", "Ebenen"},
    {3, true, "construct circles, standard", "Kreiskonstruktionen, Standard"},
    {4, true, "construct circles, general", "Kreiskonstruktionen, allgemein"},
    {5, true, "construct tangent,perpendiculars", "Tangenten-,Normalenkonstruktionen"},
    {6, false, "offset curve, evolvent", "Parallelkurve, Evolvente"},
    {7, true, "2D-objects", "2D-Objekte"},
    {8, true, "3D-objects, basic", "3D-Objekte, Grundkörper"},
    {9, true, "transform", "Transformieren"},
    {10, true, "measure", "Messen"},
    {11, true, "object managing", "Objektmanagement"},
    {12, false, "construct", "Konstruieren"},
    {13, true, "modelling", "Modellieren"},
    {14, false, "extended snap, not active", "erweiterter Punktfang, nicht aktiv"},
    {15, true, "3D-objects, special", "3D-Objekte, spezial"},
    {16, true, "3D-objects, other", "3D-Objekte, weitere"},
    {17, true, "project managing", "Projektmanagement"},
    {18, false, "execute animation", "Animation ausführen"},
    {19, false, "Layer actions", "Gruppen Aktionen"},
    {20, false, "conic sections", "Kegelschnitte"},
});

// The two hints that name a current value.
std::string ComposedHint(int32_t tag, const HintContext& context) {
    // A tag other than the line width's is taken for the active group's, so the caller must pass
    // one of these two. For width 3 the English text is "Change thickness 3 of lines".
    const bool english = context.language == 0;
    if (tag == LineWidthTag) {
        const std::string n = std::to_string(context.lineWidth);
        return english ? "Change thickness " + n + " of lines" : "Linienstärke " + n + " ändern";
    }
    // In English the hint is the bare group name, so an empty name gives an empty hint, which is
    // not the same as no hint.
    return english ? context.activeGroupName : "aktive Gruppe: " + context.activeGroupName;
}

}  // namespace

std::optional<std::string> MainHint(HintColumn column, int32_t tag, const HintContext& context) {
    // The two arrays differ in length and hence in type; the spans give both branches one type to
    // loop over.
    for (const HintRow& row : column == HintColumn::View ? std::span<const HintRow>(ViewHints)
                                                         : std::span<const HintRow>(ToolHints)) {
        if (row.tag != tag) continue;
        // This comes before the text is composed, so it also holds back the line-width and
        // active-group hints.
        if (row.hover && context.flyoutsOnHover) return std::nullopt;
        // The column must be tested as well, or tool tag 17 would get the line-width text in place
        // of its own.
        if (column == HintColumn::View && (tag == LineWidthTag || tag == ActiveGroupTag))
            return ComposedHint(tag, context);
        return std::string(context.language == 0 ? row.english : row.german);
    }
    return std::nullopt;
}

// The number is inserted without a range check, and hover opening plays no part here.
std::string LineWidthIconHint(int32_t n, int32_t language) {
    return (language == 0 ? "Line size " : "Linienstärke ") + std::to_string(n);
}

}  // namespace kiv
