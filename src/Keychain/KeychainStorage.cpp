/*
 * Answers reads from a cache in this process and carries changes to the secret store in the
 * background. A read of an unknown key enters m_wanted, startRead() asks the store and answered()
 * fills the cache. A change goes into the cache and m_unwritten, flush() sends it, and flushed()
 * drops it or sends a newer one. Answers to reads and writes pass through noteStatus(), which sets
 * the health, and a single timer leads to retry(), which probes the store and resumes what is
 * left. If the store turns out to be missing, noteUnavailable() makes the cache the only copy.
 */
#include "Keychain/KeychainStorage.h"

#include "Core/AppIdentity.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainLogging.h"
#include "Core/NetworkConfig.h"

using namespace Qt::StringLiterals;

namespace
{
QString itemName(const char *name)
{
    return QString::fromLatin1(name);
}
}

KeychainStorage::KeychainStorage(std::unique_ptr<SecretStore> store, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_clock(clock)
{
}

KeychainStorage::~KeychainStorage() = default;

QString KeychainStorage::service()
{
    static const QString value = QString::fromLatin1(AppIdentity::bundleIdentifier);
    return value;
}

void KeychainStorage::preload(const QStringList &keys)
{
    for (const QString &key : keys) {
        if (!isKnown(key))
            startRead(key);
    }
}

std::optional<QString> KeychainStorage::read(const QString &key)
{
    // A cached nullopt is a known absence and is returned here as well, so only an unknown key
    // leads to a question.
    if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd())
        return *cached;
    startRead(key);
    // A store that answers at once (one kept in memory) has answered by now.
    return m_cache.value(key, std::nullopt);
}

bool KeychainStorage::mayAskNow() const
{
    // A locked collection would put its unlock prompt up again at every question; it is asked
    // again only once a probe found it unlocked.
    return m_health != Health::Locked;
}

void KeychainStorage::startRead(const QString &key)
{
    // Entered before the checks below, so that a read that cannot be sent now is still found by
    // retry() later.
    m_wanted.insert(key);
    if (m_memoryOnly) {
        // Nothing will ever be stored outside this process: what it does not hold is absent.
        m_wanted.remove(key);
        m_cache.insert(key, std::nullopt);
        Q_EMIT itemKnown(key);
        return;
    }
    // The question already open for this key will answer this call too.
    if (m_reading.contains(key))
        return;
    if (!mayAskNow()) {
        scheduleRetry();
        return;
    }
    m_reading.insert(key);
    // Remembered as it stood when asking. If the read leaves at generation 4 and write() moves the
    // key to 5, answered() sees 4 against 5 and drops the store's older value.
    const quint64 generation = m_generation.value(key);
    const quint64 question = openQuestion();
    m_store->read(service(), key, this, [this, key, generation, question](SecretStore::ReadResult result) {
        // Closed before answered() runs: noteStatus() accepts an Ok as recovery only if no
        // question is overdue, and an answer that took 4,000 ms would otherwise count itself as
        // overdue.
        closeQuestion(question);
        m_reading.remove(key);
        answered(key, generation, result);
        settleCheck();
    });
}

