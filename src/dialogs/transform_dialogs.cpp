/*
 * Turns the entries of seven transformation dialogs into lines of text and applies them to the
 * chosen objects or to copies. Each dialog is a description built once, holding its fields, limits
 * and the function that composes its parameters or lines. TransformFormFields prepares the fields,
 * ValidateTransform checks them, and WriteTransform composes, applies and redraws. The last two
 * must get the same field vector in that order, because the check also sets the count's tag and
 * may rewrite its text. Selection, object list and active user system are shared through model().
 */
#include "dialogs/transform_dialogs.h"

#include <cmath>

#include "core/face_removal.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "core/user_systems.h"
#include "core/variables.h"
#include "core/vectors.h"
#include "dialogs/dialog_frame.h"
#include "display/regenerate.h"
#include "display/transform_append.h"
#include "kernel/transform_lines.h"
#include "platform/message_window.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int CountMessage = 24;
constexpr int FactorTooSmallMessage = 137;
constexpr int SingularMatrixMessage = 217;
// Position of the free item in both the plane and the axis choice; TransformFormFields tests
// either one against it, so that item has to stay fourth.
constexpr int AnyPlane = 3;

FieldSpec Count(int tag, int max) { return {"UDpos", tag, "1", {"&mal ausführen", "&times"}, {1, max, 1}}; }

// The parentheses keep a sum together: 1+2 becomes (1+2)*w, not 1+2*w. At w = 0 the parameter
// vanishes, at w = 1 it has its full value.
std::string Animated(const std::string& p, const std::string& w) { return "(" + p + ")*" + w; }

const BKSliste* UserSystemInUse(const TransformOptions& options) {
    return options.worldCoordinates ? nullptr : model().ActiveUserSystem;
}

std::string Translation(const DialogEntries& e, const TransformOptions& o, const std::string& w) {
    std::string x = e.text("tx"), y = e.text("ty"), z = e.text("tz");
    if (o.animated) x = Animated(x, w), y = Animated(y, w), z = Animated(z, w);
    if (const BKSliste* system = UserSystemInUse(o)) return TranslationInUserSystem(x, y, z, *system);
    return x + "," + y + "," + z;
}

std::string MirrorPlane(const DialogEntries& e, const TransformOptions& o, const std::string&) {
    const int plane = e.choice("Keb");
    // Coordinate planes ignore the four entries. Item 0, [xy], gives 0, 0, 1, 0, that is z = 0; an
    // active user system supplies its own plane instead.
    if (plane != AnyPlane) {
        if (const BKSliste* system = UserSystemInUse(o)) return MirrorPlaneInUserSystem(plane, *system);
        static const char* const Fixed[3] = {"0, 0, 1, 0", "1, 0, 0, 0", "0, 1, 0, 0"};
        return Fixed[plane];
    }
    std::string s;
    for (const char* field : {"EDa", "EDb", "EDc", "EDd"}) {
        // A text with variables is kept, so the line goes on depending on them; other text is
        // replaced by its formatted value.
        const std::string& text = e.text(field);
        s += (s.empty() ? "" : ",") + (UsesVariables(text, 0) ? text : FormatNumberDefault(e.value(field)));
    }
    return s;
}

std::string Dilation(const DialogEntries& e, const TransformOptions& o, const std::string& w) {
    std::string f = e.text("tf");
    // Scaling has to start at 1, not 0. Factor 3 gives (3)*w+1-w, which is 1 at w = 0, 2 at w =
    // 0.5 and 3 at w = 1.
    if (o.animated) f = "(" + f + ")*" + w + "+1-" + w;
    // Converting the centre needs numbers, so variables in its entries end up as fixed values;
    // without a user system the texts are passed on as typed.
    if (UserSystemInUse(o)) {
        Vector3 centre;
        UserToWorldCoords({e.value("tx"), e.value("ty"), e.value("tz")}, centre);
        return f + "," + FormatNumberDefault(centre.x) + "," + FormatNumberDefault(centre.y) + "," +
               FormatNumberDefault(centre.z);
    }
    return f + "," + e.text("tx") + "," + e.text("ty") + "," + e.text("tz");
}

