#include "app/edge_face_deletion_commands.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "app/main_window.h"
#include "core/message_window.h"
#include "core/preferences.h"
#include "display/axes.h"
#include "modelling/edge_face_deletion.h"

namespace kiv {
namespace {

QString Text(const char* english, const char* german) {
    return QString::fromUtf8(prefs().CurrentLanguage == 1 ? german : english);
}

// The chosen way as its letter; 0 when the dialog was cancelled.
char ChooseWay(QWidget* parent, bool faces) {
    QDialog dialog(parent);
    dialog.setWindowTitle(faces ? Text("Delete FACETES", "FLÄCHEN entfernen") : Text("Delete EDGE", "KANTEN entfernen"));
    auto* group = new QGroupBox(faces ? Text("delete facetes", "entferne Fläche") : Text("delete edges", "entferne Kanten"));
    auto* buttons = new QButtonGroup(&dialog);
    auto* groupLayout = new QVBoxLayout(group);
    const char* items[][2] = {{"one by one", "einzeln"},
                              {"crossed by an (open) polygon", "die ein (offenes) Polygon schneiden"},
                              {"inside a window", "die innerhalb eines Fensters liegen"},
                              {"all facetes of an object", "alle Flächen eines Objektes"}};
    for (int i = 0; i < (faces ? 4 : 3); ++i) {
        auto* radio = new QRadioButton(Text(items[i][0], items[i][1]));
        radio->setChecked(i == 0);
        buttons->addButton(radio, i);
        groupLayout->addWidget(radio);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addWidget(box);
    if (dialog.exec() != QDialog::Accepted) return 0;
    return "ELFO"[buttons->checkedId()];
}

void CmdDeleteEdgesOrFaces(MainWindow& window, char kind) {
    const char way = ChooseWay(&window, kind == 'F');
    if (way == 0) return;
    if ((way == 'L' || way == 'F') && IsMultiViewLayout()) {
        ShowNumberedMessageNear(85, 0, 60);
        return;
    }
    DeleteEdgesOrFaces(std::string{kind, way});
}

}  // namespace

void ConnectEdgeFaceDeletionCommands(MainWindow& window) {
    window.connectCommand(std::string("Kan"), [&window] { CmdDeleteEdgesOrFaces(window, 'K'); });
    window.connectCommand(std::string("Fla"), [&window] { CmdDeleteEdgesOrFaces(window, 'F'); });
}

}  // namespace kiv
