/*
 * Brings an object into one sorted chain in up to two attempts. The first normalises the object
 * under its present or a fresh file name; if that fails, the user picks two vertices, the branches
 * beyond them are pruned, and the shortened shape is written to a new file and normalised again.
 * New file names are composed in the protocol's shared current line. Once pruning has begun, a
 * failure discards the whole model and rebuilds it from the protocol, so pointers into the old
 * model must not be kept.
 */
#include "commands/curve_sorting.h"

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "kernel/dangling_branches.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "protocol/definition_replacement.h"
#include "protocol/object_store.h"
#include "protocol/object_text_writer.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_file_format.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr TextPair NotAllowedText = {"Selected object not allowed", "gewähltes Objekt ungültig"};
constexpr TextPair BeginPointPrompt = {"select start point", "wähle Anfangspunkt"};
constexpr TextPair EndPointPrompt = {"select endpoint", "wähle Endpunkt"};

std::string ObjectFileName(const Objektdaten* object) {
    return object->firstLine ? HeaderNamePart(object->firstLine->line) + ".dat" : std::string();
}

// The object's present shape under a new temporary name.
std::string WriteUnderTempName(Objektdaten* object) {
    std::string& line = protocolComposition().CurrentLine;
    line = TempObjectName(NewTempNumber()) + ".DAT";
    // CurrentLine is shared, so the name is copied before the calls below, which may compose other
    // lines in it.
    const std::string name = line;
    ReplaceDefinitionByFileReference(object, object->colourName);
    WriteObjectFile(name, object);
    RememberTempObjectFile(UpperCase(name));
    return name;
}

// A vertex of the object, or nil after Esc.
PointNode* PickObjectVertex(const TextPair& prompt, const Objektdaten* object, const PointNode* other) {
    for (;;) {
        PointNode* vertex = nullptr;
        Objektdaten* hit = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickPoint(CurrentText(prompt), vertex, ok, hit, key);
        if (key == PickEscKey) return nullptr;
        // Clicks that miss, hit another object's vertex or repeat the first pick are ignored
        // without a message and the prompt comes again; other is nil for the first pick.
        if (ok && vertex && vertex != other && IndexOf(vertex, object->firstPoint, object->lastPoint) > 0)
            return vertex;
    }
}

// The protocol, not the damaged record, is the truth.
void RebuildModel() {
    ModelState& m = model();
    displayServices().clearDrawingImage();
    ClearModel();
    if (m.ProtocolHead) RegenerateScene(m.ProtocolHead);
}

void ReportIsolatedPoint(const Vector3& p) {
    const std::string head = prefs().CurrentLanguage == 1 ? "Isolierter Punkt, gelöscht:" : "Isolated point, deleted:";
    ShowMessageNear(head + "\n" + FormatNumberDefault(p.x) + ", " + FormatNumberDefault(p.y) + ", " +
                        FormatNumberDefault(p.z),
                    0, 0);
}

bool Fail(Objektdaten*& object) {
    ShowNumberedMessageNear(243, 0, 0);
    RebuildModel();
    object = nullptr;
    return false;
}

}  // namespace

std::string FreezeUnderTempName(Objektdaten* object) {
    // With one definition line, or none at all, the two pointers are equal and no new file is
    // written.
    if (object->firstLine == object->lastLine) return ObjectFileName(object);
    return WriteUnderTempName(object);
}

bool SortAndCleanPolygonObject(Objektdaten*& object) {
    if (!object) return false;
    if (object->faceCount >= 2) {
        ShowMessageNear(CurrentText(NotAllowedText), 0, 0);
        return false;
    }
    if (NormalizePolygonShown(object, FreezeUnderTempName(object))) return true;
    ShowNumberedMessageNear(152, 0, 100);
    BeginPickMode();
    PointNode* begin = PickObjectVertex(BeginPointPrompt, object, nullptr);
    PointNode* end = begin ? PickObjectVertex(EndPointPrompt, object, begin) : nullptr;
    EndPickMode();
    // Nothing has been pruned yet, so Esc needs no rebuild and object stays set.
    if (!end) return false;
    const PrunedBranches pruned = PruneDanglingPoints(object, begin, end);
    for (const Vector3& p : pruned.isolatedPoints) ReportIsolatedPoint(p);
    if (!pruned.pruned) return Fail(object);
    ProjectObject(object);
    // Unlike the first attempt, this writes a new file even for a single definition line, because
    // the file named there still holds the unpruned shape.
    if (!NormalizePolygonShown(object, WriteUnderTempName(object))) return Fail(object);
    return true;
}

}  // namespace kiv
