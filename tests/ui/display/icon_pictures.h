/*
 * Pairs the name of each picture with a function that draws it at a given pixel ratio, and turns a
 * name and a ratio into the path of the reference image. Building the list draws nothing; a caller
 * runs the function once for each ratio it wants. The functions hold their own copies of names,
 * modes and colours, because they outlive the loops that create them.
 */
#pragma once
// Every drawn icon and sketch with the file name of its reference picture.

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "display/panel_icons.h"
#include "ui/display/icon_painter.h"
#include "ui/display/option_icon_images.h"

namespace kiv::test {

struct IconPicture {
    std::string stem;
    std::function<QImage(int ratio)> draw;
};

inline std::vector<IconPicture> AllIconPictures() {
    std::vector<IconPicture> pictures;
    for (const std::string& name : PanelIconNames())
        pictures.push_back({name, [name](int r) { return PanelIconImage(name, r); }});
    pictures.push_back({"Pdfx_english", [](int r) { return PanelIconImage("Pdfx", r, true); }});
    const std::pair<const char*, int> modes[] = {{"wire", -1}, {"dotted", 2}, {"none", 3}};
    for (const auto& [word, mode] : modes) {
        // Copied into a plain variable because a structured binding cannot be captured by a lambda
        // before C++20.
        const int m = mode;
        pictures.push_back({std::string("hidden_lines_") + word, [m](int r) { return DrawHiddenLineModeIcon(m, r); }});
        pictures.push_back({std::string("outline_") + word, [m](int r) { return DrawOutlineModeIcon(m, r); }});
    }
    for (int index : {0, 1, 2, 3, 13}) {
        pictures.push_back({"axes_" + std::to_string(index), [index](int r) {
                                // Each call has its own mode variable, so drawing one picture
                                // cannot affect another.
                                int32_t axesMode = 0;
                                return DrawAxesOptionIcon(index, true, {0, 0, 255}, axesMode, r);
                            }});
    }
    const IconRgb background{214, 208, 196};
    pictures.push_back({"sketch_B", [=](int r) { return DrawViewDirectionSketch('B', background, r); }});
    pictures.push_back({"sketch_Z", [=](int r) { return DrawViewDirectionSketch('Z', background, r); }});
    pictures.push_back({"sketch_N", [=](int r) { return DrawAxisAnglesSketch(background, r); }});
    return pictures;
}

inline std::string ReferenceName(const std::string& stem, int ratio) {
    return "icons/" + stem + "@" + std::to_string(ratio) + "x.png";
}

}  // namespace kiv::test