void KeychainStorage::answered(const QString &key, quint64 generation, const SecretStore::ReadResult &result)
{
    // Comes before the staleness test because a missing store makes noteUnavailable() clear
    // m_unwritten, which that test reads.
    noteStatus(result.status);
    // A change made here since the question was asked is newer than anything the store says.
    const bool stale = m_generation.value(key) != generation || m_unwritten.contains(key);
    switch (result.status) {
    case SecretStore::Status::Ok:
    case SecretStore::Status::NotFound:
        m_wanted.remove(key);
        if (stale)
            return;
        m_cache.insert(key, result.status == SecretStore::Status::Ok ? std::optional(result.value) : std::nullopt);
        Q_EMIT itemKnown(key);
        return;
    case SecretStore::Status::Unavailable:
        m_wanted.remove(key);
        // A wanted key was already filled by noteUnavailable(). This covers a key that was not in
        // m_wanted, as when readFreshUnlessFailed() asks directly.
        if (!stale && !isKnown(key)) {
            m_cache.insert(key, std::nullopt);
            Q_EMIT itemKnown(key);
        }
        return;
    case SecretStore::Status::Failed:
    case SecretStore::Status::Locked:
        // A store still locked at login, or hung, must not make the session vanish for the whole
        // run: only a definite "no such item" is remembered, and the item is asked for again.
        qCDebug(lcKeychain) << "read of" << key << "got no answer; will ask again";
        // A failed answer leaves the cache untouched, so a key already known keeps its last value
        // and is no longer wanted.
        if (!isKnown(key))
            scheduleRetry();
        else
            m_wanted.remove(key);
        return;
    }
}

std::optional<QString> KeychainStorage::readFresh(const QString &key)
{
    if (auto fresh = readFreshUnlessFailed(key))
        return *fresh;
    return m_cache.value(key, std::nullopt);
}

std::optional<std::optional<QString>> KeychainStorage::readFreshUnlessFailed(const QString &key)
{
    if (m_memoryOnly)
        return std::make_optional(m_cache.value(key, std::nullopt));
    // Only a store that has been answering is waited for, and briefly: one that is slow or locked
    // could hold this thread for long.
    if (m_health != Health::Answering || anyQuestionOverdue() || m_unwritten.contains(key)) {
        // This path is also taken while a change of the key is unwritten, when the store could
        // still give the value from before it.
        startRead(key);
        return std::nullopt;
    }
    // Advancing the generation makes the answer to an earlier background read stale, so it cannot
    // arrive late and replace this fresher one.
    const quint64 generation = ++m_generation[key];
    const quint64 question = openQuestion();
    const SecretStore::ReadResult result = m_store->readNow(service(), key, kFreshReadTimeoutMs);
    closeQuestion(question);
    answered(key, generation, result);
    settleCheck();
    if (result.status == SecretStore::Status::Ok)
        return std::make_optional(std::optional(result.value));
    if (result.status == SecretStore::Status::NotFound)
        return std::make_optional(std::optional<QString>());
    // By now answered() has switched to memory-only mode, so the cache holds all there is to know
    // about the key.
    if (result.status == SecretStore::Status::Unavailable)
        return std::make_optional(m_cache.value(key, std::nullopt));
    return std::nullopt;
}

bool KeychainStorage::write(const QString &value, const QString &key)
{
    ++m_generation[key];
    m_cache.insert(key, value);
    m_wanted.remove(key);
    if (m_memoryOnly)
        return true;
    // Stays here until flushed() sees the store take it, so a change that flush() cannot send now
    // is picked up again by retry().
    m_unwritten.insert(key, value);
    flush(key);
    return true;
}

bool KeychainStorage::writeNow(const QString &value, const QString &key)
{
    // A background write of the same key could land after this one and put the older value back,
    // so such a change joins the queue through write() instead.
    if (m_memoryOnly || m_health != Health::Answering || anyQuestionOverdue() || m_writing.contains(key)) {
        write(value, key);
        // Without a store there is nothing further to wait for, hence true. Otherwise the value is
        // only queued, and another process may not see it yet.
        return m_memoryOnly;
    }
    ++m_generation[key];
    m_cache.insert(key, value);
    m_wanted.remove(key);
    const quint64 question = openQuestion();
    const SecretStore::Status status = m_store->writeNow(service(), key, value, kFreshReadTimeoutMs);
    closeQuestion(question);
    noteStatus(status);
    switch (status) {
    case SecretStore::Status::Ok:
    case SecretStore::Status::NotFound:
    // Counts as taken, because noteStatus() has just made the cache the only place where values
    // live.
    case SecretStore::Status::Unavailable:
        m_unwritten.remove(key);
        settleCheck();
        return true;
    case SecretStore::Status::Failed:
    case SecretStore::Status::Locked:
        break;
    }
    // Kept, and written when the store answers; the caller learns it is not shared yet.
    m_unwritten.insert(key, value);
    scheduleRetry();
    return false;
}

