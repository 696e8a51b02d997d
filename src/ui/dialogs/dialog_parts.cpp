/*
 * Creates the labelled edits and the button row that dialog windows are put together from. The
 * widgets become children of the window, while the two layouts have no parent until the caller
 * adds them to its own. Edits and buttons get object names, by which the dialogs find them again
 * with findChild.
 */
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/window_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kiv {

FieldGrid MakeFieldGrid(QWidget* window, const std::vector<FieldSpec>& fields) {
    FieldGrid made;
    made.grid = new QGridLayout;
    int row = 0;
    for (const FieldSpec& f : fields) {
        auto* label = new QLabel(window);
        auto* edit = new QLineEdit(QString::fromStdString(f.defaultText), window);
        edit->setObjectName(QString::fromStdString(f.name));
        edit->setProperty("tag", f.tag);
        label->setBuddy(edit);
        // A caption in just one of the two languages is enough to leave the label unmarked.
        if (f.label.german.empty() && f.label.english.empty()) MarkWithoutOwnText(*label);
        made.grid->addWidget(label, row, 0);
        made.grid->addWidget(edit, row, 1);
        // Labels and edits grow together, so index i is field i of the description and also row i
        // of the grid. FormDialog relies on this when it reads, labels and enables its fields.
        made.labels.push_back(label);
        made.edits.push_back(edit);
        ++row;
    }
    return made;
}

ButtonRow MakeButtonRow(QWidget* window, bool withInfo) {
    ButtonRow made;
    made.row = new QHBoxLayout;
    made.ok = new QPushButton(window);
    made.ok->setObjectName(QStringLiteral("BOK"));
    made.ok->setDefault(true);
    made.cancel = new QPushButton(window);
    made.cancel->setObjectName(QStringLiteral("Babbr"));
    made.row->addWidget(made.ok);
    made.row->addWidget(made.cancel);
    // Without the info button its pointer stays null, so callers have to test it before use.
    if (withInfo) {
        made.info = new QPushButton(window);
        made.info->setObjectName(QStringLiteral("BHI"));
        // Push buttons in a QDialog are auto-default, so this one would take Enter over from OK
        // once it had the focus.
        made.info->setAutoDefault(false);
        made.row->addWidget(made.info);
    }
    return made;
}

}  // namespace kiv
