#pragma once
// A small scene built from protocol lines and shown in the front view
// (x' = y, y' = z) at 20 pixels a unit, picked by scripted clicks and keys;
// the display records the marks and highlights the pickers ask for.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "display/plot_mapping.h"
#include "display/regenerate_fixture.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "platform/pick_state.h"

namespace kiv::test {

struct PickRecorder : RecordingDisplay {
    void highlightObject(Objektdaten* object) override { highlighted.push_back(object); }
    void markSpacePoint(const Vector3& point) override { marked.push_back(point); }
    void drawEdgeInAllViews(const Vector3& a, const Vector3& b, uint8_t, bool) override {
        segments.push_back({a, b});
    }
    std::vector<Objektdaten*> highlighted;
    std::vector<Vector3> marked;
    std::vector<std::pair<Vector3, Vector3>> segments;
};

// What a segment picker returned; the start values show what it left alone.
struct SegmentPick {
    PointNode *point1 = nullptr, *point2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 9;
    uint16_t key = 99;
};

class PickSceneTest : public RegenerateTest {
protected:
    void SetUp() override {
        RegenerateTest::SetUp();
        InitialisePickState();
        setDisplayServices(&recorder);
    }

    void Build(const std::vector<std::string>& lines, int32_t viewTag = FrontViewTag) {
        AppendAndRegenerate(lines);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        ShowViewAt20PixelsPerUnit(viewTag);
        view().HiddenLineMode = WireFrameMode;
    }

    static Objektdaten* ObjectNumber(int n) { return At(n, model().ObjectListHead, model().ObjectListTail); }

    // A fresh start for each case of a table after the first.
    void Restart(bool first) {
        if (first) return;
        TearDown();
        ui.clear();
        SetUp();
    }

    // A click on the pixel of the space point, moved by dx pixels to the right.
    void ClickAt(const Vector3& point, int32_t button = LeftButton, int32_t dx = 0) {
        int32_t x = 0, y = 0;
        ASSERT_TRUE(SpacePointToPixel(point, x, y));
        ui.queueClick(x + dx, y, button);
    }

    // Clicks on three distinct corners of the face, which pick that face.
    void ClickFaceCorners(const FaceNode* face) {
        std::vector<Vector3> corners;
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            for (const PointNode* end : {use->edge->startPoint, use->edge->endPoint})
                if (std::none_of(corners.begin(), corners.end(),
                                 [&](const Vector3& c) { return PointDistance(c, end->position) < 1e-9L; }))
                    corners.push_back(end->position);
        ASSERT_GE(corners.size(), 3u);
        for (size_t i = 0; i < 3; ++i) ClickAt(corners[i]);
    }

    // The numbers of the pick messages shown, in order.
    std::vector<int> MessagesShown() const {
        std::vector<int> numbers;
        for (const MessageRequest& request : ui.messages())
            for (const int n : {77, 78, 82, 105})
                if (request.text == MessageText(n)) numbers.push_back(n);
        return numbers;
    }

    PickRecorder recorder;
};

inline bool Near(const Vector3& p, const Vector3& q) { return PointDistance(p, q) < 1e-9L; }

}  // namespace kiv::test
