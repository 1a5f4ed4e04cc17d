// The Voice Lab's ribbon of recent voice events: the newest stored events worth showing, as
// pills with an icon, a short label and a tooltip, or four dimmed placeholders while there are
// none. It reloads 120 ms after the event log last announced an event, on the clock.
#pragma once

#include "Core/Clock.h"
#include "Core/EventKind.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class DebugEvent;
class DebugLogService;

class VoiceLabEventRibbonModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // id, icon, label and tooltip of each pill, newest first; at most six.
    Q_PROPERTY(QVariantList pills READ pills NOTIFY pillsChanged)
    // icon and label of the placeholders shown while there are no pills.
    Q_PROPERTY(QVariantList placeholders READ placeholders CONSTANT)

public:
    using Fetch = std::function<QList<std::shared_ptr<DebugEvent>>(int limit)>;

    static constexpr int shownPills = 6;
    static constexpr qint64 debounceMs = 120;

    explicit VoiceLabEventRibbonModel(QObject *parent = nullptr);
    VoiceLabEventRibbonModel(DebugLogService *log, Clock &clock, QObject *parent = nullptr);
    // The ribbon over any source of stored events; `announced` is connected by the caller.
    VoiceLabEventRibbonModel(Fetch fetch, Clock &clock, QObject *parent = nullptr);
    ~VoiceLabEventRibbonModel() override;

    // The newest shown events: fetches of 12, 24, 48 and 96 in turn, each replacing the last,
    // until one holds six.
    [[nodiscard]] static QList<std::shared_ptr<DebugEvent>> shownEvents(const Fetch &fetch);
    [[nodiscard]] static bool shouldShow(EventKind kind);
    [[nodiscard]] static QString compactIcon(EventKind kind);
    [[nodiscard]] static QString compactLabel(EventKind kind);
    [[nodiscard]] static QString headline(EventKind kind);
    // What the pill says on hover: the headline, in the interface language. The log's own message
    // is written for developers ("polish.stream.done tone=neutral …") and stays in the log.
    [[nodiscard]] static QString tooltip(EventKind kind);

    [[nodiscard]] QVariantList pills() const;
    [[nodiscard]] static QVariantList placeholders();
    [[nodiscard]] const QList<std::shared_ptr<DebugEvent>> &events() const { return m_events; }

    Q_INVOKABLE void reload();
    // An event was announced: one reload follows the last of a burst.
    void announced();

Q_SIGNALS:
    void pillsChanged();

private:
    Fetch m_fetch;
    Clock &m_clock;
    Clock::TimerId m_pending = 0;
    QList<std::shared_ptr<DebugEvent>> m_events;
};
