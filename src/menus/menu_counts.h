#pragma once
// What the enable rules of the main menu read from the model: the counts of
// each kind of object, the groups, the undo snapshots and a few facts of the
// machine. A plain record, so that the rules can be decided without a model.

namespace kiv {

struct MenuCounts {
    // Visible objects. "Unlocked" means a group number above 0.
    int nonPoints = 0;  // N: geometric objects of unlocked groups, no "PUNKT" header
    int points = 0;     // P: point objects
    int texts = 0;      // T: text objects
    int solids = 0;     // S: convex or closed solids of unlocked groups
    int faces = 0;      // F
    int edges = 0;      // E
    bool objectWithFace = false;   // some object of an unlocked group has a face
    bool objectWithFaces = false;  // ... at least two faces
    // Of the one object counted in N, when N = 1.
    bool singleIsSolid = false;
    int singleEdges = 0;

    int objects = 0;         // geometric objects, faded ones included
    int fadedObjects = 0;
    bool unbuiltFaded = false;  // faded objects a full run left unbuilt
    int fadedTexts = 0;
    int segments = 0;        // visible single segments
    int curves = 0;          // visible curves without segments
    int curvesAndSegments = 0;
    int meshGrids = 0;
    bool solidGrid = false;
    bool enoughCurvesOrSegments = false;
    bool twoPointObject = false;
    bool colouredFaces = false;
    bool visibleText = false;
    bool fadedText = false;

    int groups = 1;          // listed groups; 1 without objects
    int fadedGroups = 0;     // groups holding a faded object
    int fadedOrLockedGroups = 0;
    bool lockedGroup = false;

    int snapshotIndex = 0;
    int snapshotCount = 0;
    bool protocolEmpty = true;
    bool userSystemActive = false;

    bool printer = false;
    bool u3dConverter = false;  // the outside converter of the U3D export is there

    bool single() const { return nonPoints == 1; }
    int visibleObjects() const { return objects - fadedObjects; }
};

// The counts of the model as it stands; refreshes the text-object flags first.
// The machine facts are the caller's.
MenuCounts CountForMenus(bool printer, bool u3dConverter);

}  // namespace kiv
