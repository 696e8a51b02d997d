#pragma once
// The application object of a Qt test program, made once before the first test
// and destroyed after the last, on the offscreen platform unless told otherwise.
// The program writes nothing in the user's home: ctest and test.sh give it a home
// below the temporary folder, and a program started by hand makes its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

namespace kiv::test {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!IsBelowTemporaryFolder(QDir::homePath())) UsePrivateHome();
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        app_.reset();
        home_.reset();
    }

    static bool IsBelowTemporaryFolder(const QString& folder) {
        return QDir(folder).canonicalPath().startsWith(QDir(QDir::tempPath()).canonicalPath() + QLatin1Char('/'));
    }

private:
    void UsePrivateHome() {
        home_ = std::make_unique<QTemporaryDir>();
        const QByteArray home = home_->path().toLocal8Bit();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_STATE_HOME", home + "/.local/state");
    }

    std::unique_ptr<QTemporaryDir> home_;
    int argc_ = 1;
    char name_[8] = "kivtest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Runs the event loop for the given time.
inline void ProcessEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds, asked every few milliseconds; false
// when it still does not after minutes, which only a hang takes.
inline bool ProcessEventsUntil(const std::function<bool()>& done) {
    constexpr int StepMilliseconds = 5, LimitMilliseconds = 5 * 60 * 1000;
    for (int waited = 0; !done(); waited += StepMilliseconds) {
        if (waited >= LimitMilliseconds) return false;
        ProcessEventsFor(StepMilliseconds);
    }
    return true;
}

}  // namespace kiv::test

// Each Qt test program registers the environment once.
inline ::testing::Environment* const kivQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new kiv::test::QtEnvironment);
