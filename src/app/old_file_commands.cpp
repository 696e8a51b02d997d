/*
 * Opens the converter of older files from its menu item and supplies the open dialog it asks for.
 * The request travels from OldFilesWindow through the main window's chooseOldFiles member to
 * ChooseOldFilesInDialog, and the chosen files come back the same way.
 */
#include "app/old_file_commands.h"

#include <QFileDialog>
#include <QStringList>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "ui/export/old_files_window.h"

namespace kiv {

namespace {

constexpr CommandId ConvertItem = CommandId::ConvertOldFiles;

}  // namespace

std::optional<ChosenOldFiles> ChooseOldFilesInDialog(QWidget* parent, const OldFilesRequest& request) {
    QStringList filters;
    for (const std::string& filter : request.filters) filters << QString::fromStdString(filter);
    // Filter indexes count from 1: index 2 reads filters[1], and if the user keeps that filter, 1
    // + 1 = 2 goes back below. An index outside the list gives an empty string here.
    QString selected = filters.value(request.filterIndex - 1);
    const QStringList files = QFileDialog::getOpenFileNames(
        parent, QString::fromStdString(request.title), QString::fromStdString(request.folder),
        filters.join(QStringLiteral(";;")), &selected, QFileDialog::ReadOnly);
    if (files.isEmpty()) return std::nullopt;
    ChosenOldFiles chosen;
    for (const QString& file : files) chosen.files.push_back(file.toStdString());
    chosen.filterIndex = static_cast<int>(filters.indexOf(selected)) + 1;
    return chosen;
}

void ConnectOldFileCommands(MainWindow& window) {
    window.chooseOldFiles = [&window](const OldFilesRequest& request) {
        return ChooseOldFilesInDialog(&window, request);
    };
    window.connectCommand(ConvertItem, [&window] {
        // Through the window's member, so that a test can answer in the dialog's place.
        OldFilesWindow dialog(&window, [&window](const OldFilesRequest& request) {
            return window.chooseOldFiles ? window.chooseOldFiles(request) : std::nullopt;
        });
        dialog.exec();
    });
}

}  // namespace kiv
