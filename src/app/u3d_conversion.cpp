/*
 * Runs an outside program that turns a VRML file into a U3D file, and keeps the user able to stop
 * it. The converter path comes from the settings or the caller and is resolved before use. The
 * conversion starts the program with its output in a temporary folder, waits in a local event loop
 * under a progress window, and checks how the program ended. Only then are the bytes copied to the
 * target, so an earlier failure or a cancel leaves an existing U3D file as it was.
 */
#include "app/u3d_conversion.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <signal.h>
#include <unistd.h>

#include "core/status_texts.h"
#include "protocol/project_management.h"
#include "protocol/text_file_save.h"

namespace kiv {

namespace {

constexpr TextPair ConvertingText = {"The VRML file is converted to U3D ...",
                                     "Die VRML-Datei wird in U3D umgewandelt ..."};

// Finished says only that the process has ended by itself; whether it succeeded is judged
// afterwards from its exit status and its output.
enum class ProcessWait { Finished, Cancelled, TimedOut };

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A wrapper script's own children go with it: the converter leads its own
// process group, and the whole group is killed.
void KillConverter(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    const qint64 leader = process.processId();
    // A negative number addresses the process group. The group has the converter's own process id
    // because the child called setpgid(0, 0) before the program started. The test for a positive
    // id matters: kill with 0 would hit KIV's own group.
    if (leader > 0) ::kill(-static_cast<pid_t>(leader), SIGKILL);
    process.kill();
    process.waitForFinished();
}

// Window-modal, so that no other command starts while the converter runs.
ProcessWait WaitUnderProgress(QProcess& process, QWidget* window, int timeoutMs) {
    // The range 0 to 0 gives a busy bar without a percentage, as the converter's progress is not
    // known.
    QProgressDialog progress(Text(CurrentText(ConvertingText)),
                             Text(CurrentText(MessageWindowTexts[CancelButtonText])), 0, 0, window);
    progress.setObjectName(QStringLiteral("U3dConversionProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    ProcessWait outcome = ProcessWait::Finished;
    // The first reason wins: when the limit runs out after a cancel, the outcome stays Cancelled.
    const auto stop = [&](ProcessWait why) {
        if (outcome == ProcessWait::Finished) outcome = why;
        loop.quit();
    };
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { stop(ProcessWait::Cancelled); });
    QObject::connect(&progress, &QDialog::rejected, &loop, [&] { stop(ProcessWait::Cancelled); });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { stop(ProcessWait::TimedOut); });
    // A quick converter may have ended during waitForStarted, its finished signal already sent.
    // Without this test the loop would then wait for the user or the time limit.
    if (process.state() == QProcess::NotRunning) return ProcessWait::Finished;
    progress.show();
    limit.start(timeoutMs);
    loop.exec();
    // The loop may also have ended from outside; only a finished process counts as finished.
    if (process.state() != QProcess::NotRunning) {
        KillConverter(process);
        if (outcome == ProcessWait::Finished) outcome = ProcessWait::Cancelled;
    }
    return outcome;
}

ConversionResult Failed(const std::string& why) { return {ConversionEnd::Failed, why}; }

}  // namespace

std::string FindU3dConverter() { return FindU3dConverter(projectManagement().U3dConverter); }

std::string FindU3dConverter(const std::string& program) {
    const QString name = Text(program);
    if (name.isEmpty()) return {};
    if (!name.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(name).toStdString();
    // A relative path would depend on the folder KIV was started from.
    if (!name.startsWith(QLatin1Char('/'))) return {};
    // The file test also refuses folders, which often carry the execute permission too.
    const QFileInfo file(name);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath().toStdString() : std::string();
}

ConversionResult ConvertVrmlToU3d(const std::string& converter, const std::string& vrmlFile,
                                  const std::string& u3dFile, QWidget* window, int timeoutMs) {
    // Declared before the process, so it is destroyed after it: the folder goes, with all its
    // content, on every return, but not before the process object.
    QTemporaryDir work;
    if (!work.isValid()) return Failed("no temporary folder for the conversion");
    const QString output = work.filePath(QStringLiteral("model.u3d"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A converter that asks for input reads the end of the file at once instead of waiting for an
    // answer.
    process.setStandardInputFile(QProcess::nullDevice());
    // Runs in the child just before the program starts and makes it a group leader, which
    // KillConverter relies on.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(Text(converter), {QStringLiteral("-i"), Text(vrmlFile), QStringLiteral("-o"), output,
                                    QStringLiteral("-m"), QStringLiteral("vc"), QStringLiteral("fc"),
                                    QStringLiteral("wn")});
    if (!process.waitForStarted()) return Failed(converter + " could not be started");
    switch (WaitUnderProgress(process, window, timeoutMs)) {
    case ProcessWait::Cancelled:
        return {ConversionEnd::Cancelled, {}};
    case ProcessWait::TimedOut:
        return Failed(converter + " did not finish and was stopped");
    case ProcessWait::Finished:
        break;
    }
    // Both tests are needed: a crash counts as failure whatever the exit code says.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Failed(converter + " failed (exit code " + std::to_string(process.exitCode()) + ")");
    QFile result(output);
    // An exit code of 0 does not prove that there is output; a missing or empty file also ends
    // here, before the target is touched.
    if (!result.open(QIODevice::ReadOnly) || result.size() == 0) return Failed(converter + " wrote no U3D file");
    const QByteArray bytes = result.readAll();
    std::string cause;
    if (!WriteFileSafely(u3dFile, bytes.toStdString(), &cause)) return Failed("cannot write " + u3dFile + ": " + cause);
    return {ConversionEnd::Written, {}};
}

}  // namespace kiv
