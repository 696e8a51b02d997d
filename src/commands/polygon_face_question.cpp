/*
 * Asks message 250; any outcome other than ConfirmYes counts as no.
 */
#include "commands/polygon_face_question.h"

#include "core/message_catalogue.h"
#include "platform/message_window.h"

namespace kiv {

bool PolygonFaceWanted() { return ConfirmYesNo(MessageText(250)) == ConfirmYes; }

}  // namespace kiv
