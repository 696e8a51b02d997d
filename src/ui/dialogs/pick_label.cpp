/*
 * Makes a pick button with auto-default off, so that Enter goes to the dialog's default button
 * instead.
 */
#include "ui/dialogs/pick_label.h"

namespace kiv {

QPushButton* NewPickLabel(const QString& name, QWidget* parent) {
    auto* label = new QPushButton(parent);
    label->setObjectName(name);
    label->setAutoDefault(false);
    label->setStyleSheet(QStringLiteral("background: white; color: navy; font-style: italic;"));
    return label;
}

}  // namespace kiv
