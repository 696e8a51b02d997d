// The layer rules bite: a small tree that keeps them passes, and the same tree
// with one file that breaks a rule, in any of the forms that rule forbids,
// fails with that rule and no other.

#include "support/layer_rules.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;

// Every floor with a file that uses only what it may: reads of the error
// fields in the kernel, talk in the commands, Qt in the windows, a comment and
// a text that name what the kernel may not do.
const Tree& KeptTree() {
    // Built once and copied by Written, so no test can change it for another. Keys are paths
    // relative to src and values are whole file texts. kernel/cut.cpp holds the near misses:
    // forbidden names inside comments and a string, comparisons such as ErrorCode >= 1, a copy and
    // a const reference of ErrorText, and the bit test ErrorCode & 1. An include need not name a
    // file of the tree: app/main_window.cpp asks for ui/dialogs/form.h, while only form.cpp is
    // there. protocol/run.cpp calls ui().escapePressed(), a use of the seam that is allowed below
    // the kernel.
    static const Tree tree{
        {"core/list.h", "#pragma once\nint Length();\n"},
        {"core/model_state.h",
         "#pragma once\n#include <string>\nstruct ModelState { int ErrorCode = 0; std::string ErrorText; };\n"
         "ModelState& model();\n"},
        {"core/model_state.cpp", "#include \"core/model_state.h\"\n#include \"list.h\"\n"},
        {"platform/ui.h", "#pragma once\n#include \"core/list.h\"\n"},
        {"platform/message_window.h", "#pragma once\n#include \"platform/ui.h\"\n"},
        {"platform/message_window.cpp",
         "#include \"message_window.h\"\nvoid ShowMessageNear() { ui().showMessage(); }\n"},
        {"geometry/planes.h", "#pragma once\n#include <vector>\n#include <core/list.h>\n"},
        {"i18n/texts.h", "#pragma once\n"},
        {"protocol/builder.h", "#pragma once\n#include \"../geometry/planes.h\"\n#include \"i18n/texts.h\"\n"},
        {"protocol/run.cpp",
         "#include \"protocol/builder.h\"\n#include \"platform/ui.h\"\n"
         "bool Stopped() { return ui().escapePressed(); }\n"},
        {"kernel/cut.h", "#pragma once\n#include \"protocol/builder.h\"\n#include \"platform/view_services.h\"\n"},
        {"kernel/cut.cpp",
         "#include \"cut.h\"\n#include \"core/model_state.h\"\n"
         "// Never: model().ErrorText = x; ShowMessageNear(t, 0, 0); #include \"commands/cut_command.h\"\n"
         "/* nor ErrorCode = 1 */\n"
         "int Cut(const std::string& text) {\n"
         "    ModelState& m = model();\n"
         "    if (m.ErrorCode != 0 || model().ErrorCode >= 1 || !m.ErrorText.empty()) return 1;\n"
         "    const std::string copy = m.ErrorText;\n"
         "    const std::string& seen = model().ErrorText;\n"
         "    const int code = m.ErrorCode > 0 ? m.ErrorCode : 5;\n"
         "    Tell(\"ErrorCode = 3; ui()\", m.ErrorText.substr(0, 2), m.ErrorText.size() + seen.size());\n"
         "    return copy == text && code == 1 && m.ErrorText.find('x') == 0 && (m.ErrorCode & 1);\n"
         "}\n"},
        {"protocol/store_shown.cpp",
         "#include \"protocol/builder.h\"\nbool StoreShown(int object) {\n    return Store(object, ShowStoreFailure);\n}\n"},
        {"commands/cut_command.h", "#pragma once\n"},
        {"commands/cut_command.cpp",
         "#include \"commands/cut_command.h\"\n#include \"kernel/cut.h\"\n#include \"platform/message_window.h\"\n"
         "void Run() { if (Cut(\"\")) ShowMessageNear(model().ErrorText, 0, 0); model().ErrorText.clear(); }\n"
         "bool Keep(int object) { return StoreShown(object); }\n"},
        {"export/stl.h", "#pragma once\n#include \"kernel/cut.h\"\n"},
        {"ui/display/plot.h", "#pragma once\n#include <QPainter>\n"},
        {"ui/dialogs/form.cpp",
         "#include <QtWidgets/QDialog>\n#include \"ui/display/plot.h\"\n#include \"../display/plot.h\"\n"},
        {"app/main_window.cpp", "#include <QMainWindow>\n#include \"ui/dialogs/form.h\"\n"},
    };
    return tree;
}

