#pragma once
// The segment length dialog: a segment chosen in the drawing (or the one a
// pop-up was opened on) gets a typed length, a percentage of its length, or
// runs up to a picked line or plane. OK replaces the segment.

#include <optional>
#include <string>
#include <utility>

#include "core/vectors.h"
#include "ui/dialogs/form_dialog.h"

class QPushButton;

namespace kiv {

class SegmentLengthWindow : public FormDialog {
    Q_OBJECT
public:
    explicit SegmentLengthWindow(QWidget* parent);

    void applyLanguage(int32_t language);
    // The segment with A, the end that stays, and B; the length shown.
    void chooseSegment(Objektdaten* segment, const Vector3& a, const Vector3& b);
    void setTargetLine(const Vector3& start, const Vector3& end);
    void setTargetPlane(const Plane& plane);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) override;

private:
    void followChoice();
    void pickSegment();
    void pickTarget();
    void reset();

    QPushButton* segmentLabel_ = nullptr;
    QPushButton* targetLabel_ = nullptr;
    Objektdaten* segment_ = nullptr;
    Vector3 a_, b_;
    std::optional<std::pair<Vector3, Vector3>> targetLine_;
    std::optional<Plane> targetPlane_;
    std::string initialLength_;
};

}  // namespace kiv
