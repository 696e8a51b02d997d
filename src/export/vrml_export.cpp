/*
 * Builds the text of a VRML 2.0 file from the visible objects that are not text, and saves it.
 * ExportVrml has VrmlFileText build the whole text in memory first and only then lets SaveVrmlFile
 * write, so a stop or failure while building leaves an existing file alone. After the header, each
 * object gets a Transform with its shapes; its interpolators and routes are gathered in one
 * VrmlAnimationRun, and WriteAnimationTail appends them after the last object. With motion, the
 * model has to be rebuilt at the variable's start before its bounds are taken or its objects
 * walked.
 */
#include "export/vrml_export.h"

#include <exception>
#include <filesystem>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/regenerate.h"
#include "export/enlarged_object.h"
#include "export/export_progress.h"
#include "export/vrml_animation.h"
#include "export/vrml_shapes.h"
#include "export/vrml_text.h"
#include "platform/message_window.h"
#include "platform/wait_cursor.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"
#include "protocol/text_file_save.h"
#include "protocol/variable_definitions.h"

namespace kiv {
namespace {

constexpr TextPair ExportingText = {"Export as VRML - file... ", "Export als VRML - Datei..."};
// The needed size goes between the two texts.
constexpr TextPair NoSpaceText = {"Not able save the VRML file.\nNot enough memory?\n",
                                  "VRML-Datei kann nicht gespeichert werden.\nZu wenig Speicherplatz?\n"
                                  "Benötigt werden "};
constexpr TextPair BytesRequiredText = {" bytes are required.", " Bytes."};
constexpr TextPair DataProblemText = {"Data problem or not enough memory.",
                                      "Datenfehler oder zu wenig Arbeitsspeicher."};
constexpr TextPair NoObjectText = {"No visible object to export.\nThe VRML file was not written.",
                                   "Kein sichtbares Objekt zum Exportieren.\nDie VRML-Datei wurde nicht geschrieben."};

// A line of the motion could not be evaluated: its message instead of a written file.
struct AnimationFailure : std::exception {};
// Like AnimationFailure it derives from std::exception, so ExportVrml has to catch both before its
// general handler, which would report a data problem instead.
struct StoppedByEsc : std::exception {};

// The model is written with the range variable at its start, where the
// interpolators begin; it is rebuilt at its normal values afterwards, also
// after a failure.
class ModelAtAnimationStart {
public:
    explicit ModelAtAnimationStart(bool active) : active_(active) {
        if (active_) Rebuild(1);
    }
    ~ModelAtAnimationStart() {
        if (!active_) return;
        // While an exception unwinds, this runs before ExportVrml's handler reads ErrorText. The
        // rebuild may change that text, so the message is kept across it.
        const std::string error = model().ErrorText;
        Rebuild(0);
        model().ErrorText = error;
    }
    // A copy would rebuild the model a second time when it is destroyed.
    ModelAtAnimationStart(const ModelAtAnimationStart&) = delete;
    ModelAtAnimationStart& operator=(const ModelAtAnimationStart&) = delete;

private:
    static void Rebuild(uint8_t running) {
        // Set before the definitions are parsed, and these before the scene is regenerated, so
        // that the objects are built from the range variable's value for this state.
        model().AnimationRunning = running;
        ParseVariableDefinitions();
        ClearModel();
        RegenerateScene(model().ProtocolHead);
    }
    bool active_;
};

// The values are matched by position: seconds, repeat, individualTimers, returnToStart,
// allowStopStart. Four of them are bools, so a changed order would still compile.
VrmlAnimationOptions AnimationOptionsOf(const VrmlOptions& o) {
    return {o.animationSeconds, o.repeatAnimation, o.individualTimers, o.returnToStart, o.allowStopStart};
}

// Filled object by object and written at the end. byTurns stays 0 unless the objects share one
// timer and move by turns, so it also tells WriteAnimationTail whether to shift keys.
struct VrmlAnimationRun {
    VrmlAnimationLines lines;
    int32_t byTurns = 0;  // objects that move one after another
};

// Shared by the check before the export and the loop that writes, so both go by the same rule;
// objects with a negative group are left out.
bool IsExported(const Objektdaten* object) { return object->visible && !object->textData && object->group >= 0; }

bool HasExportedObject() {
    for (const Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail))
        if (IsExported(object)) return true;
    return false;
}

// With world scaling the model's box is centred and its largest side made 10 long.
VrmlWorld WorldOf(const VrmlOptions& options, const BoundingBox& box, Extended& largest) {
    VrmlWorld world;
    largest = 0;
    if (box.xMin > box.xMax) return world;  // nothing visible
    // Set even when the world is not scaled, because the header places the viewpoint by it.
    largest = LargestOfThree(box.xMax - box.xMin, box.yMax - box.yMin, box.zMax - box.zMin);
    if (!options.centreAndScaleWorld) return world;
    // A box of 20 x 10 x 5 from the origin gives centre (10, 5, 2.5) and scale 0.5; its far corner
    // (20, 10, 5) is then written as 5, 2.5, 1.25.
    world.centre = {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, (box.zMin + box.zMax) / 2};
    // A model shrunk to a point keeps the default scale instead of dividing by almost nothing.
    if (largest > Epsilon) world.scale = 10 / largest;
    return world;
}

void WriteHeader(const VrmlOptions& options, const VrmlWorld& world, Extended largest, VrmlText& text) {
    text.AddLine("#VRML V2.0 utf8");
    text.AddLine("WorldInfo {");
    text.AddLine("  info [ \"" + CurrentText({prefs().CreatorText[0], prefs().CreatorText[1]}) + "\" ] }");
    text.AddLine("NavigationInfo { type [\"EXAMINE\", \"ANY\"]}");
    text.AddLine("Viewpoint {");
    // Twice the largest side away, in file units: with world scaling that is 20, for example 20 *
    // 2 * 0.5.
    text.AddLine("  position  0  0 " + FormatNumber(5, largest * 2 * world.scale) + " }");
    text.AddLine("Transform {");
    text.AddLine("  children Background {");
    // A negative colour means none was chosen, and the background colour of the preferences is
    // used.
    const int32_t sky = options.skyColour >= 0 ? options.skyColour : prefs().BackgroundColour;
    text.AddLine("    skyColor " + VrmlColourText(2, sky));
    text.AddLine("  }");
    text.AddLine("}");
    text.AddLine(" ");
}

// Moves first, then scales. Nothing is put between the three numbers here, so their spacing
// depends on what FormatNumber returns.
std::string PointInFile(const VrmlWorld& world, Extended x, Extended y, Extended z) {
    return FormatNumber(5, world.scale * (x - world.centre.x)) + FormatNumber(5, world.scale * (y - world.centre.y)) +
           FormatNumber(5, world.scale * (z - world.centre.z));
}

// Turns and scalings are about the origin, or the axis point or centre of the line.
void WriteCenter(AnimatedKind kind, const std::vector<Extended>& p, const VrmlWorld& world, VrmlText& text) {
    // The model's origin has to be written out, since VRML's default center is the file's origin.
    // With centre (10, 5, 2.5) and scale 0.5 it lies at -5, -2.5, -1.25.
    if (kind == AnimatedKind::D || kind == AnimatedKind::S) text.AddLine("    center " + PointInFile(world, 0, 0, 0));
    // The point is in the second to fourth parameters; with fewer than four no center is written.
    if ((kind == AnimatedKind::DG || kind == AnimatedKind::Z) && p.size() >= 4)
        text.AddLine("    center " + PointInFile(world, p[1], p[2], p[3]));
}

// The last line's Transform outermost, so that the first line's motion acts first.
void OpenNestedTransforms(const AnimatedObject& animation, const VrmlWorld& world, VrmlText& text) {
    // For a scaling line followed by a turning line, the turn's Transform is opened first and the
    // scaling's inside it, so a point is scaled and then turned. Each is left open for WriteObject
    // to close.
    for (auto t = animation.nested.rbegin(); t != animation.nested.rend(); ++t) {
        text.AddLine(" DEF " + t->name + " Transform {");
        WriteCenter(t->kind, t->startParameters, world, text);
        text.AddLine(" children [");
    }
}

AnimatedObject Animate(const Objektdaten* object, int32_t n, const VrmlOptions& options, const VrmlWorld& world,
                       VrmlAnimationRun* run) {
    AnimatedObject animation;
    if (!run) return animation;
    // The name must equal the DEF name WriteObject gives the object's Transform, as routes address
    // nodes by name. On failure the message is already in ErrorText, so the exception carries
    // none.
    if (!WriteVrmlAnimation(object, "Objekt_" + IntToText(n), world.scale, AnimationOptionsOf(options), run->lines,
                            animation))
        throw AnimationFailure();
    // The keys cannot be shifted yet: the width of a slot depends on how many objects move in all,
    // which is known only after the last one.
    if (animation.animated && options.animateByTurns && !options.individualTimers) ++run->byTurns;
    return animation;
}

void WriteObject(Objektdaten* object, int32_t n, const VrmlOptions& options, VrmlWorld world, VrmlText& text,
                 int32_t& failures, VrmlAnimationRun* run) {
    // Put back exactly when the object is written, also after a failure.
    const EnlargedObject enlarged(object);
    // world is a copy, so this factor and the transparency set below hold for this object only.
    world.upscale = enlarged.factor();
    std::string name, colour, group;
    int width = 1;
    ParseObjectLineWithGroup(object->firstLine ? object->firstLine->line : std::string(), name, colour, group, width);
    text.AddLine("# " + FileNamePart(name) + " " + colour);
    text.AddLine("DEF Objekt_" + IntToText(n) + " Transform {");
    // Adds to the run's lines, not to text, so it can be called inside the open Transform; its
    // result decides the center that has to come before the children.
    const AnimatedObject animation = Animate(object, n, options, world, run);
    // Nested Transforms carry their own centers, so the object's gets none.
    if (animation.animated && animation.nested.empty())
        WriteCenter(animation.kind, animation.startParameters, world, text);
    text.AddLine(" children [");
    if (animation.animated) {
        // A TouchSensor reacts to the geometry of its own group, so it stands among the same
        // children as the shapes.
        text.AddLine(" DEF Objekt_" + IntToText(n) + "_ts TouchSensor { enabled TRUE }");
        if (options.transparentAnimated) world.animatedTransparency = options.animatedTransparency;
    }
    OpenNestedTransforms(animation, world, text);
    if (object->faceCount > 0 && object->firstFace) {
        WriteVrmlFaceShape(object, options, world, text, failures);
        if (!object->modelled && !object->convex && HasFreeEdge(object)) WriteVrmlFreeEdgeShape(object, world, text);
    } else {
        WriteVrmlEdgeShape(object, world, text);
    }
    // One pair of brackets for each nested Transform; the object's own is closed after them.
    for (size_t i = 0; i < animation.nested.size(); ++i) text.AddLine("]}");
    text.AddLine("]}");
}

void WriteAnimationTail(const VrmlOptions& options, VrmlAnimationRun& run, VrmlText& text) {
    if (run.lines.VrmlInterpolatorLines.empty()) return;
    if (!options.individualTimers) {
        text.AddLine(" ");
        text.AddLine("  DEF timer TimeSensor {");
        text.AddLine("    cycleInterval " + IntToText(options.animationSeconds > 0 ? options.animationSeconds : 4));
        // A # starts a comment in VRML, so without repetition the line has no effect and loop
        // keeps its default, FALSE.
        text.AddLine(options.repeatAnimation ? "    loop TRUE" : "    #loop TRUE");
        text.AddLine("  }");
    }
    text.AddLine(" ");
    std::vector<std::string> node;
    int32_t slot = 0, last = 0;
    // A node's keys can be shifted only when all its lines are together, so this runs when the
    // next DEF begins and once more after the loop for the last node.
    auto flush = [&] {
        if (run.byTurns > 0 && slot > 0) ShiftKeyLines(node, slot, run.byTurns);
        for (const std::string& line : node) text.AddLine(line);
        node.clear();
    };
    for (const std::string& line : run.lines.VrmlInterpolatorLines) {
        if (line.find("DEF") != std::string::npos) {
            flush();
            const int32_t number = ObjectNumberOfDefLine(line);
            // Objects were written in rising number, so a higher one starts the next slot, while
            // further nodes of the same object stay in theirs. Nodes of Objekt_2, Objekt_2 and
            // Objekt_5 with byTurns 2 get slots 1, 1 and 2, so the last moves in the second half
            // of the cycle.
            if (run.byTurns > 0 && number > last) {
                last = number;
                ++slot;
                text.AddLine(" ");
            }
        }
        node.push_back(line);
    }
    flush();
    for (const std::string& line : run.lines.VrmlRouteLines) {
        if (line.find("DEF") != std::string::npos) text.AddLine(" ");
        text.AddLine(line);
    }
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

bool FailSaving(const std::string& message) {
    SetWaitCursor(ArrowCursor);
    // message may refer to ErrorText itself, as after an AnimationFailure; assigning a std::string
    // to itself leaves it unchanged.
    model().ErrorText = message;
    ShowMessageNear(message, 0, 100);
    return false;
}

bool SaveVrmlFile(const std::string& fileName, const std::string& bytes) {
    const int64_t needed = static_cast<int64_t>(bytes.size());
    const int64_t free = FreeDiskSpace(fileName);
    std::error_code error;
    // With the error code a file that does not exist yet raises no exception and simply counts as
    // 0 reusable bytes.
    const auto existing = std::filesystem::file_size(fileName, error);
    const int64_t reusable = error ? 0 : static_cast<int64_t>(existing);
    // A negative free size skips the test. For 10000 bytes needed and 6000 free, an old file of
    // 5000 lets the save go on (10500 < 11000), one of 4000 does not (10500 >= 10000).
    if (free >= 0 && needed + 500 >= free + reusable)
        return FailSaving(CurrentText(NoSpaceText) + IntToText(static_cast<int32_t>(needed)) +
                          CurrentText(BytesRequiredText));
    std::string cause;
    if (!WriteFileSafely(fileName, bytes, &cause))
        return FailSaving(fileName + "\n" + cause + ".\n" + CurrentText(DataProblemText));
    model().ErrorText.clear();
    return true;
}

void ReportFailedFaces(int32_t failures) {
    if (failures > 0) ShowMessageNear(IntToText(failures) + MessageText(87) + "\n" + MessageText(248), 0, 100);
}

}  // namespace

std::string VrmlFileText(const VrmlOptions& options, int32_t& failures) {
    failures = 0;
    // Declared before everything that reads the model, so bounds, object count and list are those
    // of the start position, and the normal values return after all else here is gone.
    const ModelAtAnimationStart atStart(options.exportAnimations);
    if (options.exportAnimations && !model().ErrorText.empty()) throw AnimationFailure();
    VrmlAnimationRun run;
    VrmlAnimationRun* animation = options.exportAnimations ? &run : nullptr;
    VrmlText text;
    BoundingBox box;
    Extended diagonal = 0, largest = 0;
    GetModelBounds(box, diagonal);
    const VrmlWorld world = WorldOf(options, box, largest);
    WriteHeader(options, world, largest, text);
    int32_t n = 0;
    ExportProgress progress(CurrentText(ExportingText), model().ObjectCount);
    for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
        // Steps for skipped objects too, because the total given to progress is the count of all
        // objects.
        if (progress.stepStopped()) throw StoppedByEsc();
        // Only exported objects are counted, so the numbers in the file run from 1 without gaps.
        if (IsExported(object)) WriteObject(object, ++n, options, world, text, failures, animation);
    }
    if (animation) WriteAnimationTail(options, run, text);
    return JoinLines(text.VrmlLines);
}

