// Repeating the last command: when it runs, and what a transformation is
// given to apply to.

#include "commands/command_id.h"
#include "commands/repeat_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/menu_command_fixture.h"

namespace kiv {
namespace {

class RepeatCommandTest : public test::MenuCommandTest {
protected:
    // The item run, and the selection it found; None when nothing ran.
    CommandId Repeat() {
        CommandId ran = CommandId::None;
        RepeatLastCommand([&](CommandId item) {
            ran = item;
            selectionSeen = Selection();
        });
        return ran;
    }
    std::vector<Objektdaten*> selectionSeen;
};

TEST_F(RepeatCommandTest, RunsTheRememberedItemOnlyWhenItHasObjectsToWorkOn) {
    struct Case {
        CommandId item;
        int segments;
        bool runs;
    };
    const std::vector<Case> cases = {
        {CommandId::None, 2, false},  // nothing remembered
        {CommandId::Cube, 0, false},  // no visible object
        {CommandId::Cube, 1, true},  // the cube dialog
        {CommandId::Union, 1, false},  // the Boolean operations need two objects
        {CommandId::CombineAllIntersections, 1, false},
        {CommandId::Difference, 2, true},
        {CommandId::MeasurePoint, 1, true},  // measuring
    };
    for (const Case& c : cases) {
        InitialiseAll();
        lastCommand().LastMenuItem = c.item;
        if (c.segments) DrawSegments(c.segments);
        EXPECT_EQ(Repeat(), c.runs ? c.item : CommandId::None) << c.item << " with " << c.segments;
    }
}

TEST_F(RepeatCommandTest, ATransformationIsGivenWhatTheTransformMenuWouldSelect) {
    DrawSegments(3);
    MadeByLastCommand({Object(0), Object(2)});
    lastCommand().LastMenuItem = CommandId::Rotate;
    EXPECT_EQ(Repeat(), CommandId::Rotate);
    EXPECT_EQ(selectionSeen, (std::vector<Objektdaten*>{Object(0), Object(2)}));

    // Other commands choose their objects themselves.
    ClearSelection();
    lastCommand().LastMenuItem = CommandId::DuplicateObjects;
    EXPECT_EQ(Repeat(), CommandId::DuplicateObjects);
    EXPECT_TRUE(selectionSeen.empty());
}

TEST_F(RepeatCommandTest, TheTenTransformationItemsAreKnownByTheirIds) {
    for (CommandId item : {CommandId::ScaleXYZ, CommandId::Translate, CommandId::Rotate, CommandId::HelicalMotion,
                           CommandId::ReflectInPlane, CommandId::MoveAndAlign, CommandId::Shear, CommandId::ScaleXY,
                           CommandId::ScaleAboutCentre, CommandId::MatrixTransform})
        EXPECT_TRUE(IsTransformationItem(item)) << item;
    for (CommandId item : {CommandId::TransformMenu, CommandId::Union, CommandId::Cube, CommandId::None})
        EXPECT_FALSE(IsTransformationItem(item)) << item;
}

}  // namespace
}  // namespace kiv
