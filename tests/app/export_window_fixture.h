#pragma once
// The main window with a cube, for the export items: the save dialog answered
// from a list of names, the questions and messages through the headless
// services, and a temporary folder for the files written.

#include <QDir>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "support/file_bytes.h"

namespace kiv::test {

class ExportWindowTest : public PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        setUi(&headless);  // records the messages and answers the questions
        headless.clear();
        chooser = [this](const SaveFileRequest& request) -> std::optional<std::string> {
            requests.push_back(request);
            if (answers.empty()) return std::nullopt;
            const std::string next = answers.front();
            answers.erase(answers.begin());
            return next;
        };
        window->chooseSaveFile = chooser;
    }
    std::string Path(const std::string& name) const {
        return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    bool Shown(const std::string& text) const {
        for (const MessageRequest& message : headless.messages())
            if (message.text.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string Bytes(const std::string& path) { return FileBytes(path); }
    static void Write(const std::string& path, const std::string& bytes) { WriteFileBytes(path, bytes); }

    QTemporaryDir folder;
    SaveFileChooser chooser;
    std::vector<SaveFileRequest> requests;
    std::vector<std::string> answers;
};

}  // namespace kiv::test
