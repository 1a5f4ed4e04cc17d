// Small secret texts of this user (tokens, the signed-in user record, sign-in hand-off state)
// in the desktop's secret store, with a per-process cache of every definite answer. Nothing here
// waits for the store: a read the store has not answered yet is "not known" (isKnown), and is
// announced with itemKnown() once it is; a write or deletion takes effect in the cache at once
// and reaches the store as soon as the store answers, however late that is.
#pragma once

#include "Core/Clock.h"
#include "Platform/Secrets/SecretStore.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class KeychainStorage : public QObject
{
    Q_OBJECT
    // True once the secret store was found missing: secrets then live in memory for this run.
    Q_PROPERTY(bool memoryOnly READ isMemoryOnly NOTIFY memoryOnlyChanged)
    Q_PROPERTY(Health health READ health NOTIFY healthChanged)

public:
    enum class Health {
        // Nothing asked yet, or every question answered in good time.
        Answering,
        // A question has waited longer than kSlowAnswerMs, or the store failed to answer one.
        NotAnswering,
        // The collection is locked and nobody unlocked it.
        Locked,
    };
    Q_ENUM(Health)

    // A question still open after this long makes the store "not answering" for the user.
    static constexpr qint64 kSlowAnswerMs = 3'000;
    // How often a store that failed, is locked or holds unwritten changes is looked at again.
    static constexpr qint64 kRetryMs = 5'000;
    // The most a fresh read waits for a store that has been answering.
    static constexpr int kFreshReadTimeoutMs = 1'000;

    KeychainStorage(std::unique_ptr<SecretStore> store, Clock &clock, QObject *parent = nullptr);
    ~KeychainStorage() override;

    // Every item's service attribute: our bundle identifier.
    [[nodiscard]] static QString service();

    // Asks the store for every named item not known yet, all at once; each answer is announced.
    void preload(const QStringList &keys);
    // The cached answer; none while the item is not known yet (isKnown), after asking the store.
    [[nodiscard]] std::optional<QString> read(const QString &key);
    [[nodiscard]] bool isKnown(const QString &key) const { return m_cache.contains(key); }
    // Past the cache: another running copy may have changed the item. Only a store that has been
    // answering is asked and briefly waited for; otherwise the last known answer stands and the
    // store is asked in the background.
    [[nodiscard]] std::optional<QString> readFresh(const QString &key);
    // As readFresh, but none when the store was not asked afresh or did not answer, instead of
    // looking like a missing item (the inner none).
    [[nodiscard]] std::optional<std::optional<QString>> readFreshUnlessFailed(const QString &key);
    // Kept at once, written when the store answers. True: the value is what every read now gives.
    bool write(const QString &value, const QString &key);
    // Written and waited for, briefly, like a fresh read: for a record another running copy reads
    // afresh right after. False when the store did not take it; the value is kept and written later.
    bool writeNow(const QString &value, const QString &key);
    // Absent at once, deleted from the store when it answers.
    bool remove(const QString &key);

    [[nodiscard]] std::optional<QString> backendAccessToken();
    void setBackendAccessToken(const std::optional<QString> &token);
    [[nodiscard]] std::optional<QString> backendRefreshToken();
    void setBackendRefreshToken(const std::optional<QString> &token);
    [[nodiscard]] std::optional<QDateTime> backendAccessTokenExpiresAt();
    void setBackendAccessTokenExpiresAt(const std::optional<QDateTime> &date);
    [[nodiscard]] std::optional<QDateTime> backendRefreshTokenExpiresAt();
    void setBackendRefreshTokenExpiresAt(const std::optional<QDateTime> &date);
    [[nodiscard]] std::optional<QString> userId();
    void setUserId(const std::optional<QString> &id);

    // The token first, then its expiry.
    void setBackendAccessToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt);
    void setBackendRefreshToken(const std::optional<QString> &token, const std::optional<QDateTime> &expiresAt);

    // An access token exists and its expiry lies more than `leewaySeconds` ahead.
    [[nodiscard]] bool hasValidBackendAccessToken(double leewaySeconds);
    [[nodiscard]] bool hasBackendRefreshToken();
    // Access token, its expiry, refresh token, its expiry: in that order.
    bool clearBackendAuthTokens();

    // Names found in an older secret store and migrated; this desktop has none.
    [[nodiscard]] QSet<QString> legacyKeys() const { return m_legacyKeys; }
    [[nodiscard]] bool isMemoryOnly() const { return m_memoryOnly; }
    [[nodiscard]] Health health() const { return m_health; }
    // No question to the store is open and every change has reached it.
    [[nodiscard]] bool isSettled() const;

Q_SIGNALS:
    // Emitted once, when the secret store is first found missing.
    void memoryOnlyChanged();
    void healthChanged();
    // The store answered for `key` (or was found missing): read() now gives its answer.
    void itemKnown(const QString &key);
    // Emitted whenever isSettled() becomes true.
    void settled();

private:
    void startRead(const QString &key);
    void answered(const QString &key, quint64 generation, const SecretStore::ReadResult &result);
    void flush(const QString &key);
    void flushed(const QString &key, quint64 generation, SecretStore::Status status);
    void retry();
    void scheduleRetry();
    void noteStatus(SecretStore::Status status);
    void setHealth(Health health);
    // Opens a question to the store and keeps an eye on how long it takes; closeQuestion ends it.
    quint64 openQuestion();
    void closeQuestion(quint64 id);
    [[nodiscard]] bool anyQuestionOverdue() const;
    [[nodiscard]] bool mayAskNow() const;
    void settleCheck();
    [[nodiscard]] std::optional<QDateTime> readDate(const QString &key);
    bool writeOptional(const QString &key, const std::optional<QString> &value);
    void noteUnavailable();

    std::unique_ptr<SecretStore> m_store;
    Clock &m_clock;
    // A held text is a known value, a held nullopt a known absence; no entry is unknown.
    QHash<QString, std::optional<QString>> m_cache;
    QSet<QString> m_legacyKeys;
    // Asked for and not known yet: asked again whenever the store may answer.
    QSet<QString> m_wanted;
    QSet<QString> m_reading;
    // What the store is still to be told, per item (nullopt: delete it).
    QHash<QString, std::optional<QString>> m_unwritten;
    QSet<QString> m_writing;
    // Advanced by every change of an item in this process, so an answer to an older question
    // cannot bring back what a newer change replaced.
    QHash<QString, quint64> m_generation;
    struct Question {
        qint64 askedMs = 0;
        Clock::TimerId overdue = 0;
    };
    // Open questions by id: when each was asked (monotonic ms), and the timer that finds it overdue.
    QHash<quint64, Question> m_questions;
    quint64 m_nextQuestion = 0;
    bool m_retryScheduled = false;
    Health m_health = Health::Answering;
    bool m_memoryOnly = false;
};
