/*
 * Writes the model's exportable objects as one STL file. ExportStl walks the object list; for each
 * object AppendObjectFacets triangulates the faces, turns them outwards where needed and appends
 * scaled facets to the model's facet list, from which the file's bytes are then made. A FacetRun
 * carries scale, failure count and event counter through all objects. Esc at any of these stages
 * passes back as false and ends the run before anything is written.
 */
#include "export/stl_export.h"

#include <vector>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "export/enlarged_object.h"
#include "export/export_progress.h"
#include "export/stl_facets.h"
#include "export/stl_file.h"
#include "export/stl_orientation.h"
#include "platform/message_window.h"
#include "platform/ui.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr TextPair ExportingText = {"Export as STL - file...(cancel with <esc>)",
                                    "Export als STL - Datei...(abbrechen mit <esc>)"};
constexpr TextPair NoFacetText = {"STL - export not successful", "STL - Export nicht erfolgreich"};
// Window events are let through every so many faces: often enough for Esc,
// seldom enough not to slow a large model down.
constexpr int FacesPerEventPass = 64;

bool Exported(const Objektdaten* object) {
    return object->visible == 1 && object->firstFace && object->faceCount > 0 && object->group >= 0 &&
           !object->textData;
}

bool EscapePressed() { return ui().escapePressed(); }

struct FacetRun {
    Extended scale = 1;
    int32_t failedFaces = 0;
    int32_t facesSinceEvents = 0;
    bool cancelled = false;
};

// The counter lives in the run and is shared by triangulation and orientation, so a model of many
// small objects still lets events through on every 64th call.
void LetEventsThrough(FacetRun& run) {
    if (++run.facesSinceEvents < FacesPerEventPass) return;
    run.facesSinceEvents = 0;
    ui().processEvents();
}

// The object's faces in triangles; false on Esc.
bool TriangulateFaces(Objektdaten* object, FacetRun& run, std::vector<StlFace>& faces) {
    const CancelCheck cancelled = EscapePressed;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        LetEventsThrough(run);
        if (EscapePressed()) return false;
        faces.push_back(TriangulatedStlFace(face, cancelled));
        // Triangulation can be cut short by Esc, which also leaves a face incomplete. Asking for
        // Esc first keeps such a face from being counted as failed. A face that did fail stays in
        // the list with whatever triangles it has.
        if (faces.back().triangles.empty() || !faces.back().complete) {
            if (EscapePressed()) return false;
            ++run.failedFaces;
        }
    }
    return true;
}

// A closed solid that is not convex has its faces turned outwards first.
bool OrientFaces(Objektdaten* object, FacetRun& run, std::vector<StlFace>& faces) {
    if (!object->modelled || object->convex) return true;
    return OrientStlFaces(object, faces, [&run] {
        LetEventsThrough(run);
        return EscapePressed();
    });
}

// The object's facets; false on Esc. The object is back at its size on return.
bool AppendObjectFacets(Objektdaten* object, FacetRun& run) {
    const EnlargedObject enlarged(object);
    std::vector<StlFace> faces;
    if (!TriangulateFaces(object, run, faces) || !OrientFaces(object, run, faces)) return false;
    // The triangles were taken from the enlarged object, so its factor is divided out again: a run
    // scale of 2 with a factor of 10 gives 0.2.
    const Extended scale = run.scale / enlarged.factor();
    for (const StlFace& face : faces) AppendStlFacets(face, scale);
    return true;
}

void ReportFailedFaces(int32_t count) {
    if (count <= 0) return;
    const std::string number = IntToText(count);
    ShowMessageNear(prefs().CurrentLanguage == 0 ? "not able to export " + number + " facets"
                                                 : number + " Facetten konnten nicht exportiert werden.",
                    0, 0);
}

}  // namespace

Extended StlModelScale() {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    const Extended largest = LargestOfThree(box.xMax - box.xMin, box.yMax - box.yMin, box.zMax - box.zMin);
    // Brings the longest side of the model to 100: a side of 250 gives 0.4. A model without extent
    // keeps scale 1 instead of dividing by zero.
    return largest > Epsilon ? 100 / largest : 1;
}

StlExportResult ExportStl(const std::string& fileName, std::string* cause) {
    ModelState& m = model();
    ExportProgress progress(CurrentText(ExportingText), m.ObjectCount);
    FacetRun run;
    run.scale = StlModelScale();
    // Facets are appended to this list, so leftovers would end up in the new file.
    FreeList(m.StlFacetsHead, m.StlFacetsTail);
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        // The progress step comes first and so counts skipped objects too, matching the total of
        // ObjectCount.
        if (progress.stepStopped() || (Exported(object) && !AppendObjectFacets(object, run))) {
            run.cancelled = true;
            break;
        }
    }
    StlExportResult result = StlExportResult::Cancelled;
    if (!run.cancelled) {
        if (!m.StlFacetsHead) ShowMessageNear(CurrentText(NoFacetText), 0, 0);
        ReportFailedFaces(run.failedFaces);
        result = WriteFileSafely(fileName, StlFileBytes(), cause) ? StlExportResult::Written
                                                                  : StlExportResult::WriteFailed;
    }
    // Reached after success, failure and cancelling alike, so the facets do not outlive the
    // export.
    FreeList(m.StlFacetsHead, m.StlFacetsTail);
    SetStatusText(ModelStatusText());
    return result;
}

}  // namespace kiv