// One row of the table below: a single file laid over the kept tree, and the rule that must then
// be reported.
struct Mutation {
    // Goes into the trace of a failure, the only way to tell which row failed, since the folders
    // on disk are just numbered.
    const char* name;
    const char* file;  // added to the kept tree, or replacing its file
    const char* text;
    LayerRule rule;    // the one rule it breaks
};

// Each row is tried alone, and its text may break no rule but its own, because the test rejects a
// fault of any other kind. So the upward includes of the kernel rows name the commands, while an
// include of the message window there counts as KernelTalks. Some rows lean on the kept tree: the
// window-folder rows add an include from display to dialogs, and the kept form.cpp already
// includes the other way; StoreShown is the routine of protocol/store_shown.cpp, which the
// commands call without a fault. Check these rows when the kept tree changes.
const Mutation Mutations[] = {
    // Qt outside the windows
    {"Qt in the kernel", "kernel/q.cpp", "#include <QString>\n", LayerRule::QtOutsideWindows},
    {"Qt by its module folder", "core/q.h", "#  include <QtCore/QList>\n", LayerRule::QtOutsideWindows},
    {"Qt quoted", "protocol/q.cpp", "#include \"QPainter\"\n", LayerRule::QtOutsideWindows},
    // includes up the floors
    {"a higher floor", "kernel/x.cpp", "#include \"commands/cut_command.h\"\n", LayerRule::IncludeUpwards},
    {"a higher floor by a relative path", "kernel/x.cpp", "#include \"../commands/x.h\"\n",
     LayerRule::IncludeUpwards},
    {"a higher floor in angle brackets", "geometry/x.cpp", "#include <protocol/builder.h>\n",
     LayerRule::IncludeUpwards},
    {"a higher floor behind dot segments", "kernel/x.cpp", "#include \"./../kernel/../commands/cut_command.h\"\n",
     LayerRule::IncludeUpwards},
    {"a higher floor from a subfolder", "protocol/def/x.cpp", "#include \"../../kernel/cut.h\"\n",
     LayerRule::IncludeUpwards},
    {"another folder of the same floor", "geometry/x.cpp", "#include \"i18n/texts.h\"\n",
     LayerRule::IncludeUpwards},
    {"the same floor by a relative path", "commands/x.cpp", "#include \"../export/stl.h\"\n",
     LayerRule::IncludeUpwards},
    {"the same floor in angle brackets", "export/x.cpp", "#include <commands/cut_command.h>\n",
     LayerRule::IncludeUpwards},
    // includes without a floor
    {"a folder without a floor", "kernel/x.cpp", "#include \"tools/helper.h\"\n", LayerRule::IncludeWithoutFloor},
    {"a header by macro", "kernel/x.cpp", "#define HEADER \"../commands/x.h\"\n#include HEADER\n",
     LayerRule::IncludeWithoutFloor},
    {"a file in a folder without a floor", "extras/x.cpp", "int x;\n", LayerRule::IncludeWithoutFloor},
    // window folders both ways
    {"the window folders both ways", "ui/display/back.h", "#pragma once\n#include \"ui/dialogs/form.h\"\n",
     LayerRule::WindowFoldersBothWays},
    {"the window folders both ways, relative", "ui/display/back.cpp", "#include \"../dialogs/form.h\"\n",
     LayerRule::WindowFoldersBothWays},
    // the kernel talks
    {"the message window, quoted", "kernel/t.cpp", "#include \"platform/message_window.h\"\n",
     LayerRule::KernelTalks},
    {"the message window in angle brackets", "kernel/t.cpp", "#include <platform/message_window.h>\n",
     LayerRule::KernelTalks},
    {"the window seam by a relative path", "kernel/t.cpp", "#include \"../platform/ui.h\"\n",
     LayerRule::KernelTalks},
    {"the status texts", "kernel/t.h", "#pragma once\n#include \"core/status_texts.h\"\n", LayerRule::KernelTalks},
    {"a message shown", "kernel/t.cpp", "void F() { ShowMessageNear(\"x\", 0, 0); }\n", LayerRule::KernelTalks},
    {"a numbered message, qualified", "kernel/t.cpp", "void F() { kiv::ShowNumberedMessageNear(219, 0, 0); }\n",
     LayerRule::KernelTalks},
    {"a failure shown", "kernel/t.cpp", "void F(const Failure& f) { ShowFailureNear(f, 0, 0); }\n",
     LayerRule::KernelTalks},
    {"the message routine as a pointer", "kernel/t.cpp", "auto show = &ShowMessageNear;\n", LayerRule::KernelTalks},
    {"a question", "kernel/t.cpp", "bool F() { return ConfirmYesNo(\"?\") == 6; }\n", LayerRule::KernelTalks},
    {"the status line", "kernel/t.cpp", "void F() { SetStatusText(\"x\"); }\n", LayerRule::KernelTalks},
    {"the window seam", "kernel/t.cpp", "void F() { ui ( ).beep(); }\n", LayerRule::KernelTalks},
    {"a routine that shows for the commands", "kernel/t.cpp", "bool F(int o) { return StoreShown(o); }\n",
     LayerRule::KernelTalks},
    // the kernel writes the error fields
    {"an assignment", "kernel/w.cpp", "void F() { model().ErrorCode = 5; }\n", LayerRule::KernelWritesErrors},
    {"an assignment over lines", "kernel/w.cpp", "void F() {\n  model()\n    .ErrorText\n    = \"x\";\n}\n",
     LayerRule::KernelWritesErrors},
    {"an assignment through the state", "kernel/w.cpp", "void F() { ModelState& m = model(); m.ErrorCode = 1; }\n",
     LayerRule::KernelWritesErrors},
    {"an assignment through a pointer to the state", "kernel/w.cpp",
     "void F() { ModelState* s = &model(); s->ErrorCode = 1; (*s).ErrorText = \"\"; }\n",
     LayerRule::KernelWritesErrors},
    {"a compound assignment", "kernel/w.cpp", "void F(ModelState& m) { m.ErrorText += \"x\"; }\n",
     LayerRule::KernelWritesErrors},
    {"an increment", "kernel/w.cpp", "void F(ModelState& m) { ++m.ErrorCode; }\n", LayerRule::KernelWritesErrors},
    {"an increment after", "kernel/w.cpp", "void F(ModelState& m) { m.ErrorCode--; }\n",
     LayerRule::KernelWritesErrors},
    {"a clear", "kernel/w.cpp", "void F() { model().ErrorText.clear(); }\n", LayerRule::KernelWritesErrors},
    {"an append", "kernel/w.cpp", "void F() { model() . ErrorText . append(\"x\"); }\n",
     LayerRule::KernelWritesErrors},
    {"a character replaced", "kernel/w.cpp", "void F(ModelState& m) { m.ErrorText[0] = 'x'; }\n",
     LayerRule::KernelWritesErrors},
    {"a reference", "kernel/w.cpp", "void F() { auto& e = model().ErrorCode; e = 5; }\n",
     LayerRule::KernelWritesErrors},
    {"a typed reference", "kernel/w.cpp", "void F(ModelState& m) { std::string& text = m.ErrorText; text = \"\"; }\n",
     LayerRule::KernelWritesErrors},
    {"a reference in braces", "kernel/w.cpp", "void F(ModelState& m) { auto& e{m.ErrorCode}; e = 1; }\n",
     LayerRule::KernelWritesErrors},
    {"a forwarding reference", "kernel/w.cpp", "void F(ModelState& m) { auto&& e = m.ErrorCode; e = 1; }\n",
     LayerRule::KernelWritesErrors},
    {"a lambda's captured reference", "kernel/w.cpp", "auto f = [&e = model().ErrorCode] { e = 1; };\n",
     LayerRule::KernelWritesErrors},
    {"a pointer", "kernel/w.cpp", "void F() { int* p = &model().ErrorCode; *p = 5; }\n",
     LayerRule::KernelWritesErrors},
    {"a pointer to the member", "kernel/w.cpp", "void F() { model().*(&ModelState::ErrorCode) = 5; }\n",
     LayerRule::KernelWritesErrors},
    {"an accessor of the field", "kernel/w.cpp", "int& Code() { return model().ErrorCode; }\n",
     LayerRule::KernelWritesErrors},
    {"a macro for the field", "kernel/w.cpp", "#define CODE model().ErrorCode\n", LayerRule::KernelWritesErrors},
    {"a swap", "kernel/w.cpp", "void F(std::string& t) { std::swap(t, model().ErrorText); }\n",
     LayerRule::KernelWritesErrors},
    {"a move", "kernel/w.cpp", "std::string F() { return std::move(model().ErrorText); }\n",
     LayerRule::KernelWritesErrors},
    {"a line read into it", "kernel/w.cpp", "void F(std::istream& in) { std::getline(in, model().ErrorText); }\n",
     LayerRule::KernelWritesErrors},
    {"a number read into it", "kernel/w.cpp", "void F(std::istream& in) { in >> model().ErrorCode; }\n",
     LayerRule::KernelWritesErrors},
    {"the helper that puts them back", "kernel/w.cpp", "void F() { const ErrorFieldsKept kept; }\n",
     LayerRule::KernelWritesErrors},
    // the floors below the kernel show messages
    {"geometry shows a numbered message", "geometry/p.cpp", "void F() { ShowNumberedMessageNear(219, 0, 0); }\n",
     LayerRule::QuietFloorTalks},
    {"the protocol includes the message window", "protocol/p.cpp", "#include \"platform/message_window.h\"\n",
     LayerRule::QuietFloorTalks},
    {"the protocol includes it from a subfolder", "protocol/def/p.cpp",
     "#include \"../../platform/message_window.h\"\n", LayerRule::QuietFloorTalks},
    {"geometry includes the failure window", "geometry/p.cpp", "#include <platform/failure_window.h>\n",
     LayerRule::QuietFloorTalks},
    {"the protocol shows through the seam", "protocol/p.cpp", "void F() { ui().showMessage(Request()); }\n",
     LayerRule::QuietFloorTalks},
    {"the protocol asks through the seam", "protocol/p.cpp", "bool F() { return ui().ask(\"?\", false) == Yes; }\n",
     LayerRule::QuietFloorTalks},
    {"the i18n texts show a message", "i18n/p.cpp", "void F() { ShowMessageNear(\"x\", 0, 0); }\n",
     LayerRule::QuietFloorTalks},
};