bool KeychainStorage::remove(const QString &key)
{
    ++m_generation[key];
    m_legacyKeys.remove(key);
    // Absence is stored, not left out: erasing the entry would make the key unknown, and the next
    // read() would ask a store that may still hold the old value.
    m_cache.insert(key, std::nullopt);
    m_wanted.remove(key);
    if (m_memoryOnly)
        return true;
    m_unwritten.insert(key, std::nullopt);
    flush(key);
    return true;
}

void KeychainStorage::flush(const QString &key)
{
    // One write per key is under way at a time. If A is on its way while B and then C are set,
    // flushed() finds the generation moved and sends C; B is skipped.
    if (m_writing.contains(key) || !m_unwritten.contains(key))
        return;
    if (!mayAskNow()) {
        scheduleRetry();
        return;
    }
    m_writing.insert(key);
    const quint64 generation = m_generation.value(key);
    // Relies on the contains() test above: value() gives nullopt for a missing key too, and that
    // would be carried out as a deletion.
    const std::optional<QString> value = m_unwritten.value(key);
    const quint64 question = openQuestion();
    const auto done = [this, key, generation, question](SecretStore::Status status) {
        closeQuestion(question);
        // Must precede flushed(), which may call flush() again for a newer change; flush() would
        // return at once if the key were still listed here.
        m_writing.remove(key);
        flushed(key, generation, status);
        settleCheck();
    };
    if (value)
        m_store->write(service(), key, *value, this, done);
    else
        m_store->remove(service(), key, this, done);
}

void KeychainStorage::flushed(const QString &key, quint64 generation, SecretStore::Status status)
{
    noteStatus(status);
    switch (status) {
    case SecretStore::Status::Ok:
    case SecretStore::Status::NotFound:
    case SecretStore::Status::Unavailable:
        // A newer change made while this one was on its way goes next.
        if (m_generation.value(key) == generation)
            m_unwritten.remove(key);
        else
            flush(key);
        return;
    case SecretStore::Status::Failed:
    case SecretStore::Status::Locked:
        qCDebug(lcKeychain) << "change of" << key << "not taken yet; kept and tried again";
        scheduleRetry();
        return;
    }
}

void KeychainStorage::noteStatus(SecretStore::Status status)
{
    switch (status) {
    case SecretStore::Status::Ok:
    case SecretStore::Status::NotFound:
        // One prompt answer does not restore the health while another question still hangs.
        if (!anyQuestionOverdue())
            setHealth(Health::Answering);
        return;
    case SecretStore::Status::Unavailable:
        noteUnavailable();
        return;
    case SecretStore::Status::Failed:
        setHealth(Health::NotAnswering);
        return;
    case SecretStore::Status::Locked:
        setHealth(Health::Locked);
        return;
    }
}

void KeychainStorage::setHealth(Health health)
{
    if (m_health == health)
        return;
    m_health = health;
    qCInfo(lcKeychain) << "secret store" << health;
    // A store that stopped answering is looked at again until it answers, even with nothing
    // asked of it meanwhile: the fresh reads wait for that.
    if (health != Health::Answering)
        scheduleRetry();
    Q_EMIT healthChanged();
}

quint64 KeychainStorage::openQuestion()
{
    const quint64 id = ++m_nextQuestion;
    const Clock::TimerId overdue = m_clock.schedule(kSlowAnswerMs, this, [this, id] {
        // Lowers the health only from Answering, so a store known to be Locked is not relabelled
        // by a slow question.
        if (m_questions.contains(id) && m_health == Health::Answering)
            setHealth(Health::NotAnswering);
    });
    m_questions.insert(id, {m_clock.monotonicMs(), overdue});
    return id;
}

