// Writing an object text as the commands do it: a failure shown in the
// message window, and ErrorText empty afterwards.

#include "core/model_state.h"
#include "platform/message_window.h"
#include "protocol/object_text_writer.h"

namespace kiv {

void ShowObjectTextFailure(const Failure& failure) {
    ShowMessageNear(failure.text, 0, ObjectTextFailureTop(failure));
}

bool WriteObjectFile(const std::string& fileName, Objektdaten* object) {
    const Status written = WriteObjectText(fileName, object);
    if (!written) ShowObjectTextFailure(written.failure());
    model().ErrorText.clear();
    return written.ok();
}

}  // namespace kiv
