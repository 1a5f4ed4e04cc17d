// Finds words that polishing keeps correcting in the user's recent dictations, proposes them as
// dictionary rules, and turns the user's verdict into a dictionary entry or a remembered "no".
#pragma once

#include "Core/Clock.h"
#include "Models/DictionarySuggestion.h"
#include "Models/UserCalendar.h"

#include <QObject>
#include <QPair>

#include <memory>
#include <optional>

class ModelContainer;
class SettingsStore;

class DictionarySuggestionService : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 scanIntervalMs = 86'400'000;

    // Nothing runs at construction. Works on the container's main context (main thread).
    DictionarySuggestionService(ModelContainer &container, const UserCalendar &calendar, Clock &clock,
                                SettingsStore &defaults, QObject *parent = nullptr);
    ~DictionarySuggestionService() override;

    // Scans when the last scan is missing or at least a day old, then records the time.
    void scanIfStale();
    // (Re)starts the daily timer whose every tick calls scanIfStale().
    void startPeriodicScan();
    // Drops the daily timer; a later startPeriodicScan() starts it afresh.
    void stopPeriodicScan();
    [[nodiscard]] bool isPeriodicScanRunning() const { return m_timer.has_value(); }

    // Pending suggestions only: accept writes a taught dictionary entry unless one with the
    // term exists already; dismiss hides the pair from scans for thirty days.
    void accept(const std::shared_ptr<DictionarySuggestion> &suggestion);
    void dismiss(const std::shared_ptr<DictionarySuggestion> &suggestion);

    // Heard word and written word for each correction in one dictation, in transcript order.
    static QList<QPair<QString, QString>> extractPairs(const QString &transcript, const QString &polished);

private:
    void scan(const QDateTime &now);

    ModelContainer &m_container;
    UserCalendar m_calendar;
    Clock &m_clock;
    SettingsStore &m_defaults;
    std::optional<Clock::TimerId> m_timer;
};
