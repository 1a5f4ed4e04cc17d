/*
 * Polls the retry cache and offers its newest fresh recording. refresh() works the offer out from
 * the files alone, leaving out those already acted on, and act() sends one through and marks it so
 * that the next poll does not offer it again.
 */
#include "DynamicIsland/IslandRecoverableDrop.h"

#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace
{
// A file the retention service itself wrote into the retry cache: a regular file (no link to
// something else), directly in that folder, named "<time>__<host>__<recording>.wav".
bool isRetryCacheRecording(const QFileInfo &file)
{
    static const QRegularExpression name(u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}-\\d{2}-\\d{2}__.+__.+\\.wav$"_s);
    // The link test is needed beside isFile(), which follows links and is true for a link to a
    // regular file.
    return !file.isSymLink() && file.isFile()
        && file.dir().dirName() == QLatin1StringView(DebugAudioRetentionService::retryFolder)
        && name.match(file.fileName()).hasMatch();
}
}

IslandRecoverableDrop::IslandRecoverableDrop(Clock &clock, Peers peers, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_peers(std::move(peers))
{
}

IslandRecoverableDrop::~IslandRecoverableDrop()
{
    if (m_pollTimer)
        m_clock.cancel(m_pollTimer);
}

void IslandRecoverableDrop::startPolling()
{
    refresh();
    // A second call replaces the running timer rather than adding another; 0 stands for no timer.
    if (m_pollTimer)
        m_clock.cancel(m_pollTimer);
    m_pollTimer = m_clock.scheduleRepeating(pollMs, this, [this] { refresh(); });
}

void IslandRecoverableDrop::refresh()
{
    const QStringList entries = m_peers.entries ? m_peers.entries() : QStringList();
    const QSet<QString> present(entries.cbegin(), entries.cend());
    // Marks of files that have left the cache are dropped, so the set never outgrows the listing.
    m_dismissed.intersect(present);

    std::optional<QString> newest;
    QDateTime newestDate;
    for (const QString &path : entries) {
        if (m_dismissed.contains(path))
            continue;
        const QFileInfo file(path);
        if (!isRetryCacheRecording(file))
            continue;
        const QDateTime modified = file.lastModified();
        if (!modified.isValid())
            continue;
        // Of two files with the same time the first listed wins.
        if (!newest || modified > newestDate) {
            newest = path;
            newestDate = modified;
        }
    }

    const std::optional<QString> previous = m_url;
    // A file 59,999 ms old is still offered, one of 60,000 ms is not. With a poll every 3 seconds
    // an offer can outstay its minute by about that long.
    if (newest && newestDate.msecsTo(m_clock.now()) < offerSeconds * 1000) {
        m_url = newest;
        // "<time>__editor__7.wav" loses its suffix and splits into time, "editor" and "7"; the
        // second piece is the host.
        const QStringList pieces = QFileInfo(*newest).completeBaseName().split(u"__"_s);
        m_host = pieces.size() >= 2 ? pieces.at(1) : QString();
    } else {
        m_url.reset();
        m_host.clear();
    }
    if (m_url != previous)
        m_peers.changed();
}

void IslandRecoverableDrop::act(const QString &path, const QString &host)
{
    m_peers.recover(path, host);
    // Marked before the offer is emptied: the path may be a reference into m_url, as url() hands
    // out.
    m_dismissed.insert(path);
    m_url.reset();
    m_host.clear();
    m_peers.changed();
}

// Sends no notice itself; the caller learns from the result whether to. Polling goes on, and a
// recording acted on before can be offered again while it is fresh.
bool IslandRecoverableDrop::reset()
{
    const bool offered = m_url.has_value();
    m_url.reset();
    m_host.clear();
    m_dismissed.clear();
    return offered;
}
