// The claim on each "nolvar://auth" callback delivery that keeps two running copies from
// exchanging one code: this copy's view of the shared record, claiming a delivery, releasing it
// after a failed exchange, marking it completed, and picking the record up again. Every change of
// the shared record is made under the callback lock.
#pragma once

#include "Auth/WebAuthPhase.h"
#include "Auth/WebAuthRecords.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

class Clock;
class EventLog;
class WebAuthHandoffStore;

class WebAuthCallbackDeliveries final : public QObject
{
    Q_OBJECT

public:
    // How often work that needs the callback lock looks again while this copy itself holds it.
    static constexpr qint64 nestedLockRetryMs = 20;

    // Each reference outlives the deliveries.
    WebAuthCallbackDeliveries(WebAuthHandoffStore &store, Clock &clock, EventLog &log, QString lockPath,
                              QObject *parent = nullptr);

    // The delivery whose code this copy exchanges; none while it exchanges none.
    [[nodiscard]] const std::optional<QUuid> &activeDeliveryID() const { return m_activeDeliveryID; }

    // At launch: the stored claim, marked completed when it names the callback `completed`.
    void restore(const std::optional<WebAuthCallbackIdentity> &completed);
    WebAuthCallbackClaim claim(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity);
    bool releaseAfterFailure(const QUuid &deliveryID, const WebAuthCallbackIdentity &identity);
    bool markCompleted(const std::optional<QUuid> &deliveryID, const WebAuthCallbackIdentity &identity);
    // Takes the shared record as it is now; one no longer usable is forgotten.
    void refresh(const QDateTime &now);
    // Forgets the claim, in memory and stored.
    void clear();

private:
    // This copy's record: the one in memory, else the stored one.
    std::optional<WebAuthCallbackDeliveryState> held();

    WebAuthHandoffStore &m_store;
    Clock &m_clock;
    EventLog &m_log;
    QString m_lockPath;
    std::optional<WebAuthCallbackDeliveryState> m_state;
    std::optional<QUuid> m_activeDeliveryID;
};
