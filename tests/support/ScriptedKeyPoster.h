// A key-posting double: records every key pair and lets a test react to it (a field taking a paste).
#pragma once

#include "Platform/Keys/KeyPoster.h"

#include <QList>

#include <functional>

class ScriptedKeyPoster final : public KeyPoster
{
public:
    struct Posted {
        quint16 virtualKey;
        quint64 flags;
        qint64 dwellMs;
        friend bool operator==(const Posted &, const Posted &) = default;
    };

    void setCanPost(bool canPost) { m_canPost = canPost; }
    // Runs after each posted key pair.
    void setOnPost(std::function<void(const Posted &)> onPost) { m_onPost = std::move(onPost); }
    [[nodiscard]] const QList<Posted> &posted() const { return m_posted; }
    [[nodiscard]] const QList<SystemKey> &postedSystemKeys() const { return m_systemKeys; }

    [[nodiscard]] bool canPost() const override { return m_canPost; }

private:
    bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) override;
    bool postSystemKey(SystemKey key) override;

    bool m_canPost = true;
    std::function<void(const Posted &)> m_onPost;
    QList<Posted> m_posted;
    QList<SystemKey> m_systemKeys;
};
