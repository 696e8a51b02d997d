#pragma once
// A fixed-size box that paints a dialog's sketch on the window's colour.

#include <QWidget>

#include "dialogs/dialog_description.h"

namespace kiv {

class SketchView : public QWidget {
    Q_OBJECT
public:
    explicit SketchView(QWidget* parent);
    void setSketch(DialogSketch sketch);
    const DialogSketch& sketch() const { return sketch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DialogSketch sketch_;
};

}  // namespace kiv
