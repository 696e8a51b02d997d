#pragma once
// The items that open the text object dialog: a new text object, and changing
// one, in the 3D objects menu (the panel icons run the same items).

namespace kiv {

class MainWindow;
class TextObjectWindow;

void ConnectTextObjectDialog(MainWindow& window);

// The dialog; nil before the items are connected.
TextObjectWindow* TextObjectDialogOf(const MainWindow& window);

}  // namespace kiv
