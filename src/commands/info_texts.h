#pragma once
// The texts that describe one point, one segment or one face, in world
// coordinates ("WKS") and in the active user system. Lines are joined with
// "\n". Each text routine also leaves its numbers in InfoValues and sets their
// kind, so that the message window can copy them.

#include <string>

#include "core/model_records.h"
#include "core/status_texts.h"
#include "core/vectors.h"

namespace kiv {

// The entries of the information texts, English and German.
extern const TextPair InfoTextAxisAngles, InfoTextPlaneAngles, InfoTextEdge, InfoTextMantleLine,
    InfoTextHolderPlanes, InfoTextPlaneUndefined, InfoTextDoubleEdge, InfoTextEdges, InfoTextArea,
    InfoTextEquation, InfoTextColour, InfoTextPerimeter;
// The units after a measured length, area or volume.
extern const TextPair InfoUnitLength, InfoUnitArea, InfoUnitVolume;

void PointInfoText(const Vector3& point, std::string& text);
// Needs an active user system; the values stay the world coordinates.
void PointInfoTextInUserSystem(const Vector3& point, std::string& text);

// The segment P1P2, drawn highlighted; with its edge also the edge's kind, the
// planes of its faces and those of an edge joining the same points.
void SegmentInfoText(const EdgeNode* edge, const PointNode* p1, const PointNode* p2, std::string& text);
void SegmentInfoTextInUserSystem(const EdgeNode* edge, const PointNode* p1, const PointNode* p2,
                                 std::string& text);

// The point's texts (user system first), with the window's left edge beside
// the main window's top left corner.
void ShowPointInfo(const PointNode* point);
// The texts of the edge's two ends; the values offered are the world ones.
void ShowSegmentInfo(const EdgeNode* edge);

}  // namespace kiv
