#pragma once
// A model test for the main window: a configuration folder of its own, so that
// it neither reads nor writes the user's settings or those of a test running
// beside it, and a font that is installed, so that no warning waits for an
// answer at start. Questions are answered from the headless script.

#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

#include "core/preferences.h"
#include "platform/headless_ui.h"
#include "platform/message_window.h"
#include "support/model_fixture.h"

namespace kiv::test {

class WindowTest : public ModelTest {
protected:
    void SetUp() override {
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        ModelTest::SetUp();
        InitialiseMessageWindow();
        prefs().UserFontName = QFontInfo(QFont()).family().toStdString();
        setUi(&headless);
    }
    void TearDown() override {
        setUi(nullptr);
        ModelTest::TearDown();
        if (savedConfigHome.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }

    HeadlessUi headless;
    QTemporaryDir config;
    QByteArray savedConfigHome;
};

}  // namespace kiv::test
