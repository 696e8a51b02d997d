#pragma once
// The text of the failure an operation handed back.

#include <string>

#include "core/outcome.h"

namespace kiv {

// The failure's own text when it has one, else its numbered message's text;
// empty when it has neither.
std::string FailureText(const Failure& failure);

}  // namespace kiv