// Gives each test a fresh temporary folder in which it can write as many source trees as it needs.
// The rules are checked on real files, so a tree must be on disk before LayerFaults is called.
class LayerRulesTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so the test body does not run without a folder.
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "kiv-layers-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // By now the pattern holds the name of the folder that was really created.
        root_ = pattern;
    }
    // Runs after a failed SetUp too, when root_ is still empty and there is nothing to remove.
    void TearDown() override {
        // With an error code, remove_all reports a file system error here instead of throwing, so
        // a folder that cannot be removed does not fail the test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The kept tree with the extra files, in a folder of its own.
    fs::path Written(const std::string& name, const Tree& extra) {
        // The returned path ends in src, and the rules see paths below it, such as kernel/x.cpp.
        // The name keeps the trees of one test apart; using it twice would mix the files of both.
        const fs::path src = root_ / name / "src";
        // A copy, because the kept tree is shared by all tests in the process.
        Tree tree = KeptTree();
        // Assignment by key adds a new path or replaces the text of a kept one, so an extra file
        // wins over the kept file of the same path.
        for (const auto& [file, text] : extra) tree[file] = text;
        for (const auto& [file, text] : tree) {
            // Makes nested folders such as protocol/def in one go, and does nothing when the
            // folder is already there.
            fs::create_directories((src / file).parent_path());
            // Binary mode writes the line ends just as they are in the text. The stream is a
            // temporary that closes at the end of this statement, so the file is complete before
            // anyone reads it.
            std::ofstream(src / file, std::ios::binary) << text;
        }
        return src;
    }

    fs::path root_;
};