std::string Matrix(const DialogEntries& e, const TransformOptions&, const std::string&) {
    std::string s;
    for (const char* field : {"m11", "m12", "m13", "m21", "m22", "m23", "m31", "m32", "m33"})
        s += (s.empty() ? "" : ",") + e.text(field);
    return s;
}

TransformDescription MakeTranslation() {
    TransformDescription d;
    d.form.windowName = "FVerschieben";
    d.form.caption = {"Verschieben", "Translate"};
    d.form.menuItem = "Schieben1";
    d.form.fields = {{"tx", 1, "0", {"trans  &x:", "trans  &x:"}, {}},
                     {"ty", 2, "0", {"trans  &y:", "trans  &y:"}, {}},
                     {"tz", 3, "0", {"trans  &z:", "trans  &z:"}, {}},
                     Count(0, 100)};
    d.form.infoMessage = 32;
    d.code = "T";
    d.parameterCount = 3;
    d.countField = "UDpos";
    d.countSlot = 4;
    d.animation = d.userSystem = true;
    d.parameters = Translation;
    return d;
}

TransformDescription MakeMirror() {
    TransformDescription d;
    d.form.windowName = "FSpiegeln";
    d.form.caption = {"Spiegeln", "Symmetry"};
    d.form.menuItem = "SpiegelnanEbene1";
    d.form.fields = {{"EDa", 1, "1", {"&a:", "&a:"}, {}},
                     {"EDb", 2, "0", {"&b:", "&b:"}, {}},
                     {"EDc", 3, "0", {"&c:", "&c:"}, {}},
                     {"EDd", 4, "0", {"&d:", "&d:"}, {}}};
    d.form.choices = {{"Keb",
                       {"&spiegeln an", "&symmetry at"},
                       {{"[xy] - Ebene", "[xy] - plane"},
                        {"[yz] - Ebene", "[yz] - plane"},
                        {"[zx] - Ebene", "[zx] - plane"},
                        {"beliebiger Ebene", "any plane"}},
                       1}};
    d.form.infoMessage = 45;
    d.code = "SP";
    d.parameterCount = 4;
    d.userSystem = true;
    d.copyOptionsOnClick = true;
    d.keptDesignTexts = {"CHgru", "CHpf"};
    d.planeFields = {"EDa", "EDb", "EDc", "EDd"};
    d.parameters = MirrorPlane;
    return d;
}

TransformDescription MakeDilation() {
    TransformDescription d;
    d.form.windowName = "FStreck";
    d.form.caption = {"zentrische Streckung", "central scaling"};
    d.form.menuItem = "zentrischeStreckung1";
    // The factor stands last in the form but first in the written parameters. ValidateTransform
    // reads it from slot 4, so the tag of tf must not change.
    d.form.fields = {{"tx", 1, "0", {"Zentrum  &x:", "center  &x:"}, {}},
                     {"ty", 2, "0", {"Zentrum  &y:", "center  &y:"}, {}},
                     {"tz", 3, "0", {"Zentrum  &z:", "center  &z:"}, {}},
                     {"tf", 4, "1", {"Fak&tor:", "fac&tor:"}, {}},
                     Count(0, 100)};
    d.code = "Z";
    d.parameterCount = 4;
    d.countField = "UDpos";
    d.countSlot = 5;
    d.countOnlyWhileCopying = true;
    d.animation = d.userSystem = true;
    d.parameters = Dilation;
    return d;
}

