/*
 * Describes the question of how edges or faces are to be deleted, as two dialogs built by one
 * function at their first use. The chosen item is a position in the list from Ways, and
 * DeletionWayLetter turns that position into a letter, so both orders must change together.
 */
#include "dialogs/edge_face_deletion_dialog.h"

namespace kiv {

namespace {

std::vector<Caption> Ways(bool faces) {
    std::vector<Caption> ways = {{"einzeln", "single"},
                                 {"die ein (offenes) Polygon schneiden", "crossed by an (open) polygon"},
                                 {"die innerhalb eines Fensters liegen", "inside a window"}};
    // Added last so that items 0 to 2 mean the same for edges and faces.
    if (faces) ways.push_back({"alle Flächen eines Objektes", "all facets of an object"});
    return ways;
}

DialogDescription MakeDeletion(bool faces) {
    DialogDescription d;
    d.windowName = "TFelf";
    d.caption = faces ? Caption{"FLÄCHEN entfernen", "Delete FACETS"} : Caption{"KANTEN entfernen", "Delete EDGE"};
    const Caption title =
        faces ? Caption{"entferne Fläche", "delete facets"} : Caption{"entferne Kanten", "delete edges"};
    d.choices = {{DeletionWayChoice, title, Ways(faces), 0}};
    return d;
}

}  // namespace

const DialogDescription& EdgeDeletionDialog() {
    static const DialogDescription dialog = MakeDeletion(false);
    return dialog;
}

const DialogDescription& FaceDeletionDialog() {
    static const DialogDescription dialog = MakeDeletion(true);
    return dialog;
}

// Item 3 gives 'O'; -1 and 4 give 0.
char DeletionWayLetter(int item) { return item >= 0 && item < 4 ? "ELFO"[item] : 0; }

}  // namespace kiv
