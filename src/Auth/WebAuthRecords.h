// The records that carry a browser sign-in across a relaunch and between two running copies
// (the pending hand-off, the claim on one callback delivery, the last completed callback), the
// identity of a callback and the generation counter of sign-in operations.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

struct WebAuthPendingState {
    QString handoffId;
    QString codeVerifier;
    QString deviceSecret;
    QDateTime expiresAt;
    std::optional<qint32> ownerProcessID;
    // Fingerprints of codes this hand-off has had its one round of exchange attempts for, whatever
    // the backend answered: each delivery of a link, by the browser or relayed by another copy,
    // would otherwise start a new round and send the verifier again. A code can be valid for as
    // long as its hand-off, so every one is kept until the hand-off ends, however many others came
    // meanwhile. Oldest first; stored under the key "refusedCodeFingerprints".
    QStringList spentCodeFingerprints = {};

    // A UUID hand-off id, base64url secrets and an expiry strictly after `now`.
    [[nodiscard]] bool isUsable(const QDateTime &now) const;
    [[nodiscard]] QString toJson() const;
    // Nothing unless every required key is present with the right JSON type.
    [[nodiscard]] static std::optional<WebAuthPendingState> fromJson(const QString &text);
    friend bool operator==(const WebAuthPendingState &, const WebAuthPendingState &) = default;
};

struct WebAuthCallbackIdentity {
    QString codeFingerprint;
    std::optional<QString> handoffID;

    // Equal fingerprints, and hand-off ids equal unless either is absent.
    [[nodiscard]] bool matches(const WebAuthCallbackIdentity &other) const;
    friend bool operator==(const WebAuthCallbackIdentity &, const WebAuthCallbackIdentity &) = default;
};

enum class WebAuthCallbackDeliveryPhase { Exchanging, Completed };

struct WebAuthCallbackDeliveryState {
    QUuid deliveryID;
    QString codeFingerprint;
    std::optional<QString> handoffId;
    QDateTime expiresAt;
    WebAuthCallbackDeliveryPhase phase = WebAuthCallbackDeliveryPhase::Exchanging;
    // The running copy that made the claim: a relayed delivery carries one identifier into
    // several copies, and only the claimant may exchange its code. Absent in older records.
    std::optional<qint32> claimedByProcessID;

    [[nodiscard]] bool isUsable(const QDateTime &now) const;
    [[nodiscard]] bool matches(const QUuid &id, const WebAuthCallbackIdentity &identity) const;
    [[nodiscard]] QString toJson() const;
    [[nodiscard]] static std::optional<WebAuthCallbackDeliveryState> fromJson(const QString &text);
    friend bool operator==(const WebAuthCallbackDeliveryState &, const WebAuthCallbackDeliveryState &) = default;
};

struct WebAuthCompletedCallbackState {
    QString codeFingerprint;
    std::optional<QString> handoffId;
    QDateTime expiresAt;

    [[nodiscard]] bool isUsable(const QDateTime &now) const;
    [[nodiscard]] WebAuthCallbackIdentity identity() const { return {codeFingerprint, handoffId}; }
    [[nodiscard]] QString toJson() const;
    [[nodiscard]] static std::optional<WebAuthCompletedCallbackState> fromJson(const QString &text);
    friend bool operator==(const WebAuthCompletedCallbackState &, const WebAuthCompletedCallbackState &) = default;
};

// Work started under one value is dropped once the value has moved on.
struct WebAuthOperationGeneration {
    quint64 value = 0;

    void invalidate() { ++value; }
    [[nodiscard]] bool accepts(quint64 seen) const { return seen == value; }
};