void KeychainStorage::closeQuestion(quint64 id)
{
    if (const auto open = m_questions.constFind(id); open != m_questions.constEnd()) {
        m_clock.cancel(open->overdue);
        m_questions.erase(open);
    }
}

bool KeychainStorage::anyQuestionOverdue() const
{
    // Goes by the clock, not by whether a timer has run: a question asked at 10,000 ms is overdue
    // from 13,000 ms on, even if its timer callback is still to come.
    const qint64 now = m_clock.monotonicMs();
    for (const Question &question : m_questions) {
        if (now - question.askedMs >= kSlowAnswerMs)
            return true;
    }
    return false;
}

bool KeychainStorage::isSettled() const
{
    // Keys waiting in m_wanted without an open question do not count, so the storage can be
    // settled while some items are still unknown.
    return m_questions.isEmpty() && m_unwritten.isEmpty();
}

void KeychainStorage::settleCheck()
{
    if (isSettled())
        Q_EMIT settled();
}

void KeychainStorage::scheduleRetry()
{
    // Requests made while the timer is pending share it, so many failing keys lead to one probe,
    // not one each.
    if (m_retryScheduled)
        return;
    m_retryScheduled = true;
    m_clock.schedule(kRetryMs, this, [this] {
        // Cleared before retry(), which may need to schedule the next round itself.
        m_retryScheduled = false;
        retry();
    });
}

void KeychainStorage::retry()
{
    // With nothing wanted or unwritten and a store that answers, the cycle ends here until
    // something calls scheduleRetry() again.
    if (m_memoryOnly || (m_wanted.isEmpty() && m_unwritten.isEmpty() && m_health == Health::Answering))
        return;
    // The probe asks nothing of the user: a locked collection is not prompted for again until
    // someone unlocked it, and a hung store is not handed more questions to queue.
    m_store->probe(this, [this](SecretStore::Status status) {
        if (status == SecretStore::Status::Ok) {
            if (!anyQuestionOverdue() && m_health == Health::Locked)
                setHealth(Health::Answering);
            // A good probe alone does not end NotAnswering while a question is open.
            if (m_health == Health::NotAnswering && m_questions.isEmpty())
                setHealth(Health::Answering);
            // Walks a copy, since startRead() changes m_wanted and a store that answers at once
            // removes keys from it during the loop.
            for (const QString &key : QSet<QString>(m_wanted)) {
                if (!isKnown(key))
                    startRead(key);
            }
            // keys() is a separate list, so flush() may remove entries from m_unwritten meanwhile.
            for (const QString &key : m_unwritten.keys())
                flush(key);
            return;
        }
        noteStatus(status);
        if (status == SecretStore::Status::NotFound)
            return;
        // After Unavailable this leads to one more retry(), which stops at its m_memoryOnly test.
        scheduleRetry();
    });
}

void KeychainStorage::noteUnavailable()
{
    if (m_memoryOnly)
        return;
    // Set before the loop below, so that startRead() records each unknown key as absent and does
    // not ask the store again.
    m_memoryOnly = true;
    // Without a secret store the values live in this process only, never in a file.
    m_unwritten.clear();
    m_health = Health::Answering;
    qCWarning(lcKeychain) << "no secret service on this session: sign-in is kept in memory for this run only";
    // Both signals follow the field changes, so a slot that reads either property sees the final
    // state.
    Q_EMIT memoryOnlyChanged();
    Q_EMIT healthChanged();
    for (const QString &key : QSet<QString>(m_wanted)) {
        if (!isKnown(key))
            startRead(key);
    }
    settleCheck();
}

bool KeychainStorage::writeOptional(const QString &key, const std::optional<QString> &value)
{
    return value ? write(*value, key) : remove(key);
}