// The counterpart of the mutations: without it, rules that reject everything would still pass the
// test of the forbidden forms. The empty second argument lists no file as allowed to talk.
TEST_F(LayerRulesTest, TheKeptTreePasses) {
    const auto faults = LayerFaults(Written("kept", {}), {});
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST_F(LayerRulesTest, EachMutationFailsWithItsRule) {
    // Numbers the folders, the first row going to 1/src. With one shared folder the broken file of
    // an earlier row would stay and add its fault to the later ones.
    int n = 0;
    for (const Mutation& m : Mutations) {
        SCOPED_TRACE(m.name);
        const auto faults = LayerFaults(Written(std::to_string(++n), {{m.file, m.text}}), {});
        // Needed before the loop below, which would check nothing and pass on an empty result.
        // Being fatal, it also ends the test at the first row that goes unnoticed, so later rows
        // are not tried in that run.
        ASSERT_FALSE(faults.empty());
        // A row may give more than one fault, as a text that writes both ErrorCode and ErrorText
        // might, as long as each carries the expected rule.
        for (const LayerFault& fault : faults) EXPECT_EQ(fault.rule, m.rule) << Describe(faults);
    }
}

// A file below the kernel that is listed may still talk; the kernel may not.
TEST_F(LayerRulesTest, ListedFilesBelowTheKernelMayTalk) {
    // Both files have the same text, so only their folders can make the difference in the result.
    const fs::path src = Written("listed", {{"protocol/p.cpp", "void F() { ShowMessageNear(\"x\", 0, 0); }\n"},
                                            {"kernel/t.cpp", "void F() { ShowMessageNear(\"x\", 0, 0); }\n"}});
    // The kernel file is listed as well, to show that being listed does not help it. The entries
    // are written relative to src, like the paths in the faults.
    const auto faults = LayerFaults(src, {"protocol/p.cpp", "kernel/t.cpp"});
    // Fatal, because the next lines read the first element.
    ASSERT_EQ(faults.size(), 1u) << Describe(faults);
    EXPECT_EQ(faults[0].rule, LayerRule::KernelTalks);
    // The form is path relative to src, line number counted from 1, then the source line. The text
    // \"x\" is still in it, so the line comes from the file itself and not from the blanked copy
    // that CodeOnly makes.
    EXPECT_EQ(faults[0].text, "kernel/t.cpp:1: void F() { ShowMessageNear(\"x\", 0, 0); }");
}

// Works on paths as text only: no tree is written here, and the file names need not exist.
TEST(LayerRules, IncludesAreFoundAsTheCompilerFindsThem) {
    const fs::path src = "/tree/src";
    const fs::path file = src / "kernel" / "cut.cpp";
    // One source line and the path relative to src that it should lead to; an empty path means
    // that the line includes nothing from the project.
    struct Case {
        const char* line;
        const char* path;
    };
    // Quoted names can start from the folder of the including file: ../commands/x.h from
    // kernel/cut.cpp is kernel/../commands/x.h, which folds to commands/x.h, and a bare cut.h
    // becomes kernel/cut.h. Names with a project folder start from src, also in angle brackets.
    // ../../outside.h climbs from src/kernel to /tree, outside src, and so gives the empty path,
    // as do library headers and a line that merely contains the word include.
    const Case cases[] = {
        {"#include \"core/list.h\"", "core/list.h"},
        {"  #  include\"../commands/x.h\"", "commands/x.h"},
        {"#include \"cut.h\"", "kernel/cut.h"},
        {"#include <platform/message_window.h>", "platform/message_window.h"},
        {"#include <kernel/../display/view.h>", "display/view.h"},
        {"#include <vector>", ""},
        {"#include <QString>", ""},
        {"#include \"../../outside.h\"", ""},
        {"int include = 1;", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IncludedProjectPath(c.line, src, file), c.path) << c.line;
}

TEST(LayerRules, CommentsAndTextsAreNoCode) {
    // Packs the hard cases into three lines: a block comment over a line end, an escaped quote and
    // a raw string. If the escaped quote were taken as the end of its literal, the quotes after it
    // would pair up wrongly and the ui() of the raw string would come out as code.
    const std::string text = "a // ErrorCode = 1\nb /* x\n ui() */ c \"ErrorText = \\\"\" R\"d(ui())d\" 'x'\n";
    const std::string code = CodeOnly(text);
    // What is removed has to be blanked and not cut out. With equal length and equal line ends, a
    // position in the result is the same position, and the same line number, in the source.
    EXPECT_EQ(code.size(), text.size());
    EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), 3);
    EXPECT_EQ(code.find("ErrorCode"), std::string::npos);
    EXPECT_EQ(code.find("ErrorText"), std::string::npos);
    EXPECT_EQ(code.find("ui()"), std::string::npos);
    // This is the only small c in the text and stands between the block comment and the first
    // string, so it shows that code resumes after a comment. Without it, a result of nothing but
    // blanks would pass.
    EXPECT_NE(code.find('c'), std::string::npos);
}

