/*
 * Gathers what the menu rules need into one plain record, so that the rules never touch the model
 * themselves. Text-object flags are refreshed before anything is read, and a few fields are filled
 * early because later steps depend on them. The result is a snapshot: after a change to the model
 * it must be taken again.
 */
#include "menus/menu_counts.h"

#include "core/groups.h"
#include "core/model_counts.h"
#include "core/model_state.h"
#include "core/text_object_flags.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// Reads c.objects, so it must be called after that field is set.
void CountGroups(MenuCounts& c) {
    if (c.objects == 0) return;  // the record's defaults: one group, none faded
    c.groups = static_cast<int>(groups().names.size());
    c.fadedGroups = CountGroupsWithHiddenObjects(0);
    c.fadedOrLockedGroups = CountGroupsWithHiddenObjects(1);
    c.lockedGroup = AnyGroupLocked();
}

}  // namespace

MenuCounts CountForMenus(bool printer, bool u3dConverter) {
    ModelState& m = model();
    UpdateTextObjectFlags();
    MenuCounts c;
    c.nonPoints = CountNonPointObjects();
    c.points = CountPointObjects();
    c.texts = CountTextObjects();
    c.solids = CountSolidObjects();
    c.faces = TotalFaceCount();
    c.edges = TotalEdgeCount();
    c.objectWithFace = AnyObjectWithFaces(1);
    c.objectWithFaces = AnyObjectWithFaces(2);
    // single() looks at nonPoints, which is already filled above. With no single object the two
    // fields keep false and 0.
    if (c.single())
        if (const Objektdaten* only = FirstVisibleGeometricObject()) {
            c.singleIsSolid = only->convex != 0 || only->modelled != 0;
            c.singleEdges = only->edgeCount;
        }
    c.objects = m.ObjectCount;
    c.fadedObjects = m.HiddenObjectCount;
    // Faded objects in the protocol beyond those the model holds were not built: 5 in the protocol
    // against 3 hidden objects and 1 hidden text gives true.
    c.unbuiltFaded = CountFadedProtocolObjects() > m.HiddenObjectCount + m.HiddenTextObjectCount;
    c.fadedTexts = m.HiddenTextObjectCount;
    c.segments = CountSegmentObjects();
    c.curves = CountCurveObjects(false);
    c.curvesAndSegments = CountCurveObjects(true);
    c.meshGrids = CountMeshGridObjects();
    c.solidGrid = AnySolidGridObject();
    c.enoughCurvesOrSegments = EnoughCurvesOrSegments();
    c.twoPointObject = AnyActiveTwoPointObject({m.ObjectListHead, m.ObjectListTail});
    c.colouredFaces = HasColouredFaces();
    // This flag and the next are the ones UpdateTextObjectFlags must have refreshed.
    c.visibleText = m.VisibleTextObjectExists != 0;
    c.fadedText = m.FadedTextObjectExists != 0;
    CountGroups(c);
    c.snapshotIndex = m.CurrentSnapshotIndex;
    c.snapshotCount = m.SnapshotCount;
    c.protocolEmpty = m.ProtocolHead == nullptr;
    c.userSystemActive = m.ActiveUserSystem != nullptr;
    c.printer = printer;
    c.u3dConverter = u3dConverter;
    return c;
}

}  // namespace kiv
