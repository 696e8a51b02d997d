/*
 * Builds the texts about overlapping faces from language pairs, of which CurrentText picks one. A
 * sentence is put together from fragments around the numbers, so the spaces and line breaks at the
 * fragment ends belong to the layout.
 */
#include "commands/net_messages.h"

#include "core/status_texts.h"

namespace kiv {

namespace {

constexpr TextPair PiecesStart{"The facets do not all fit into one piece without overlapping:\nthe net is laid in ",
                               "Die Seitenflächen passen nicht überlappungsfrei in ein Stück:\ndas Netz liegt in "};
constexpr TextPair PiecesEnd{" pieces side by side.", " Teilen nebeneinander."};
constexpr TextPair FaceStart{"Facet ", "Seitenfläche "};
constexpr TextPair OverlapsFaces{" would overlap the facets ", " würde die Seitenflächen "};
constexpr TextPair OverlapsNet{" would overlap the net laid before", " würde das vorher gelegte Netz"};
// A separate fragment because the German verb follows the list of numbers.
constexpr TextPair OverlapEnd{"", " überlappen"};
constexpr TextPair PickedNotLaid{":\nit is not laid. Pick other corners.", ":\nsie wird nicht gelegt. Wähle andere Ecken."};
constexpr TextPair StripNotLaid{":\nthe strip is not unfolded automatically.",
                                ":\nder Streifen wird nicht automatisch abgewickelt."};

}  // namespace

std::string NetPiecesText(size_t pieces) {
    return CurrentText(PiecesStart) + std::to_string(pieces) + CurrentText(PiecesEnd);
}

std::string FaceOverlapText(int face, const std::vector<int>& covered, OverlapRefusal refusal) {
    std::string text = CurrentText(FaceStart) + std::to_string(face);
    if (covered.empty()) text += CurrentText(OverlapsNet);
    else text += CurrentText(OverlapsFaces);
    // The comma goes before all numbers but the first. Face 5 over faces 2 and 3 reads "Facet 5
    // would overlap the facets 2, 3", followed by the ending for the refusal.
    for (size_t k = 0; k < covered.size(); ++k) text += (k ? ", " : "") + std::to_string(covered[k]);
    return text + CurrentText(OverlapEnd) + CurrentText(refusal == OverlapRefusal::Strip ? StripNotLaid : PickedNotLaid);
}

}  // namespace kiv
