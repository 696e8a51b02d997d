#pragma once
// A shown main window with every window it keeps already made, and the
// language switched through its menu: where the walks over all windows start.

#include <memory>

#include "app/main_window.h"
#include "app/qt_test_environment.h"
#include "app/window_kinds.h"
#include "app/window_test_fixture.h"
#include "commands/command_id.h"

namespace kiv::test {

class EveryWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->resize(900, 700);
        window->show();
        ProcessEventsFor(20);
        for (const WindowKind& kind : WindowKinds())
            if (kind.make && (kind.applyLanguage || kind.staysGerman)) kind.make(window.get());
    }
    void TearDown() override {
        window.reset();
        WindowTest::TearDown();
    }
    // 0 English, 1 German.
    void switchTo(int32_t language) {
        window->menuItem(language == 0 ? CommandId::English : CommandId::German)->trigger();
        ProcessEventsFor(10);
    }
    std::unique_ptr<MainWindow> window;
};

}  // namespace kiv::test
