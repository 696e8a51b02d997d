#pragma once
// The operations kivdump can apply to the objects of a project before it prints
// anything: each is an option followed by a fixed number of arguments, run as
// the menu command would run it, without its questions.

#include <string>
#include <vector>

#include "core/model_records.h"
#include "platform/headless_ui.h"

namespace kiv::dump {

struct DumpOperation {
    const char* option;     // "--boolean"
    int argumentCount;
    const char* arguments;  // for the usage text: "union|intersection|difference A B"
    // False after printing why to standard error; the model may then hold the
    // state before the operation.
    bool (*run)(const std::vector<std::string>& arguments, HeadlessUi& headless);
    // A second form of the option, told by this word as its second argument
    // ("--bore A drawn ..."), with a count and a usage text of its own.
    const char* otherForm = nullptr;
    int otherCount = 0;
    const char* otherArguments = nullptr;
};

const std::vector<DumpOperation>& DumpOperations();

// How many of the `available` arguments after the option belong to it.
int ArgumentCountOf(const DumpOperation& operation, const char* const* next, int available);

// Object n of the object list (from 1) named by the text; nil, with a message on
// standard error, when there is none.
Objektdaten* ObjectArgument(const std::string& text);
// The messages the operation showed, to standard error.
void PrintMessages(const HeadlessUi& headless);

bool RunBooleanOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunSplitOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunChamferOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunRoundOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunBoreOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunCutOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunCornerOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunAllCornersOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunRoundCornerOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunDeleteEdgeOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunDeleteFaceOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunDeleteFacesOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunCopyFaceOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunFaceColourOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunPrismOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunGridOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunOutlineOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunAreaOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunUnfoldOption(const std::vector<std::string>& arguments, HeadlessUi& headless);
bool RunGlueTabsOption(const std::vector<std::string>& arguments, HeadlessUi& headless);

bool RunExportOption(const std::vector<std::string>& arguments, HeadlessUi& headless);

// kivdump --convert OLDFILE OUTDIR, which runs no project: the exit status.
int RunConvertOption(const std::string& oldFile, const std::string& outputFolder, HeadlessUi& headless);

}  // namespace kiv::dump
