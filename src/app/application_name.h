#pragma once
// The names the desktop knows the program by.

namespace kiv {

// The application's name, and the display name Qt appends to every window's
// title in the title bar.
void NameApplication();

}  // namespace kiv
