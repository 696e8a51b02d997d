#pragma once
// A command test: the start-up state, a scripted window and a drawing area that
// records what it was asked to draw.

#include <clocale>
#include <string>
#include <vector>

#include "commands/command_framework.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/headless_ui.h"
#include "platform/pick_state.h"
#include "protocol/protocol_append.h"
#include "support/model_fixture.h"

namespace kiv::test {

struct DrawingRecorder : DisplayServices {
    void highlightObject(Objektdaten*) override {}
    void drawMarkedSegments() override {}
    void drawPointMarkers(ListEnds<PointNode>) override {}
    // Keeps the line count of the latest overlay only, so an overlay set empty gives 0 and differs
    // from none set.
    void setOverlay(const PickOverlay& overlay) override { overlayLines = static_cast<int>(overlay.lines.size()); }
    void clearDrawingImage() override { ++clears; }
    void drawDisplayList() override { ++lists; }
    void drawCoordinateAxes() override { ++axes; }
    void drawTextObjects() override { ++texts; }

    int overlayLines = -1;  // -1: never set
    int clears = 0, lists = 0, axes = 0, texts = 0;
};

class CommandTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        commandState() = CommandState{};
        setUi(&ui);
        setDisplayServices(&drawing);
    }
    void TearDown() override {
        // The locale belongs to the whole process and would carry over into the next test.
        std::setlocale(LC_ALL, "C");
        // Both pointers lead to members of this fixture and must be cleared before it is
        // destroyed.
        setDisplayServices(nullptr);
        setUi(nullptr);
        ModelTest::TearDown();
    }

    static std::vector<std::string> ProtocolTexts() {
        std::vector<std::string> texts;
        const ModelState& m = model();
        if (m.ProtocolHead)
            for (const Texte* line : Walk(m.ProtocolHead, m.ProtocolTail)) texts.push_back(line->line);
        return texts;
    }

    // A highlighted segment and a marked pick point, as a pick leaves them.
    static void MarkPickedSegment() {
        ModelState& m = model();
        // Two points make up the one segment, its start and its end.
        Append(NewNode<PointNode>(), m.MarkedSegmentsHead, m.MarkedSegmentsTail);
        Append(NewNode<PointNode>(), m.MarkedSegmentsHead, m.MarkedSegmentsTail);
        Append(NewNode<PointNode>(), m.MarkedPointsHead, m.MarkedPointsTail);
    }
    static bool MarksFreed() {
        const ModelState& m = model();
        // Tails are checked too, as a tail left behind by a cleared head would still point at a
        // node.
        return !m.MarkedSegmentsHead && !m.MarkedSegmentsTail && !m.MarkedPointsHead && !m.MarkedPointsTail;
    }

    HeadlessUi ui;
    DrawingRecorder drawing;
};

}  // namespace kiv::test
