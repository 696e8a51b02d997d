#pragma once
// The polygon and spline dialog: the shared form with a point list beside
// it, the polygon drawn in the drawing or typed, the plane typed or picked,
// and OK making the polygon and its smooth curve. It stays open across OKs.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/vectors.h"
#include "dialogs/spline_plane.h"
#include "ui/dialogs/form_dialog.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

class SplineDialog : public FormDialog {
    Q_OBJECT
public:
    explicit SplineDialog(QWidget* parent);

    void applyLanguage(int32_t language);
    QPlainTextEdit* pointList() const { return points_; }
    // The list written by the dialog itself: not counted as the user's edit.
    void setPointList(const std::vector<std::string>& lines);
    std::vector<std::string> pointListLines() const;
    // The choice and edits follow a polygon's plane: its points' plane, or
    // the given one for nil.
    void showPolygonPlane(Objektdaten* object, const Plane& plane);
    int planeChoice() const;

    // The change of a picked polygon, run as a command; none yet.
    std::function<void()> changePolygon;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void done(int result) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;

private:
    void addOwnControls();
    QPushButton* addClickLabel(const char* name);
    void choosePlane(int choice);
    void applyPlaneView(const PlaneEditsView& view, bool withPick);
    void followSmoothing();
    void showInfo();
    void drawPolygon();
    void pickPlane();
    // The plane edits read into the plane; false with the fault shown.
    bool readPlane();
    bool planeEditsFilled();
    void refuse(const std::string& text, QWidget* focus);
    void refuseNumbered(int message, QWidget* focus);
    void placeCaret(size_t line, size_t column);
    void appendDrawnPoints(std::vector<Vector3> points);
    bool makeObjects(const std::vector<Vector3>& points, const std::vector<int>& chosen, int parts);
    QCheckBox* smoothBox() const;
    QWidget* choiceWidget(const char* name) const;
    std::array<std::string, 4> planeTexts() const;
    int leftOfMessages() const;

    QPlainTextEdit* points_ = nullptr;
    QLabel* pointsCaption_ = nullptr;
    QLabel* planeCaption_ = nullptr;
    QLabel* partsCaption_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* pick_ = nullptr;
    QCheckBox* extendedSnap_ = nullptr;
    QPushButton* info_ = nullptr;
    bool writingList_ = false;
};

}  // namespace kiv
