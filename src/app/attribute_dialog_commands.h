#pragma once
// The items that change attributes: the segment length dialog, the colour
// mixer behind the colour panel's last field, the object colour and the
// transparency of chosen objects or of a group's members, and the edge
// characteristic.

namespace kiv {

class MainWindow;
class ColourWindow;
class SegmentLengthWindow;

void ConnectAttributeDialogs(MainWindow& window);
// The view column's mixed-colour field opens the colour mixer; after the column is built.
void ConnectMixedColourField(MainWindow& window);
ColourWindow* ColourWindowOf(const MainWindow& window);
SegmentLengthWindow* SegmentLengthWindowOf(const MainWindow& window);

}  // namespace kiv
