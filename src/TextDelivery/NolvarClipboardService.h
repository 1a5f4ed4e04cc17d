// The application's own clipboard history: the last texts it delivered or took, newest first,
// kept in the settings so they survive a restart.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>

#include <optional>

class Clock;
class EventLog;
class FaultReporter;
class SettingsStore;

class NolvarClipboardService final : public QObject
{
    Q_OBJECT

public:
    enum class Source { dictation, manualCopy, command, retry, unknown };

    struct Item {
        QUuid id;
        QString text;
        Source source = Source::unknown;
        QString hostApplicationID;
        QDateTime createdAt;

        friend bool operator==(const Item &, const Item &) = default;
    };

    static constexpr int maximumItems = 50;
    // The history shares the settings file with every other setting, and that file is written
    // whole at each change and refused at launch past its limit: bounds on one item's stored form
    // (its JSON) and on the whole list's, which the file's escapes make at most four times larger.
    // A larger text is not kept; when the list is full the oldest items go first.
    static constexpr qsizetype maximumItemBytes = 256 * 1024;
    static constexpr qsizetype maximumStoredBytes = 1024 * 1024;

    // Loads the stored history; items that do not decode are dropped one by one, and a history
    // beyond the bounds (as earlier builds kept it) is cut to them and stored again.
    NolvarClipboardService(SettingsStore &settings, Clock &clock, EventLog &eventLog, FaultReporter &faultReporter,
                           QObject *parent = nullptr);

    // None for a blank text or one beyond `maximumItemBytes`; otherwise the new item, now first
    // (an equal text moves up).
    std::optional<Item> record(const QString &text, Source source, const QString &hostApplicationID = {});
    [[nodiscard]] std::optional<Item> latest() const;
    [[nodiscard]] const QList<Item> &items() const { return m_items; }
    // Empties the history and removes it from the settings (sign-out, account deletion).
    void clear();

    [[nodiscard]] static QString sourceRawValue(Source source);
    [[nodiscard]] static std::optional<Source> sourceFromRaw(const QString &raw);

Q_SIGNALS:
    void itemsChanged();

private:
    void load();
    void save();
    // The list as it is stored, newest first; the oldest items that would take it past
    // `maximumStoredBytes` are dropped from the list too. Empty when an item cannot be encoded.
    QByteArray boundedEncoding();

    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
    QList<Item> m_items;
};
