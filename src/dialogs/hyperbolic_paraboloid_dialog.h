#pragma once
// The dialog that writes a patch of a hyperbolic paraboloid from four corner
// points: P1 P2 span the directrix c1, P3 P4 the directrix c2, two skew
// segments. It is written as a conoid over two straight formula curves in t
// from 0 to 1, with the director plane's unit normal worked out here.

#include <string>

#include "dialogs/dialog_description.h"

namespace kiv {

const DialogDescription& HyperbolicParaboloidDialog();

// The coordinate of a directrix running from text e1 (value v1) to e2 (v2)
// as t goes from 0 to 1: plain numbers give the shortest formula.
std::string DirectrixFormula(const std::string& e1, const std::string& e2, Extended v1, Extended v2);

// A directrix picked in the drawing: its label, the status line's request,
// the six fields of its ends and the box that keeps its segment object.
struct DirectrixPick {
    std::string name;
    Caption heading;
    Caption caption;
    Caption prompt;  // with the cancel hint
    const char* fields[6];
    struct {
        std::string name;
        Caption caption;
    } keepBox;
};
const DirectrixPick& DirectrixPickOf(int which);  // 0 c1, 1 c2

}  // namespace kiv
