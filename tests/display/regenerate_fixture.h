#pragma once
// A model test with a recording window: what the driver asked the drawing area
// to do, and what it showed in the message window and the status line.

#include <array>
#include <string>
#include <vector>

#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "display/plot_mapping.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/headless_ui.h"
#include "protocol/protocol_append.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {

struct RecordingDisplay : DisplayServices {
    void highlightObject(Objektdaten*) override {}
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
    void clearDrawingImage() override { ++clears; }
    void drawDisplayList() override {
        ++lists;
        idleWhileDrawing = regenerate().DrawingIdle;
    }
    void drawDisplayListBorders() override { ++borders; }
    void drawHiddenLines() override { ++hiddenLines; }
    void drawCoordinateAxes() override { ++axes; }
    void drawTextObjects() override { ++texts; }
    void shadeScene() override {
        ++shadings;
        if (escapeInShading) {  // the shading stops on Esc and forgets the request
            model().LastKey = 27;
            regenerate().ShadingRequested = 0;
            regenerate().FaceColoursChanged = 0;
        }
    }
    void updateMenuState() override { ++menuUpdates; }
    void reloadProtocolEditor() override { ++editorReloads; }
    void hideGroupsDialog() override { ++groupsDialogHidden; }
    void setActiveGroupHint(const std::string& text) override { hint = text; }

    int clears = 0, lists = 0, borders = 0, hiddenLines = 0, axes = 0, texts = 0, shadings = 0;
    int menuUpdates = 0, editorReloads = 0, groupsDialogHidden = 0;
    int idleWhileDrawing = -1;
    bool escapeInShading = false;
    std::string hint;
};

// Esc stays pressed while set, however often the long runs reset it.
class EscapeUi : public HeadlessUi {
public:
    bool escapePressed() override { return escapeHeld || HeadlessUi::escapePressed(); }
    bool escapeHeld = false;
};

class RegenerateTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetDisplayBuildState();
        ResetRegenerateState();
        setUi(&ui);
        setDisplayServices(&display);
    }
    void TearDown() override {
        setDisplayServices(nullptr);
        setUi(nullptr);
        ModelTest::TearDown();
    }

    // As a dialog does: appends the lines and regenerates from the first of them.
    void AppendAndRegenerate(const std::vector<std::string>& lines) {
        Texte* first = AppendProtocolLines(lines);
        model().ReinterpretPending = 1;
        model().UndoSnapshotPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
    }

    // A parallel view drawn at 20 pixels a unit on an 800 × 600 device; in the
    // front view (x' = y, y' = z) the point (y, z) lies on pixel (20 y, 600 - 20 z),
    // and whole pixels are exact.
    static void ShowViewAt20PixelsPerUnit(int32_t viewTag = FrontViewTag) {
        ChooseParallelView(viewTag);
        RegenerateScene(nullptr);
        ViewState& v = view();
        v.ImageMinX = v.ImageMinY = 0;
        v.ScaleCorrection = 1;
        v.UnitFactor = 10;
        v.PrintScale = 0;
        ResetZoom();
        SetPlotWindow(800, 600, 0, 0, 0, 30, 40, 0);
    }

    static std::vector<std::string> ProtocolTexts() {
        std::vector<std::string> texts;
        const ModelState& m = model();
        if (m.ProtocolHead)
            for (Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) texts.push_back(line->line);
        return texts;
    }

    static std::vector<std::string> SnapshotTexts(const PRhistory* snapshot) {
        std::vector<std::string> texts;
        if (snapshot && snapshot->firstLine)
            for (Texte* line : Walk(snapshot->firstLine, snapshot->lastLine)) texts.push_back(line->line);
        return texts;
    }

    // The points of the objects, object by object in list order.
    static std::vector<std::array<Extended, 3>> ObjectPoints() {
        std::vector<std::array<Extended, 3>> points;
        const ModelState& m = model();
        if (!m.ObjectListHead) return points;
        for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
            if (!object->firstPoint) continue;
            for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
                points.push_back({p->position.x, p->position.y, p->position.z});
        }
        return points;
    }

    EscapeUi ui;
    RecordingDisplay display;
};

}  // namespace kiv::test
