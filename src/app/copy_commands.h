#pragma once
// The items that copy objects, take them apart, save one to a file of its own
// and open VRML files: the Edit, Modelling, File and Show menus and the pop-ups.

namespace kiv {

class MainWindow;

void ConnectCopyCommands(MainWindow& window);

}  // namespace kiv