bool ExportVrml(bool interactive, const VrmlOptions& chosen, const std::string& fileName) {
    VrmlOptions options = chosen;
    if (!interactive) options.exportAnimations = false;  // the U3D converter takes no motion
    if (!HasExportedObject()) return FailSaving(CurrentText(NoObjectText));
    SetStatusText(CurrentText(ExportingText));
    SetWaitCursor(HourglassCursor);
    if (interactive) OrientFacesOutward(nullptr);
    // VrmlFileText takes a text found here after the rebuild as a failed motion, so an older
    // message has to go first.
    model().ErrorText.clear();
    int32_t failures = 0;
    std::string bytes;
    try {
        bytes = VrmlFileText(options, failures);
    } catch (const AnimationFailure&) {
        return FailSaving(model().ErrorText);
    } catch (const StoppedByEsc&) {  // nothing written, the old file kept, no message
        SetStatusText(ModelStatusText());
        SetWaitCursor(ArrowCursor);
        return false;
    } catch (const std::exception&) {
        const bool saved = FailSaving(CurrentText(DataProblemText));
        // failures is filled by reference while the objects are written, so faces counted before
        // the exception are still reported.
        ReportFailedFaces(failures);
        return saved;
    }
    if (interactive) SetStatusText(ModelStatusText());
    const bool saved = SaveVrmlFile(fileName, bytes);
    SetWaitCursor(ArrowCursor);
    ReportFailedFaces(failures);
    return saved;
}

}  // namespace kiv