TransformDescription MakeMatrix() {
    TransformDescription d;
    d.form.windowName = "FMatrix33";
    d.form.caption = {"Matrix 3x3", "Matrix (3x3)"};
    d.form.menuItem = "Matrix331";
    int tag = 1;
    // Tags run from 1 to 9 along the rows. The std::string makes the comparison one of characters,
    // not pointers, so m11, m22 and m33 start at 1 and the rest at 0: the identity.
    for (const char* row : {"1", "2", "3"})
        for (const char* column : {"1", "2", "3"}) {
            const std::string name = std::string("m") + row + column;
            d.form.fields.push_back({name, tag, std::string(row) == column ? "1" : "0", {name, name}, {}});
            ++tag;
        }
    d.form.fields.push_back(Count(10, 20));
    d.form.infoMessage = 253;
    d.code = "M";
    d.parameterCount = 9;
    d.countField = "UDpos";
    d.countSlot = 10;
    // With its tag kept, an empty count is refused even without copying; in the other dialogs that
    // have a count it becomes 1.
    d.countTagKept = true;
    d.countMessageOffset = 15;
    d.keptDesignTexts = {"RGOBJ"};
    d.parameters = Matrix;
    return d;
}

const ChoiceSpec AxisChoice(const Caption& title) {
    return {"Achse",
            title,
            {{"x - Achse", "x - axis"}, {"y - Achse", "y - axis"}, {"z - Achse", "z - axis"},
             {"beliebige Gerade", "any line"}},
            0};
}

// The six axis point fields, counted from the first tag.
void AddAxisFields(TransformDescription& d, int firstTag) {
    const char* names[6] = {"Tx1", "Ty1", "Tz1", "Tx2", "Ty2", "Tz2"};
    // For i = 4 the name is Ty2 and the label y2:. AxisPointsCoincide needs this order in
    // axisFields: three coordinates of one point, then three of the other.
    for (int i = 0; i < 6; ++i) {
        const std::string label = std::string(1, "xyz"[i % 3]) + std::to_string(i / 3 + 1) + ":";
        d.form.fields.push_back({names[i], firstTag + i, "", {label, label}, {}});
        d.axisFields.push_back(names[i]);
    }
}

std::array<std::string, 6> AxisTexts(const DialogEntries& e) {
    return {e.text("Tx1"), e.text("Ty1"), e.text("Tz1"), e.text("Tx2"), e.text("Ty2"), e.text("Tz2")};
}

TransformLines Rotation(const DialogEntries& e, const TransformOptions& o, const std::string& w) {
    const std::string angle = o.animated ? Animated(e.text("Winkel"), w) : e.text("Winkel");
    return RotationLines(e.choice("Achse"), angle, AxisTexts(e), UserSystemInUse(o));
}

TransformLines Screw(const DialogEntries& e, const TransformOptions& o, const std::string& w) {
    std::string angle = e.text("Winkel"), shift = e.text("versch");
    if (o.animated) angle = Animated(angle, w), shift = Animated(shift, w);
    const Vector3 p1{e.value("Tx1"), e.value("Ty1"), e.value("Tz1")};
    const Vector3 p2{e.value("Tx2"), e.value("Ty2"), e.value("Tz2")};
    return ScrewLines(e.choice("Achse"), angle, shift, p1, p2);
}

TransformDescription MakeRotation() {
    TransformDescription d;
    d.form.windowName = "FDrehen";
    d.form.caption = {"Drehung um Achse", "Rotation about an axis"};
    d.form.menuItem = "Drehen1";
    d.form.fields = {{"Winkel", 1, "", {"&Winkel:", "&angle:"}, {}}, Count(0, 100)};
    // Tag 2 is skipped because the count takes that slot during the check; the axis points use 3
    // to 8.
    AddAxisFields(d, 3);
    d.form.choices = {AxisChoice({"&Drehachse", "&rotation axis"})};
    d.form.infoMessage = 266;
    d.code = "D";
    d.parameterCount = 3;
    d.countField = "UDpos";
    d.countSlot = 2;
    d.countMessageOffset = 15;
    d.animation = d.userSystem = true;
    d.lines = Rotation;
    return d;
}

