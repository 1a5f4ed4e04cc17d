// Carries a suggestion to switch the environment mode for the companion window to show. Nothing
// in the app makes a suggestion yet, so it stays at none; stop() at shut-down drops any sampling.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>

class AmbientListenerService;
class QTimer;

class EnvironmentMonitorService final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Suggestion suggestion READ suggestion NOTIFY suggestionChanged)

public:
    enum class Suggestion { none, offerAway, offerHome };
    Q_ENUM(Suggestion)

    struct Sample {
        QDateTime date;
        float levelDb = 0;
    };

    explicit EnvironmentMonitorService(AmbientListenerService &ambientListener, QObject *parent = nullptr);
    ~EnvironmentMonitorService() override;

    [[nodiscard]] Suggestion suggestion() const { return m_suggestion; }
    [[nodiscard]] const QList<Sample> &samples() const { return m_samples; }
    [[nodiscard]] bool isPolling() const { return m_pollTimer != nullptr; }

    // Ends sampling; harmless when nothing runs, and twice.
    void stop();

Q_SIGNALS:
    void suggestionChanged(EnvironmentMonitorService::Suggestion suggestion);

private:
    AmbientListenerService &m_ambientListener;
    Suggestion m_suggestion = Suggestion::none;
    QTimer *m_pollTimer = nullptr;
    QList<Sample> m_samples;
};
