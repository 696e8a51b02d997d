/*
 * Composes rotation, screw and rigid motion lines as text and applies them to the selected
 * objects. The composing functions return a TransformLines pair in which an empty code means no
 * line, and ApplyTransformLines either attaches the pair to the objects or hands it on to be
 * written after copies. The first line takes effect before the second, so the rotation has to stay
 * in front of the shift. Texts typed by the user are passed on unevaluated, so formulas survive.
 */
#include "dialogs/rotation_lines.h"

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/user_systems.h"
#include "core/vectors.h"
#include "display/regenerate.h"
#include "display/transform_append.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

std::string Number(Extended x) { return FormatNumberDefault(x); }

std::string Point(const Vector3& p) { return Number(p.x) + "," + Number(p.y) + "," + Number(p.z); }

// The text at the axis's place, "0" at the other two.
std::string OnAxis(int axis, const std::string& p) {
    std::string s;
    for (int i = 0; i < 3; ++i) s += (i ? "," : "") + (i == axis ? p : std::string("0"));
    return s;
}

// The line travels in the shared CurrentLine of the protocol composition, which therefore has to
// be set before the append call and is overwritten by the next line.
void AttachLine(Objektdaten* object, const std::string& code, const std::string& parameters) {
    protocolComposition().CurrentLine = "  " + code + "(" + parameters + ")";
    AppendTransformToObject(object, TransformParameterCount(code));
}

}  // namespace

int TransformParameterCount(const std::string& code) {
    if (code == "DG") return 7;
    if (code == "SP" || code == "Z") return 4;
    if (code == "M") return 9;
    // Codes not named above count as three parameters; a new code of another length needs its own
    // case.
    return 3;
}

std::string AnimatedParameter(const std::string& p, const std::string& w) { return "(" + p + ")*" + w; }

TransformLines RotationLines(int axis, const std::string& angle, const std::array<std::string, 6>& axisPoints,
                             const BKSliste* userSystem) {
    if (axis == AnyAxis) {
        // The angle and six coordinates make the seven parameters that TransformParameterCount
        // gives for "DG".
        std::string s = angle;
        for (const std::string& t : axisPoints) s += "," + t;
        return {"DG", s, "", ""};
    }
    if (!userSystem) return {"D", OnAxis(axis, angle), "", ""};
    const Vector3& direction = axis == 0 ? userSystem->xAxis : axis == 1 ? userSystem->yAxis : userSystem->zAxis;
    const Vector3& o = userSystem->origin;
    // The second point is the origin moved by the axis vector, so the line carries the direction
    // of the user system's axis.
    return {"DG", angle + "," + Point(o) + "," + Point(o + direction), "", ""};
}

TransformLines ScrewLines(int axis, const std::string& angle, const std::string& shift, const Vector3& p1,
                          const Vector3& p2) {
    if (axis != AnyAxis) return {"D", OnAxis(axis, angle), "T", OnAxis(axis, shift)};
    const Vector3 d = p2 - p1;
    // The unit vector makes the shift a true length along the axis. From (0,0,0) to (0,0,2) it is
    // (0,0,1), and the z parameter becomes "(shift)*(1)". The parentheses keep formulas and
    // negative components intact.
    const Vector3 u = (1 / VecLength(d)) * d;
    const auto along = [&shift](Extended c) { return "(" + shift + ")*(" + Number(c) + ")"; };
    return {"DG", angle + "," + Point(p1) + "," + Point(p2), "T", along(u.x) + "," + along(u.y) + "," + along(u.z)};
}

TransformLines RigidMotionLines(const std::string& translation, const std::string& rotation, const std::string& w) {
    std::string t = translation, r = rotation;
    if (!w.empty()) {
        if (!t.empty()) {
            std::vector<std::string> p = SplitParameters(t);
            t.clear();
            for (const std::string& each : p) t += (t.empty() ? "" : ",") + AnimatedParameter(each, w);
        }
        if (!r.empty()) {
            // Just the angle before the first comma is animated; the axis points have to stay
            // fixed. With w = "t", "30,0,0,0,0,0,1" becomes "(30)*t,0,0,0,0,0,1".
            const size_t comma = r.find(',');
            r = AnimatedParameter(r.substr(0, comma), w) + (comma == std::string::npos ? "" : r.substr(comma));
        }
    }
    // A translation alone moves up to the first place, since an empty first code makes
    // ApplyTransformLines do nothing.
    if (r.empty()) return {t.empty() ? "" : "T", t, "", ""};
    return {"DG", r, t.empty() ? "" : "T", t};
}

bool MotionFromPairs(const Vector3* sources, const Vector3* images, int pairs, std::string& translation,
                     std::string& rotation, std::string& errorText) {
    int32_t flag = 0;
    rotation.clear();
    // Fewer than three pairs use the first pair alone and leave the rotation empty, so
    // RigidMotionLines writes a plain "T".
    if (pairs < 3) {
        TranslationVectorText(sources[0], images[0], translation, flag, errorText);
        return flag == 0;
    }
    MotionBetweenPointTriples(sources[0], sources[1], sources[2], images[0], images[1], images[2], translation,
                              rotation, flag, errorText);
    return flag == 0;
}

Texte* ApplyTransformLines(const TransformLines& lines, int copies, const CopyStyle& style) {
    if (lines.code.empty()) return nullptr;
    Texte* firstCopy = nullptr;
    ModelState& m = model();
    // Walks from SelectionHead up to and including SelectionTail; entries without an object are
    // skipped. The result stays null when lines are attached instead of copies made.
    for (SelectionEntry* e = m.SelectionHead; e; e = e->next) {
        if (e->object && copies > 0) {
            Texte* first = AppendTransformedCopies(*e->object, lines.code, lines.parameters, copies, style,
                                                   lines.secondCode, lines.secondParameters);
            if (!firstCopy) firstCopy = first;
        } else if (e->object) {
            AttachLine(e->object, lines.code, lines.parameters);
            if (!lines.secondCode.empty()) AttachLine(e->object, lines.secondCode, lines.secondParameters);
        }
        if (e == m.SelectionTail) break;
    }
    return firstCopy;
}

}  // namespace kiv