std::optional<QDateTime> KeychainStorage::readDate(const QString &key)
{
    const std::optional<QString> text = read(key);
    // An item that is absent, empty or not known yet gives no date and is not parsed.
    if (!text || text->isEmpty())
        return std::nullopt;
    return NetworkConfig::parseIso8601(*text);
}

// None can mean that there is no token or that the store has not answered yet; isKnown() tells the
// two apart.
std::optional<QString> KeychainStorage::backendAccessToken()
{
    return read(itemName(KeychainItem::backendAccessToken));
}

void KeychainStorage::setBackendAccessToken(const std::optional<QString> &token)
{
    writeOptional(itemName(KeychainItem::backendAccessToken), token);
}

std::optional<QString> KeychainStorage::backendRefreshToken()
{
    return read(itemName(KeychainItem::backendRefreshToken));
}

void KeychainStorage::setBackendRefreshToken(const std::optional<QString> &token)
{
    writeOptional(itemName(KeychainItem::backendRefreshToken), token);
}

std::optional<QDateTime> KeychainStorage::backendAccessTokenExpiresAt()
{
    return readDate(itemName(KeychainItem::backendAccessTokenExpiresAt));
}

void KeychainStorage::setBackendAccessTokenExpiresAt(const std::optional<QDateTime> &date)
{
    // Without a date the item is removed, not stored as an empty text.
    writeOptional(itemName(KeychainItem::backendAccessTokenExpiresAt),
                  date ? std::optional(NetworkConfig::formatIso8601Fractional(*date)) : std::nullopt);
}

std::optional<QDateTime> KeychainStorage::backendRefreshTokenExpiresAt()
{
    return readDate(itemName(KeychainItem::backendRefreshTokenExpiresAt));
}

void KeychainStorage::setBackendRefreshTokenExpiresAt(const std::optional<QDateTime> &date)
{
    writeOptional(itemName(KeychainItem::backendRefreshTokenExpiresAt),
                  date ? std::optional(NetworkConfig::formatIso8601Fractional(*date)) : std::nullopt);
}

std::optional<QString> KeychainStorage::userId()
{
    return read(itemName(KeychainItem::userId));
}

void KeychainStorage::setUserId(const std::optional<QString> &id)
{
    writeOptional(itemName(KeychainItem::userId), id);
}

void KeychainStorage::setBackendAccessToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt)
{
    setBackendAccessToken(token);
    // Passing no expiry deletes the stored one, so a new token is not judged by its predecessor's
    // date.
    setBackendAccessTokenExpiresAt(expiresAt);
}

void KeychainStorage::setBackendRefreshToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt)
{
    setBackendRefreshToken(token);
    setBackendRefreshTokenExpiresAt(expiresAt);
}

bool KeychainStorage::hasValidBackendAccessToken(double leewaySeconds)
{
    if (!backendAccessToken())
        return false;
    const std::optional<QDateTime> expiresAt = backendAccessTokenExpiresAt();
    // A token whose expiry is missing or not known yet is treated as not valid.
    if (!expiresAt)
        return false;
    // Negative once the expiry has passed. With 90,000 ms left this gives 90.0, which passes a
    // leeway of 60; exactly 60.0 left does not, as the comparison is strict.
    const double secondsLeft = double(m_clock.now().msecsTo(*expiresAt)) / 1000.0;
    return secondsLeft > leewaySeconds;
}

bool KeychainStorage::hasBackendRefreshToken()
{
    const std::optional<QString> token = backendRefreshToken();
    return token && !token->isEmpty();
}

bool KeychainStorage::clearBackendAuthTokens()
{
    // read() reports all four as absent when the loop ends, though their deletions may still be on
    // the way to the store.
    for (const char *item : {KeychainItem::backendAccessToken, KeychainItem::backendAccessTokenExpiresAt,
                             KeychainItem::backendRefreshToken, KeychainItem::backendRefreshTokenExpiresAt})
        remove(itemName(item));
    return true;
}
