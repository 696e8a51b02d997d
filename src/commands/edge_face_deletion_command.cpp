/*
 * Starts the deletion of edges or faces by turning the choices made into a two-letter code for
 * DeleteEdgesOrFaces.
 */
#include "commands/edge_face_deletion_command.h"

#include <string>

#include "commands/edge_face_deletion_picks.h"
#include "core/object_lists.h"
#include "display/axes.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int DrawnWaysNeedOneImage = 85;

}  // namespace

void CmdDeleteEdgesOrFaces(char kind, const DeletionWayQuestion& askWay) {
    const std::optional<char> way = askWay();
    if (!way) return;
    if ((*way == 'L' || *way == 'F') && IsMultiViewLayout()) {
        ShowNumberedMessageNear(DrawnWaysNeedOneImage, 0, 60);
        return;
    }
    // Braces make a string of the two characters, such as "FO" from 'F' and 'O'; parentheses would
    // read kind as a repeat count.
    DeleteEdgesOrFaces(std::string{kind, *way});
}

void DeleteAllFacesOfPickedObject() {
    ClearSelection();
    const Objektdaten* object = pick().PickedObject;
    if (object && object->firstFace)
        DeleteEdgesOrFaces("FO");
    else
        RegenerateScene(nullptr);
    ResetPickState();
}

}  // namespace kiv
