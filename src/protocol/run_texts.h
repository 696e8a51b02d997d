#pragma once
// The run's own texts that are not numbered messages, in the current language.

#include <string>

namespace kiv {

std::string RunText(const char* english, const char* german);
std::string ProtocolErrorPrefix();
std::string ObjectMissingText();
// The object text of that name does not read: its name and the data error.
std::string ObjectTextFaultText(const std::string& name, const std::string& dataError);

}  // namespace kiv
