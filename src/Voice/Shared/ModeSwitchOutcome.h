// What a request to change the global dictation mode did: switched, or refused with the message
// every surface that offers the choice shows the user as it stands.
#pragma once

#include <QString>

#include <utility>

class ModeSwitchOutcome
{
public:
    [[nodiscard]] static ModeSwitchOutcome switched() { return ModeSwitchOutcome(QString()); }
    // `message` is never empty: a refusal always says why.
    [[nodiscard]] static ModeSwitchOutcome refused(QString message) { return ModeSwitchOutcome(std::move(message)); }

    [[nodiscard]] bool wasSwitched() const { return m_refusal.isEmpty(); }
    [[nodiscard]] const QString &refusal() const { return m_refusal; }
    explicit operator bool() const { return wasSwitched(); }

private:
    explicit ModeSwitchOutcome(QString refusal)
        : m_refusal(std::move(refusal))
    {
    }

    QString m_refusal;
};
