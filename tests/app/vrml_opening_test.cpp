// Opening VRML files: each chosen file goes to the opener, the dialog follows
// the folder of the last one, and a file no program takes is reported.

#include "app/vrml_opening.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/preferences.h"
#include "protocol/project_management.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

// Runs OpenVrmlFiles with a scripted chooser and a recording opener. The chooser hands out the
// queued names in order, then answers nullopt as a cancelled dialog would; folders and opened log
// the calls for the tests to compare.
class VrmlOpeningTest : public test::HeadlessModelTest {
protected:
    OpenFileChooser Chooser(std::vector<std::string> names) {
        // The lambda's call operator is const, so the queue sits behind a pointer to be popped.
        auto queue = std::make_shared<std::deque<std::string>>(names.begin(), names.end());
        return [queue, this](const OpenFileRequest& request) -> std::optional<std::string> {
            // Logged before the empty check, so the cancelled request counts too: two names give
            // three folders.
            folders.push_back(request.folder);
            if (queue->empty()) return std::nullopt;
            std::string next = queue->front();
            queue->pop_front();
            return next;
        };
    }
    std::vector<std::string> folders, opened;
};

TEST_F(VrmlOpeningTest, CancellingAtOnceOpensNothing) {
    OpenVrmlFiles(Chooser({}), [this](const std::string& f) { opened.push_back(f); return true; });
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(folders.size(), 1u);
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(VrmlOpeningTest, EachFileIsOpenedAndAFailureIsReported) {
    prefs().CurrentLanguage = 0;
    projectManagement().SlideDirectory = "/slides/";
    OpenVrmlFiles(Chooser({"/a/one.wrl", "/b/two.wrl"}), [this](const std::string& f) {
        opened.push_back(f);
        // The name is already pushed, so the size is 1 for the first file and 2 for the second,
        // which fails.
        return opened.size() == 1;
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"/a/one.wrl", "/b/two.wrl"}));
    EXPECT_EQ(folders, (std::vector<std::string>{"/slides/", "/a/", "/b/"}));
    // The folder moves to /b/ although opening two.wrl failed.
    EXPECT_EQ(projectManagement().VrmlDirectory, "/b/");
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages()[0].text, "no browser installed!");
}

}  // namespace
}  // namespace kiv
