/*
 * Turns picked geometry into display text and leaves the same numbers in InfoValues for copying.
 * The values are stored before their kind is set, and a crossing or identical pair of lines sets
 * InfoNone instead. The point distances return an empty text, with InfoValues untouched, when
 * there is nothing to measure.
 */
#include "commands/measurement_texts.h"

#include <cmath>
#include <utility>
#include <vector>

#include "commands/command_prompts.h"
#include "commands/info_values.h"
#include "core/intersections.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "dialogs/form_services.h"

namespace kiv {

namespace {

constexpr int MeasureDecimals = 3;
constexpr size_t DistanceEntry = 0, FootEntry = 1, Foot1Entry = 2, Foot2Entry = 3, AngleEntry = 4;
constexpr int CrossingMessage = 245, IdenticalMessage = 246, ParallelMessage = 247;

std::string Entry(size_t i) { return CurrentText(CommandPromptsA[i]); }
std::string Distance(Extended d) { return Entry(DistanceEntry) + FormatNumber(MeasureDecimals, d); }

// The feet and the distance in the active system's coordinates, then in the
// world's.
std::string FeetLines(const std::vector<std::pair<size_t, Vector3>>& feet, Extended d) {
    std::string text = "$";
    // Only the coordinates depend on the system; the distance is the same in both blocks. With a
    // user system S the text reads S, feet, distance, a blank line, then WKS and the same again.
    // Without one only the WKS block appears.
    const auto block = [&](bool user) {
        std::string lines;
        for (const auto& [entry, point] : feet)
            lines += Entry(entry) + (user ? PointToTextInUserSystem(point) : PointToText(point)) + "\n";
        return lines + Distance(d);
    };
    if (const BKSliste* system = model().ActiveUserSystem) text += system->name + ":\n" + block(true) + "\n\n";
    return text + "WKS:\n" + block(false);
}

std::string FootAndDistance(const Vector3& foot, Extended d) {
    InfoValues() = {foot.x, foot.y, foot.z, d, 0, 0, 0};
    SetInfoValueKind(InfoFootDistance);
    return FeetLines({{FootEntry, foot}}, d);
}

}  // namespace

std::string DistancePointLineText(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& foot) {
    Extended d = 0;
    if (PointLineFoot(p, a, b, foot, d) != 0) return {};
    return FootAndDistance(foot, d);
}

std::string DistancePointPlaneText(const Vector3& p, const Plane& plane, Vector3& foot) {
    Extended t = 0;
    int32_t parallel = 0;
    // The line runs from P along the plane's normal, so it can miss the plane only if that normal
    // is zero.
    LinePlaneIntersection(p, plane.normal, plane, t, foot, parallel);
    if (parallel != 0) return {};
    // t counts lengths of the normal, which need not be a unit vector. With normal (0,0,2) and P 6
    // above the plane, t is -3 and the distance 3 * 2 = 6.
    const Extended d = std::abs(t) * VecLength(plane.normal);
    return FootAndDistance(foot, d);
}

std::string DistanceLineLineText(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                 Vector3& foot1, Vector3& foot2, bool& perpendicular) {
    int32_t flag = 0;
    // The feet start on their lines, so both are defined before the call.
    foot1 = a;
    foot2 = c;
    CommonPerpendicular(a, b, c, d, foot1, foot2, flag);
    const Extended distance = PointDistance(foot1, foot2);
    perpendicular = false;
    // Flag 1 stands for lines of equal direction. Together with the distance it separates four
    // cases: near zero means identical with the flag and crossing without it; otherwise parallel
    // with the flag and skew without it. Only skew lines set perpendicular.
    if (distance < Epsilon) {
        // Nothing to copy: the text names no number of this measurement.
        SetInfoValueKind(InfoNone);
        if (flag == 1) return "$" + MessageText(IdenticalMessage);
        return MessageText(CrossingMessage) + PointToText(foot1);
    }
    InfoValues() = {distance, 0, 0, 0, 0, 0, 0};
    SetInfoValueKind(InfoDistance);
    if (flag == 1) return "$" + MessageText(ParallelMessage) + "\n" + Distance(distance);
    perpendicular = true;
    return FeetLines({{Foot1Entry, foot1}, {Foot2Entry, foot2}}, distance);
}

std::string AngleText(Extended degrees) {
    InfoValues() = {degrees, 0, 0, 0, 0, 0, 0};
    SetInfoValueKind(InfoAngle);
    return "$ " + Entry(AngleEntry) + FormatNumber(MeasureDecimals, degrees);
}

}  // namespace kiv
