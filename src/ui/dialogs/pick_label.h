#pragma once
// The label a dialog picks with: a flat button that starts a pick in the
// drawing, styled alike in every window.

#include <QPushButton>
#include <QString>

namespace kiv {

QPushButton* NewPickLabel(const QString& name, QWidget* parent);

}  // namespace kiv
