#include "Voice/Pipeline/DebugAudioRetentionService.h"

#include "Core/Clock.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Voice/Pipeline/PipelineLogging.h"
#include "Voice/Pipeline/PipelineSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// Host ids come from window properties: only a plain file-name form of them goes into a name.
QString fileNamePart(const QString &host)
{
    static const QRegularExpression unsafe(u"[^A-Za-z0-9._-]"_s);
    QString part = host.left(64);
    part.replace(unsafe, u"_"_s);
    while (part.startsWith(u'.'))
        part.remove(0, 1);
    return part.isEmpty() ? u"unknown"_s : part;
}
}

DebugAudioRetentionService::DebugAudioRetentionService(SettingsStore &settings, Clock &clock)
    : m_settings(settings)
    , m_clock(clock)
{
}

std::optional<QString> DebugAudioRetentionService::archive(const QUrl &audioURL, const QString &host, bool force)
{
    if (!force && !m_settings.get(PipelineSettings::keepDebugAudio))
        return std::nullopt;
    return copyInto(QString::fromLatin1(archiveFolder), audioURL, host);
}

std::optional<QString> DebugAudioRetentionService::keepForRetry(const QUrl &audioURL, const QString &host)
{
    return copyInto(QString::fromLatin1(retryFolder), audioURL, host);
}

std::optional<QString> DebugAudioRetentionService::copyInto(const QString &folderName, const QUrl &audioURL,
                                                            const QString &host)
{
    const QString source = audioURL.toLocalFile();
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return std::nullopt;
    const QString folder = RuntimeFolder::subfolder(folderName);
    if (folder.isEmpty()) {
        qCWarning(lcPipeline) << "no private folder for" << folderName;
        return std::nullopt;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        qCWarning(lcPipeline) << "cannot read recording" << input.errorString();
        return std::nullopt;
    }
    const QString stamp = m_clock.now().toUTC().toString(u"yyyyMMdd-HHmmss-zzz"_s);
    const QString suffix = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    const QString target = QDir(folder).filePath(u"%1-%2-%3.wav"_s.arg(stamp, fileNamePart(host), suffix));
    QString error;
    const std::unique_ptr<QFile> output =
        RuntimeFolder::openPrivateFile(target, QIODevice::WriteOnly | QIODevice::NewOnly, &error);
    if (!output) {
        qCWarning(lcPipeline) << "cannot keep recording:" << error;
        return std::nullopt;
    }
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() || output->write(chunk) != chunk.size()) {
            qCWarning(lcPipeline) << "copy of recording failed:" << output->errorString();
            output->remove();
            return std::nullopt;
        }
    }
    return target;
}
