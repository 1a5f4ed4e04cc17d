/*
 * Keeps what a run knew in two files that share one stem: a JSON object for the scope, written as
 * a whole, and a file with one JSON breadcrumb per line that grows by appending. The newest lines
 * also stay in memory, so the breadcrumb file can be rewritten short without being read back. One
 * mutex orders the writes of both files. A later run passes the same stem to the static read,
 * which rebuilds a snapshot from whichever of the two files it can open.
 */
#include "Platform/CrashReporting/CrashRunJournal.h"

#include "Core/RuntimeFolder.h"
#include "Platform/CrashReporting/CrashHandler.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace
{
QJsonObject tagsJson(const QMap<QString, QString> &tags)
{
    QJsonObject json;
    for (auto it = tags.cbegin(); it != tags.cend(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

QJsonObject mapOfMaps(const QMap<QString, QVariantMap> &maps)
{
    QJsonObject json;
    for (auto it = maps.cbegin(); it != maps.cend(); ++it)
        json.insert(it.key(), QJsonObject::fromVariantMap(it.value()));
    return json;
}

// Inverts crashLevelName by trying each level, so reading needs no second table of names. A name
// that matches none, or a missing one, reads as Info.
CrashLevel levelNamed(const QString &name)
{
    for (const CrashLevel level : {CrashLevel::Debug, CrashLevel::Info, CrashLevel::Warning, CrashLevel::Error, CrashLevel::Fatal}) {
        if (crashLevelName(level) == name)
            return level;
    }
    return CrashLevel::Info;
}
}

// A limit below one is raised to one. At zero the list of recent lines would always be emptied,
// and each breadcrumb would meet the condition for a rewrite.
CrashRunJournal::CrashRunJournal(const QString &stem, int maxBreadcrumbs)
    : m_stem(stem)
    , m_maxBreadcrumbs(std::max(1, maxBreadcrumbs))
{
}

// Defaulted here and not in the header, which only forward-declares QFile; the unique_ptr needs
// the complete type to delete it.
CrashRunJournal::~CrashRunJournal() = default;

QJsonObject CrashRunJournal::breadcrumbToJson(const CrashBreadcrumb &breadcrumb)
{
    // Times are stored in UTC with milliseconds, so a different time zone in the run that reads
    // them does not shift them.
    QJsonObject json{{u"timestamp"_s, breadcrumb.timestamp.toUTC().toString(Qt::ISODateWithMs)},
                     {u"level"_s, crashLevelName(breadcrumb.level)},
                     {u"category"_s, breadcrumb.category}};
    // An empty message or data map is left out to keep the line short; breadcrumbFromJson turns a
    // missing key back into the same empty value.
    if (!breadcrumb.message.isEmpty())
        json.insert(u"message"_s, breadcrumb.message);
    if (!breadcrumb.data.isEmpty())
        json.insert(u"data"_s, QJsonObject::fromVariantMap(breadcrumb.data));
    return json;
}

CrashBreadcrumb CrashRunJournal::breadcrumbFromJson(const QJsonObject &json)
{
    CrashBreadcrumb breadcrumb;
    breadcrumb.timestamp = QDateTime::fromString(json.value(u"timestamp"_s).toString(), Qt::ISODateWithMs);
    breadcrumb.level = levelNamed(json.value(u"level"_s).toString());
    breadcrumb.category = json.value(u"category"_s).toString();
    breadcrumb.message = json.value(u"message"_s).toString();
    breadcrumb.data = json.value(u"data"_s).toObject().toVariantMap();
    return breadcrumb;
}

void CrashRunJournal::appendBreadcrumb(const CrashBreadcrumb &breadcrumb)
{
    // Compact JSON escapes line breaks inside strings, so a breadcrumb takes exactly one line,
    // which read relies on when it splits the file. The line is built before the lock is taken to
    // keep the locked part short.
    const QByteArray line = QJsonDocument(breadcrumbToJson(breadcrumb)).toJson(QJsonDocument::Compact) + '\n';
    const QString path = m_stem + QLatin1StringView(CrashHandler::breadcrumbsSuffix);
    QMutexLocker lock(&m_mutex);
    // The line joins the recent ones before any file work, so a rewrite below already contains it
    // and returns without appending it again.
    m_recentLines.append(line);
    while (m_recentLines.size() > m_maxBreadcrumbs)
        m_recentLines.removeFirst();
    // Appending keeps each breadcrumb cheap; the file is rewritten only once it holds twice
    // what a report can carry.
    if (m_linesInFile >= 2 * m_maxBreadcrumbs) {
        // With a limit of 100, the 201st breadcrumb finds 200 lines in the file and rewrites it
        // with the newest 100, itself included. The append handle is dropped first, and the next
        // append opens the path afresh. If the rewrite fails the count stays as it was, so the
        // next breadcrumb tries again.
        m_breadcrumbs.reset();
        if (!RuntimeFolder::writePrivateFile(path, m_recentLines.join()))
            return;
        m_linesInFile = int(m_recentLines.size());
        return;
    }
    // The handle stays open between calls. After a failed open the next breadcrumb tries again,
    // and this line can still reach the file through a rewrite while it is among the newest.
    if (!m_breadcrumbs)
        m_breadcrumbs = RuntimeFolder::openPrivateFile(path, QIODevice::WriteOnly | QIODevice::Append);
    if (!m_breadcrumbs)
        return;
    m_breadcrumbs->write(line);
    // Hands the line to the system now; bytes still in QFile's own buffer would be lost if the
    // process crashed.
    m_breadcrumbs->flush();
    ++m_linesInFile;
}

void CrashRunJournal::writeScope(const Snapshot &snapshot)
{
    QJsonObject json{{u"release"_s, snapshot.release},
                     {u"environment"_s, snapshot.environment},
                     {u"session_started"_s, snapshot.sessionStarted.toUTC().toString(Qt::ISODateWithMs)},
                     {u"tags"_s, tagsJson(snapshot.scope.tags)},
                     {u"contexts"_s, mapOfMaps(snapshot.scope.contexts)}};
    // Only the id of the user is stored, so read gives back a user whose other fields are empty.
    if (snapshot.scope.user)
        json.insert(u"user_id"_s, snapshot.scope.user->id);
    QMutexLocker lock(&m_mutex);
    [[maybe_unused]] const bool written = RuntimeFolder::writePrivateFile(
        m_stem + QLatin1StringView(CrashHandler::scopeSuffix), QJsonDocument(json).toJson(QJsonDocument::Compact));
}

CrashRunJournal::Snapshot CrashRunJournal::read(const QString &stem, int maxBreadcrumbs)
{
    // A file that cannot be opened leaves its part of the snapshot at the defaults, and unreadable
    // JSON gives an empty object and so empty values.
    Snapshot snapshot;
    if (const auto file = RuntimeFolder::openPrivateFile(stem + QLatin1StringView(CrashHandler::scopeSuffix), QIODevice::ReadOnly)) {
        const QJsonObject json = QJsonDocument::fromJson(file->readAll()).object();
        snapshot.release = json.value(u"release"_s).toString();
        snapshot.environment = json.value(u"environment"_s).toString();
        snapshot.sessionStarted = QDateTime::fromString(json.value(u"session_started"_s).toString(), Qt::ISODateWithMs);
        const QJsonObject tags = json.value(u"tags"_s).toObject();
        for (auto it = tags.begin(); it != tags.end(); ++it)
            snapshot.scope.setTag(it.key(), it.value().toString());
        const QJsonObject contexts = json.value(u"contexts"_s).toObject();
        for (auto it = contexts.begin(); it != contexts.end(); ++it)
            snapshot.scope.setContext(it.key(), it.value().toObject().toVariantMap());
        if (const QString id = json.value(u"user_id"_s).toString(); !id.isEmpty())
            snapshot.scope.setUser(CrashEvent::User{id, {}, {}, {}, {}, {}});
    }
    if (const auto file = RuntimeFolder::openPrivateFile(stem + QLatin1StringView(CrashHandler::breadcrumbsSuffix), QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file->readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QJsonObject json = QJsonDocument::fromJson(line).object();
            // Skips the empty piece after the last line break, and a last line that was cut short,
            // since neither parses to an object with content.
            if (!json.isEmpty())
                snapshot.breadcrumbs.append(breadcrumbFromJson(json));
        }
        // Between rewrites the file may hold up to twice the limit, so the oldest are dropped here
        // as well.
        while (snapshot.breadcrumbs.size() > maxBreadcrumbs)
            snapshot.breadcrumbs.removeFirst();
    }
    return snapshot;
}
