// The running program's display services keep the main window's menu in step
// with the model: an item opens when its rule holds and it has a command.

#include "app/window_display_services.h"

#include <gtest/gtest.h>

#include <QAction>

#include "app/qt_test_environment.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "protocol/protocol_append.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class WindowMenuStateTest : public test::WindowTest {};

TEST_F(WindowMenuStateTest, ItemsFollowTheModelAndTheCommandsThatExist) {
    MainWindow window;
    WindowDisplayServices services(window);
    setDisplayServices(&services);
    window.show();
    test::ProcessEventsFor(20);  // the first activation sets the menu
    auto enabled = [&](CommandId id) { return window.menuItem(id)->isEnabled(); };
    EXPECT_FALSE(enabled(CommandId::SaveProject));  // nothing to save yet
    EXPECT_TRUE(enabled(CommandId::FunctionValues));  // its rule holds in an empty model, and it has a command
    EXPECT_TRUE(enabled(CommandId::German));  // no rule: it has a command

    Texte* first = test::AppendProtocolLines({"EW rot,1,Projekt"});
    model().ReinterpretPending = 1;
    protocolComposition().NewObjectFirstLine = first;
    RegenerateScene(first);
    EXPECT_TRUE(enabled(CommandId::SaveProject));
    EXPECT_TRUE(enabled(CommandId::SaveProjectAs));
    setDisplayServices(nullptr);
}

}  // namespace
}  // namespace kiv