TEST(LayerRules, ReadsOfTheErrorFieldsAreNoWrites) {
    // Each line is close to a write: == and <= contain an equals sign, b & m.ErrorCode is a bit
    // operation and not an address, and a const reference cannot change the field. DataErrorCode
    // and FormulaErrorText only end in the field names, so names must match as a whole.
    for (const char* line : {"if (m.ErrorCode == 0) return;", "return m.ErrorCode > 0;", "x = m.ErrorCode;",
                             "const std::string& t = model().ErrorText;", "Fail(f, 0, model().ErrorText);",
                             "a && m.ErrorCode", "b & m.ErrorCode", "s = m.ErrorText.substr(1);",
                             "n = m.ErrorText.size();", "c = m.ErrorCode <= 2 ? m.ErrorCode : 3;",
                             "int DataErrorCode = 40;", "std::string FormulaErrorText(int);"})
        EXPECT_TRUE(ErrorFieldWrites(line).empty()) << line;
    // A reference or pointer counts as a write where it is made, since a later write through it no
    // longer names the field. Each line must give exactly one entry, also <<=, which is one
    // operator and not a shift plus an assignment.
    for (const char* line : {"m.ErrorCode = 3;", "model().ErrorText.clear();", "m.ErrorText += x;",
                             "auto& e = m.ErrorCode;", "int* p = &m.ErrorCode;", "m.ErrorCode <<= 1;"})
        EXPECT_EQ(ErrorFieldWrites(line).size(), 1u) << line;
}

}  // namespace
}  // namespace kiv::test
