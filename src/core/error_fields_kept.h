#pragma once
// Keeps the model's error fields across routines that leave their own
// findings there, for a caller to whom those findings are no failure.

#include <cstdint>
#include <string>

#include "core/model_state.h"

namespace kiv {

class ErrorFieldsKept {
public:
    ErrorFieldsKept() : code_(model().ErrorCode), text_(model().ErrorText) {}
    ~ErrorFieldsKept() {
        ModelState& m = model();
        m.ErrorCode = code_;
        m.ErrorText = text_;
    }
    ErrorFieldsKept(const ErrorFieldsKept&) = delete;
    ErrorFieldsKept& operator=(const ErrorFieldsKept&) = delete;

private:
    int32_t code_;
    std::string text_;
};

}  // namespace kiv
