#pragma once
// The slide menu's show items: the slides of the slide folder one after the
// other in the drawing area, from the first or from a position asked first,
// and the choice of the slide folder. The model's drawing comes back after.

namespace kiv {

class MainWindow;
class SlideShow;

// Runs the show from the remembered start position and redraws the model.
void RunSlideShowCommand(MainWindow& window);

// Clears the drawing area and draws the slide the show stands at; a slide that
// cannot be read is reported with its file name.
void PresentSlide(MainWindow& window, const SlideShow& show);

void ConnectSlideShowCommands(MainWindow& window);

}  // namespace kiv
