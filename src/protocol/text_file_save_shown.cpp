// The checked saving of text files as the commands use it: the failure shown in
// the message window and left in ErrorText.

#include <utility>

#include "core/model_state.h"
#include "platform/message_window.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

template <class Text> bool SaveChecked(int64_t size, const std::string& fileName, Text&& text) {
    const bool toDisk = TextGoesToDisk(size, fileName);
    const Status saved = SaveTextFile(size, fileName, std::forward<Text>(text));
    if (saved) {
        if (toDisk) model().ErrorText = fileName + "\n";
        return true;
    }
    model().ErrorText = saved.failure().text;
    ShowMessageNear(model().ErrorText, 0, 100);
    return false;
}

}  // namespace

bool SaveTextFileChecked(int64_t size, const std::string& fileName, const std::vector<std::string>& text) {
    return SaveChecked(size, fileName, text);
}

bool SaveTextFileChecked(int64_t size, const std::string& fileName, std::vector<std::string>&& text) {
    return SaveChecked(size, fileName, std::move(text));
}

}  // namespace kiv
