/*
 * Turns stored debug events into the maps that QML draws as pills. An announcement goes through
 * announced(), which waits for a pause on the clock and then calls reload(). That fills m_events
 * from shownEvents() and emits pillsChanged, after which pills() builds its maps from the kept
 * list. The static functions hold the per-kind choices, so the pills and the placeholders share
 * the same icons and labels.
 */
#include "Companion/Settings/VoiceLab/VoiceLabEventRibbonModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Diagnostics/DebugLogService.h"
#include "Models/DebugEvent.h"

using namespace Qt::StringLiterals;

VoiceLabEventRibbonModel::VoiceLabEventRibbonModel(QObject *parent)
    : VoiceLabEventRibbonModel(SettingsServices::debugLog(), DesignSystemServices::clock(), parent)
{
}

// The fetch holds the log through a QPointer, so a log destroyed before this model reads as an
// empty list instead of a dangling pointer. The first reload happens here because the delegated
// constructor neither connects nor loads anything.
VoiceLabEventRibbonModel::VoiceLabEventRibbonModel(DebugLogService *log, Clock &clock, QObject *parent)
    : VoiceLabEventRibbonModel(
          [log = QPointer<DebugLogService>(log)](int limit) {
              return log ? log->recent(limit) : QList<std::shared_ptr<DebugEvent>>();
          },
          clock, parent)
{
    if (log)
        connect(log, &DebugLogService::didLog, this, &VoiceLabEventRibbonModel::announced);
    reload();
}

