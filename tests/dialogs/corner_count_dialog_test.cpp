// The corner count of the regular drilling prism: whole numbers above 2 pass,
// anything else is refused with the message it deserves.

#include "dialogs/corner_count_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog_frame.h"
#include "support/headless_fixture.h"

namespace kiv::test {
namespace {

using CornerCountDialogTest = HeadlessModelTest;

TEST_F(CornerCountDialogTest, OnlyWholeNumbersAboveTwoPass) {
    struct Case {
        const char* text;
        bool ok;
        int32_t count;
        int message;  // 0: a silent refusal, or the formula error shown by the frame
    };
    const Case cases[] = {{"3", true, 3, 0},      {" 12 ", true, 12, 0},   {"2", false, 0, 107},
                          {"-4", false, 0, 107},  {"4.5", false, 0, 106},  {"1+2", false, 0, 106},
                          {"", false, 0, 0},      {"3+", false, 0, 0}};
    const DialogDescription& d = CornerCountDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        std::vector<FormField> fields = DefaultFormFields(d);
        ASSERT_EQ(fields.size(), 1u);
        fields[0].text = c.text;
        const DialogVerdict v = ValidateDialog(d, fields, DefaultChoices(d), {}, false);
        EXPECT_EQ(v.ok, c.ok);
        EXPECT_EQ(v.failure.message, c.message);
        if (c.ok) EXPECT_EQ(CornerCountOf(EntriesOf(d, fields, {}, false)), c.count);
        else EXPECT_EQ(v.fieldIndex, 0);
    }
}

}  // namespace
}  // namespace kiv::test