TransformDescription MakeScrew() {
    TransformDescription d;
    d.form.windowName = "FSchraubung";
    d.form.caption = {"Schraubung um Achse", "helical motion"};
    d.form.menuItem = "Verschrauben1";
    d.form.fields = {{"Winkel", 1, "", {"&Winkel:", "&angle:"}, {}},
                     {"versch", 2, "", {"Ver&schiebung:", "&shift:"}, {}},
                     Count(0, 100)};
    AddAxisFields(d, 4);
    d.form.choices = {AxisChoice({"&Schraubachse", "&screw axis"})};
    d.form.infoMessage = 266;
    d.code = "D";
    d.parameterCount = 3;
    d.countField = "UDpos";
    d.countSlot = 3;
    d.animation = true;
    // userSystem stays unset, so ComposeTransformLines forces world coordinates and Screw can pass
    // the points on unconverted.
    d.lines = Screw;
    return d;
}

// Has no fields and sets neither parameters nor lines. ComposeTransformLines must not be called
// for it, since calling an empty std::function throws.
TransformDescription MakeMotion() {
    TransformDescription d;
    d.form.windowName = "FBewegen";
    d.form.caption = {"Bewegen", "Move, align"};
    d.keptDesignTexts = {"CHgru"};
    d.form.menuItem = "Bewegen1";
    d.code = "T";
    d.parameterCount = 3;
    d.animation = true;
    d.copyOptionsOnClick = true;
    d.picksMotion = true;
    return d;
}

// Gives -1 for an unknown name. An empty countField matches no field, which is how dialogs without
// a count are recognised.
int FieldIndex(const TransformDescription& d, const std::string& name) {
    for (size_t i = 0; i < d.form.fields.size(); ++i)
        if (d.form.fields[i].name == name) return static_cast<int>(i);
    return -1;
}

TransformVerdict Refuse(int field, CheckFailure failure = {}) { return {false, field, std::move(failure), false, false}; }

// The mirror's plane of four fields: its own reading and its own refusal.
std::optional<TransformVerdict> CheckPlane(const TransformDescription& d, std::vector<FormField>& fields) {
    std::vector<size_t> at;
    for (const std::string& name : d.planeFields) at.push_back(static_cast<size_t>(FieldIndex(d, name)));
    Plane plane;
    const PlaneEditsResult r =
        ReadPlaneEdits(fields[at[0]].text, fields[at[1]].text, fields[at[2]].text, fields[at[3]].text, plane);
    if (r.fault == PlaneEditFault::None) return std::nullopt;
    // The other faults are numbered by field from 1, so fault 3 means the third name, EDc. NoPlane
    // belongs to no single field, and the focus goes to the first.
    const size_t faulty = r.fault == PlaneEditFault::NoPlane ? 0 : static_cast<size_t>(r.fault) - 1;
    return Refuse(static_cast<int>(at[faulty]), {"", 0, r.errorText, 10});
}

// Finds the coordinates by tag, so it works only with "any line" chosen; otherwise
// TransformFormFields has set these tags to 0.
bool AxisPointsCoincide(const TransformDescription& d, const std::vector<FormField>& fields,
                        const FormValues& values) {
    const auto value = [&](int i) {
        return values.slot(fields[static_cast<size_t>(FieldIndex(d, d.axisFields[static_cast<size_t>(i)]))].tag);
    };
    return PointDistance({value(0), value(1), value(2)}, {value(3), value(4), value(5)}) < Epsilon;
}

bool IsWholeCount(Extended n) { return n >= 1 && std::floor(n) == n; }

}  // namespace

// Built on the first call and kept until the program ends, so the pointers in TransformDialogs
// stay valid. The other dialog getters work the same way.
const TransformDescription& TranslationDialog() {
    static const TransformDescription d = MakeTranslation();
    return d;
}
const TransformDescription& MirrorDialog() {
    static const TransformDescription d = MakeMirror();
    return d;
}
const TransformDescription& DilationDialog() {
    static const TransformDescription d = MakeDilation();
    return d;
}
const TransformDescription& MatrixDialog() {
    static const TransformDescription d = MakeMatrix();
    return d;
}
const TransformDescription& RotationDialog() {
    static const TransformDescription d = MakeRotation();
    return d;
}
const TransformDescription& ScrewDialog() {
    static const TransformDescription d = MakeScrew();
    return d;
}
const TransformDescription& MotionDialog() {
    static const TransformDescription d = MakeMotion();
    return d;
}
const std::vector<const TransformDescription*>& TransformDialogs() {
    static const std::vector<const TransformDescription*> all = {
        &TranslationDialog(), &MirrorDialog(), &DilationDialog(), &MatrixDialog(),
        &RotationDialog(),    &ScrewDialog(),  &MotionDialog()};
    return all;
}

