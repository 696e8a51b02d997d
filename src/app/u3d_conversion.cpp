#include "app/u3d_conversion.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/text_file_save.h"

namespace kiv {

namespace {

constexpr int ConversionTimeout = 120000;  // ms; large models take a while

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string FindU3dConverter() { return QStandardPaths::findExecutable(QStringLiteral("meshlabserver")).toStdString(); }

std::string ConvertVrmlToU3d(const std::string& converter, const std::string& vrmlFile, const std::string& u3dFile) {
    QTemporaryDir work;
    if (!work.isValid()) return "no temporary folder for the conversion";
    const QString output = work.filePath(QStringLiteral("model.u3d"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Text(converter), {QStringLiteral("-i"), Text(vrmlFile), QStringLiteral("-o"), output,
                                    QStringLiteral("-m"), QStringLiteral("vc"), QStringLiteral("fc"),
                                    QStringLiteral("wn")});
    if (!process.waitForStarted()) return converter + " could not be started";
    if (!process.waitForFinished(ConversionTimeout)) {
        process.kill();
        process.waitForFinished();
        return converter + " did not finish and was stopped";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return converter + " failed (exit code " + std::to_string(process.exitCode()) + ")";
    QFile result(output);
    if (!result.open(QIODevice::ReadOnly) || result.size() == 0) return converter + " wrote no U3D file";
    const QByteArray bytes = result.readAll();
    if (!WriteFileSafely(u3dFile, bytes.toStdString())) return "cannot write " + u3dFile;
    return {};
}

}  // namespace kiv