// m_events stays empty until the first reload. The clock is kept by reference and used again in
// the destructor, so it must outlive the model.
VoiceLabEventRibbonModel::VoiceLabEventRibbonModel(Fetch fetch, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_fetch(std::move(fetch))
    , m_clock(clock)
{
}

VoiceLabEventRibbonModel::~VoiceLabEventRibbonModel()
{
    // The scheduled callback captures this, so a reload still waiting must not outlive the model.
    m_clock.cancel(m_pending);
}

QList<std::shared_ptr<DebugEvent>> VoiceLabEventRibbonModel::shownEvents(const Fetch &fetch)
{
    QList<std::shared_ptr<DebugEvent>> shown;
    // If the first 12 events hold 4 to show, 24 are fetched; if those hold 9, the loop ends and
    // all 9 are returned, which is why pills() cuts the list again. Fewer than six after the fetch
    // of 96 are returned as they are.
    for (int limit = 12; limit <= 96 && shown.size() < shownPills; limit *= 2) {
        // A larger fetch covers the newest events again, so keeping the earlier matches would list
        // them twice.
        shown.clear();
        for (const std::shared_ptr<DebugEvent> &event : fetch(limit)) {
            // Dropping null entries here lets pills() dereference its events without a check.
            if (event && shouldShow(event->kind()))
                shown.append(event);
        }
    }
    return shown;
}

bool VoiceLabEventRibbonModel::shouldShow(EventKind kind)
{
    switch (kind) {
    case EventKind::perfCPU:
    case EventKind::perfMemory:
    case EventKind::perfStep:
    case EventKind::bugReport:
    case EventKind::benchmark:
        return false;
    // A kind not listed above is shown, with the dot of compactIcon() and its raw value as label
    // unless those functions name it.
    default:
        return true;
    }
}

QString VoiceLabEventRibbonModel::compactIcon(EventKind kind)
{
    switch (kind) {
    case EventKind::captureBegin:
        return u"\U0001F399"_s;
    case EventKind::captureEnd:
        return u"\U0001F6D1"_s;
    case EventKind::gateDrop:
        return u"\U0001F6AB"_s;
    case EventKind::voiceMatch:
        return u"\u2713"_s;
    case EventKind::transcribe:
        return u"\U0001F4DD"_s;
    case EventKind::polish:
        return u"\u2728"_s;
    case EventKind::paste:
        return u"\U0001F4CB"_s;
    case EventKind::stitch:
        // The trailing U+FE0F asks for the emoji form of the arrow rather than the plain text
        // form.
        return u"\u2194\uFE0F"_s;
    case EventKind::wakeWord:
        return u"\U0001F5E3"_s;
    case EventKind::update:
        return u"\U0001F504"_s;
    case EventKind::error:
        return u"\u26A0"_s;
    default:
        return u"\u00B7"_s;
    }
}

QString VoiceLabEventRibbonModel::compactLabel(EventKind kind)
{
    switch (kind) {
    case EventKind::captureBegin:
        return tr("Listening");
    case EventKind::captureEnd:
        return tr("Stopped");
    case EventKind::gateDrop:
        return tr("Skipped");
    case EventKind::voiceMatch:
        return tr("Voice");
    case EventKind::transcribe:
        return tr("Heard");
    case EventKind::polish:
        return tr("Polished");
    case EventKind::paste:
        return tr("Sent");
    case EventKind::stitch:
        return tr("Joined");
    case EventKind::wakeWord:
        return tr("Wake-word");
    case EventKind::update:
        return tr("Update");
    case EventKind::error:
        return tr("Error");
    default:
        // The raw value is not translated; it keeps a pill from being blank when its kind has no
        // label here.
        return EventKinds::rawValue(kind);
    }
}

QString VoiceLabEventRibbonModel::headline(EventKind kind)
{
    switch (kind) {
    case EventKind::captureBegin:
        return tr("Recording started");
    case EventKind::captureEnd:
        return tr("Recording stopped");
    case EventKind::gateDrop:
        return tr("Utterance skipped");
    case EventKind::voiceMatch:
        return tr("Voice checked");
    case EventKind::transcribe:
        return tr("Transcribed");
    case EventKind::polish:
        return tr("Polished");
    case EventKind::paste:
        return tr("Sent to focused app");
    case EventKind::stitch:
        return tr("Joined utterances");
    case EventKind::wakeWord:
        return tr("Wake-word event");
    case EventKind::update:
        return tr("App update event");
    case EventKind::error:
        return tr("Error");
    default:
        return EventKinds::rawValue(kind);
    }
}

QString VoiceLabEventRibbonModel::tooltip(EventKind kind)
{
    return headline(kind);
}

QVariantList VoiceLabEventRibbonModel::pills() const
{
    QVariantList pills;
    // mid() returns the whole list when it holds fewer than six events, so a short ribbon needs no
    // special case.
    for (const std::shared_ptr<DebugEvent> &event : m_events.mid(0, shownPills)) {
        const EventKind kind = event->kind();
        pills.append(QVariantMap{{u"id"_s, event->id().toString()},
                                 {u"icon"_s, compactIcon(kind)},
                                 {u"label"_s, compactLabel(kind)},
                                 {u"tooltip"_s, tooltip(kind)}});
    }
    return pills;
}

QVariantList VoiceLabEventRibbonModel::placeholders()
{
    QVariantList items;
    for (const EventKind kind : {EventKind::captureBegin, EventKind::voiceMatch, EventKind::transcribe, EventKind::paste})
        items.append(QVariantMap{{u"icon"_s, compactIcon(kind)}, {u"label"_s, compactLabel(kind)}});
    return items;
}

void VoiceLabEventRibbonModel::reload()
{
    // The list is replaced before the signal, so a binding that reads pills() in response sees the
    // new events. The signal goes out even when nothing differs, and a reload already scheduled
    // still runs later.
    m_events = shownEvents(m_fetch);
    Q_EMIT pillsChanged();
}

void VoiceLabEventRibbonModel::announced()
{
    // Each announcement restarts the wait: events at 0, 50 and 100 ms lead to one reload at 220
    // ms.
    m_clock.cancel(m_pending);
    m_pending = m_clock.schedule(debounceMs, this, [this] {
        // The timer has fired, so its id is cleared before reloading; otherwise a later
        // announcement or the destructor would cancel an id that is no longer pending.
        m_pending = 0;
        reload();
    });
}