// Item 0 gives 0, 0, 1, 0, matching what MirrorPlane writes. The fourth text stays 0 for the
// coordinate planes because they pass through the origin.
std::vector<std::string> MirrorPlaneTexts(int item) {
    std::vector<std::string> texts(4, "0");
    if (item == 0) texts[2] = "1";
    if (item == 1) texts[0] = "1";
    if (item == 2) texts[1] = "1";
    if (item == AnyPlane) texts.assign(4, "?");
    return texts;
}

std::vector<FormField> TransformFormFields(const TransformDescription& dialog, const std::vector<std::string>& texts,
                                           const std::vector<int>& choices) {
    std::vector<FormField> fields = DefaultFormFields(dialog.form);
    for (size_t i = 0; i < texts.size() && i < fields.size(); ++i) fields[i].text = texts[i];
    const bool anyPlane = !choices.empty() && choices.front() == AnyPlane;
    for (const std::string& name : dialog.planeFields)
        fields[static_cast<size_t>(FieldIndex(dialog, name))].enabled = anyPlane;
    for (const std::string& name : dialog.axisFields) {
        FormField& f = fields[static_cast<size_t>(FieldIndex(dialog, name))];
        f.enabled = anyPlane;
        // Without a tag the unused point fields, whose texts start empty, do not hold up the
        // search for empty fields.
        if (!anyPlane) f.tag = 0;
    }
    return fields;
}

TransformVerdict ValidateTransform(const TransformDescription& d, std::vector<FormField>& fields,
                                   const std::vector<int>& choices, const TransformOptions& options,
                                   const DialogFrame& frame) {
    const int count = FieldIndex(d, d.countField);
    FormField* countField = count >= 0 ? &fields[static_cast<size_t>(count)] : nullptr;
    // Taken out for the moment, so a blank count does not stop the search below; it is treated
    // separately afterwards.
    if (countField && !d.countTagKept) countField->tag = 0;
    if (const int tag = FirstEmptyEdit(fields); tag > 0) {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].tag == tag) return Refuse(static_cast<int>(i));
    }
    if (countField) {
        // A blank count matters only when copies are wanted. Otherwise it is filled with 1, so the
        // reading below finds a number.
        const bool empty = countField->text.find_first_not_of(' ') == std::string::npos;
        if (empty && options.copying) return Refuse(count);
        if (empty) countField->text = "1";
        // Has to happen before ReadFormValues: values are filed by tag, and both the count check
        // and WriteTransform look in countSlot.
        countField->tag = d.countSlot;
    }
    FormValues values;
    if (const FormReadResult read = ReadFormValues(fields, frame, values); !read.ok) return Refuse(read.fieldIndex);
    // A scaling without copies has its count read but not checked; the other dialogs with a count
    // insist on a whole number from 1 either way.
    const bool countChecked = countField && (!d.countOnlyWhileCopying || options.copying);
    if (countChecked && !IsWholeCount(values.slot(d.countSlot)))
        return Refuse(count, {"", CountMessage, "", d.countMessageOffset});
    if (!d.planeFields.empty() && choices.front() == AnyPlane)
        if (std::optional<TransformVerdict> refused = CheckPlane(d, fields)) return *refused;
    if (!d.axisFields.empty() && choices.front() == AnyAxis && AxisPointsCoincide(d, fields, values))
        return Refuse(FieldIndex(d, d.axisFields.front()));
    if (d.code == "Z") {
        const Extended edge = ShortestEdgeLength(nullptr, 1);
        // Keeps the shortest edge from shrinking to almost nothing: an edge of 2 with factor
        // 0.0002 would be 0.0004 long and is refused. Negative factors are judged by size alone.
        if (std::fabs(values.slot(4)) * edge < 0.0005L)
            return Refuse(FieldIndex(d, "tf"), {"", FactorTooSmallMessage, "", 10});
    }
    TransformVerdict verdict{true, -1, {}, false, false};
    // A determinant near 0 is accepted with a message, not refused: rows 1 0 0, 0 1 0, 0 0 0 press
    // everything into the [xy] plane. The flag makes WriteTransform remove the faces.
    if (d.code == "M" && std::fabs(Matrix3Determinant(values.values.data())) < Epsilon) {
        countField->text = "1";
        ShowNumberedMessageNear(SingularMatrixMessage, 0, 0);
        verdict.singular = true;
    }
    // Tested last, so faulty entries are reported before a missing selection.
    if (!model().SelectionHead) return {false, -1, {}, true, false};
    return verdict;
}

