#include "Diagnostics/EventJournal.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Diagnostics/DiagnosticsLogging.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Core/NetworkConfig.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Platform/CrashReporting/CrashJournalLine.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>

using namespace Qt::StringLiterals;

EventJournal::EventJournal(SettingsStore &settings, Clock &clock, QString path, qint64 rotationThresholdBytes)
    : m_settings(settings)
    , m_clock(clock)
    , m_path(std::move(path))
    , m_rotationThresholdBytes(rotationThresholdBytes)
    , m_queue(AppIdentity::qualified(u"debug-log.jsonl"_s))
{
}

EventJournal::~EventJournal()
{
    m_queue.waitUntilIdle();
    QMutexLocker lock(&m_fileLock);
    stopCrashLine();
}

QString EventJournal::defaultPath()
{
    const QString root = RuntimeFolder::root();
    return root.isEmpty() ? QString() : root + u'/' + QString::fromLatin1(fileName);
}

bool EventJournal::jsonlEnabled() const
{
    return m_settings.get(DiagnosticsSettings::journalEnabled);
}

void EventJournal::enqueueJSONLRecord(const PendingEventRecord &record)
{
    if (!jsonlEnabled()) {
        // Switched off: a crash writes no line either.
        if (m_crashLineFd.load() >= 0) {
            m_queue.dispatch([this] {
                QMutexLocker lock(&m_fileLock);
                stopCrashLine();
            });
        }
        return;
    }
    m_queue.dispatch([this, record] {
        if (const auto line = makeJSONLRecordData(record))
            appendJSONLRecord(*line);
    });
}

void EventJournal::deleteJSONLFile()
{
    QMutexLocker lock(&m_fileLock);
    stopCrashLine();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void EventJournal::waitUntilIdle()
{
    m_queue.waitUntilIdle();
}

std::optional<QByteArray> EventJournal::makeJSONLRecordData(const PendingEventRecord &record)
{
    QJsonObject object{
        {u"ts"_s, NetworkConfig::formatIso8601Fractional(record.now)},
        {u"kind"_s, record.kindRaw()},
        // Cleaned at the door of the log, like everything else in the record.
        {u"msg"_s, record.message},
    };
    // The journal never names the application: only whether there was one.
    if (!record.host.isEmpty())
        object.insert(u"host"_s, QString::fromLatin1(DiagnosticRedaction::redactedMarker));
    if (!record.payload.isEmpty())
        object.insert(u"payload"_s, QJsonObject::fromVariantMap(record.payload));

    // QJsonObject keeps its keys sorted, nested objects included. The line escapes "/" as "\/"
    // like the journals written on the other platforms, so tools compare lines byte for byte.
    // Outside strings compact JSON has no slash, so the replacement only touches string content.
    QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (line.isEmpty())
        return std::nullopt;
    line.replace('/', "\\/");
    return line;
}

void EventJournal::appendJSONLRecord(const QByteArray &line)
{
    QMutexLocker lock(&m_fileLock);
    if (m_path.isEmpty())
        return;

    auto file = RuntimeFolder::openPrivateFile(m_path, QIODevice::WriteOnly | QIODevice::Append);
    if (!file) {
        writeFresh(line);
        aimCrashLine();
        return;
    }
    if (file->size() > m_rotationThresholdBytes) {
        file.reset();
        rotate();
        // The rotation wrote a new file in the old one's place.
        aimCrashLine();
        file = RuntimeFolder::openPrivateFile(m_path, QIODevice::WriteOnly | QIODevice::Append);
        if (!file) {
            writeFresh(line);
            aimCrashLine();
            return;
        }
    }
    // One write call per line keeps a line whole even if a reader looks mid-append.
    file->write(line + '\n');
    if (m_crashLineFd < 0)
        aimCrashLine();
}

void EventJournal::aimCrashLine()
{
    // Opened like the journal's own file: never through a symlink planted in its place.
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        stopCrashLine();
        return;
    }
    CrashJournalLine::setTarget(fd);
    m_crashLineFd = fd;
}

void EventJournal::stopCrashLine()
{
    CrashJournalLine::releaseTarget(m_crashLineFd.exchange(-1));
}

void EventJournal::rotate()
{
    QByteArray content;
    {
        auto file = RuntimeFolder::openPrivateFile(m_path, QIODevice::ReadOnly);
        if (!file)
            return;
        content = file->readAll();
        if (file->error() != QFileDevice::NoError)
            return;
    }
    const qint64 keep = content.size() * 7 / 10;
    QByteArray kept = content.right(keep);
    // Start at a whole line unless the kept part is a single unfinished one.
    const qsizetype firstFeed = kept.indexOf('\n');
    if (firstFeed >= 0)
        kept.remove(0, firstFeed + 1);

    QString error;
    if (!RuntimeFolder::writePrivateFile(m_path, kept, &error))
        qCWarning(lcDiagnostics) << "journal rotation failed:" << error;
}

void EventJournal::writeFresh(const QByteArray &line)
{
    if (!RuntimeFolder::writePrivateFile(m_path, line + '\n'))
        qCDebug(lcDiagnostics) << "journal line lost: the file cannot be created";
}

double EventJournal::recentCostEstimateUSDFromJSONL(int hours) const
{
    QByteArray content;
    {
        auto file = RuntimeFolder::openPrivateFile(m_path, QIODevice::ReadOnly);
        if (!file)
            return 0;
        content = file->readAll();
    }
    const QDateTime cutoff = m_clock.now().addSecs(-qint64(hours) * 3600);

    double sum = 0;
    for (const QByteArray &line : content.split('\n')) {
        if (line.isEmpty() || !line.contains("estimated_cost_usd"))
            continue;
        // A half-written or foreign line is skipped, never fatal.
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject())
            continue;
        const QJsonObject object = document.object();
        const QJsonValue ts = object.value(u"ts"_s);
        if (!ts.isString())
            continue;
        const auto when = NetworkConfig::parseIso8601(ts.toString());
        if (!when || *when < cutoff)
            continue;
        const QJsonValue payload = object.value(u"payload"_s);
        if (!payload.isObject())
            continue;
        const QJsonValue cost = payload.toObject().value(u"estimated_cost_usd"_s);
        if (cost.isDouble())
            sum += cost.toDouble();
    }
    return sum;
}

std::optional<QByteArray> EventJournal::journalTail(const QString &path, qint64 limit)
{
    auto file = RuntimeFolder::openPrivateFile(path, QIODevice::ReadOnly);
    if (!file)
        return std::nullopt;
    const qint64 size = file->size();
    if (size <= 0)
        return std::nullopt;
    const qint64 start = (limit > 0 && limit >= size) ? 0 : size - limit;
    if (start >= size || !file->seek(start))
        return std::nullopt;
    QByteArray bytes = file->readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    if (start > 0) {
        const qsizetype firstFeed = bytes.indexOf('\n');
        if (firstFeed >= 0)
            bytes.remove(0, firstFeed + 1);
    }
    return bytes;
}