TransformLines ComposeTransformLines(const TransformDescription& d, std::vector<FormField>& fields,
                                     const std::vector<int>& choices, const TransformOptions& options) {
    TrimFormEdits(fields);
    const std::string w = d.animation && options.animated ? AnimationVariableName() : std::string();
    TransformOptions used = options;
    // Options the dialog does not offer are switched off in a copy, so the parameter functions can
    // rely on them without knowing the dialog.
    used.animated = d.animation && options.animated;
    if (!d.userSystem) used.worldCoordinates = true;
    const DialogEntries entries = EntriesOf(d.form, fields, choices, false);
    if (d.lines) return d.lines(entries, used, w);
    return {d.code, d.parameters(entries, used, w), "", ""};
}

std::string ComposeTransformLine(const TransformDescription& d, std::vector<FormField>& fields,
                                 const std::vector<int>& choices, const TransformOptions& options) {
    const TransformLines lines = ComposeTransformLines(d, fields, choices, options);
    return "  " + lines.code + "(" + lines.parameters + ")";
}

// An empty text or a width of 0 stands for keeping the original's value. In BasicModuleMode the
// group is kept whatever the box says.
CopyStyle TransformCopyStyle(const TransformOptions& options) {
    const Preferences& p = prefs();
    const HeaderStyle current = CurrentHeaderStyle();
    return {options.keepColour ? "" : current.colour, options.keepWidth ? 0 : p.CurrentLineWidth,
            options.keepGroup || p.BasicModuleMode ? "" : current.group};
}

void WriteTransform(const TransformDescription& d, std::vector<FormField>& fields, const std::vector<int>& choices,
                    const TransformOptions& options, bool singular) {
    const TransformLines lines = ComposeTransformLines(d, fields, choices, options);
    int count = 1;
    if (const int at = FieldIndex(d, d.countField); at >= 0) {
        FormValues values;
        // Read without messages, as the formulas have passed the check. The count is found here
        // because ValidateTransform left its slot as the tag.
        ReadFormValuesQuiet(fields, values);
        count = static_cast<int>(values.slot(d.countSlot));
    }
    ModelState& m = model();
    // Remembered before the lines are applied, because the copies are found later as everything
    // behind this object.
    Objektdaten* lastBefore = m.ObjectListTail;
    Texte* firstCopy = ApplyTransformLines(lines, options.copying ? count : 0, TransformCopyStyle(options));
    // Without copies the chosen objects themselves are flattened, so they lose their faces before
    // the redraw. Entries without an object are passed over, and the walk stops at SelectionTail.
    if (singular && !options.copying)
        for (SelectionEntry* e = m.SelectionHead; e; e = e->next) {
            bool done = false;
            if (e->object) RemoveObjectFaces(e->object, nullptr, done);
            if (e == m.SelectionTail) break;
        }
    // Copies and moved objects stand already: the redraw runs nothing.
    RegenerateScene(nullptr);
    if (!singular || !firstCopy) return;
    // The flattened copies keep no faces.
    for (Objektdaten* o = lastBefore ? lastBefore->next : m.ObjectListHead; o; o = o->next) {
        bool done = false;
        RemoveObjectFaces(o, nullptr, done);
    }
    // These faces went after the first redraw, so the scene is built once more.
    RegenerateScene(nullptr);
}

}  // namespace kiv
