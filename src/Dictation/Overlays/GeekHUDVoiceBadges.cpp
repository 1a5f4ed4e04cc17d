/*
 * Polls the voice readings and turns them into maps the view can bind to. One refresh takes a
 * single snapshot, formats it group by group, compares each result with the stored one and emits
 * that group's signal on a difference. Values are stored before their signal goes out, but groups
 * further down still hold the previous poll's values at that moment.
 */
#include "Dictation/Overlays/GeekHUDVoiceBadges.h"

#include "Dictation/Overlays/GeekHUDBadges.h"
#include "Dictation/Overlays/GeekHUDWakeStrip.h"

using namespace Qt::StringLiterals;

namespace
{
QVariantMap badge(const GeekHUDBadges::Badge &look)
{
    return {{u"text"_s, look.text}, {u"color"_s, look.color}};
}

QVariantList items(const QList<GeekHUDWakeStrip::Item> &row)
{
    QVariantList list;
    // The weight goes in as a plain int, so the view gets a number and needs no knowledge of the
    // enum.
    for (const GeekHUDWakeStrip::Item &item : row)
        list.append(QVariantMap{{u"text"_s, item.text}, {u"color"_s, item.color}, {u"weight"_s, int(item.weight)}});
    return list;
}

// Replaces `current` and says so only when the value differs.
template <typename T>
bool update(T &current, const T &next)
{
    if (current == next)
        return false;
    current = next;
    return true;
}
}

GeekHUDVoiceBadges::GeekHUDVoiceBadges(std::function<GeekHUDVoiceReadings()> read,
                                       std::function<QString()> microphoneLabel, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_read(std::move(read))
    , m_microphoneLabel(std::move(microphoneLabel))
    , m_clock(clock)
{
    // Fills every value before the first timer tick, so the view does not start with empty maps.
    refresh();
    m_poll = m_clock.scheduleRepeating(pollMs, this, [this] { refresh(); });
}

GeekHUDVoiceBadges::~GeekHUDVoiceBadges()
{
    // The clock is held by reference and used here, so it must outlive the badges.
    m_clock.cancel(m_poll);
}

void GeekHUDVoiceBadges::refresh()
{
    const GeekHUDVoiceReadings r = m_read ? m_read() : GeekHUDVoiceReadings{};
    // The counter is tested before it is raised, so the name is read on the first refresh and then
    // on every 30th: polls 0, 30, 60.
    if (m_microphoneLabel && m_polls++ % microphonePolls == 0)
        m_microphoneName = m_microphoneLabel();

    const GeekHUDBadges::VerifyBadge v = GeekHUDBadges::verify(r.verify, r.verifyInFlight, r.reverifyAt, m_clock.now());
    if (update(m_verify, QVariantMap{{u"word"_s, v.word.text},
                                     {u"wordColor"_s, v.word.color},
                                     {u"score"_s, v.score},
                                     {u"modeTag"_s, v.modeTag},
                                     {u"next"_s, v.next.text},
                                     {u"nextColor"_s, v.next.color}}))
        Q_EMIT verifyChanged();

    if (update(m_trust, badge(GeekHUDBadges::trust(r.voiceConfidence, r.voicePassed))))
        Q_EMIT trustChanged();

    const auto top = GeekHUDBadges::topNonSpeech(r.topNonSpeech, r.gateConfidence, r.topNonSpeechPauseLike);
    bool gate = update(m_speech, badge(GeekHUDBadges::compactSpeech(r.gateConfidence)));
    // `update` stands left of the `||` so that it always runs; the other way round, a change in
    // the speech badge would skip storing the classifier's new value.
    gate = update(m_classifier, badge(GeekHUDBadges::speechClassifier(r.gateSource, r.gateConfidence))) || gate;
    QVariantMap topMap = badge(top.value_or(GeekHUDBadges::Badge{}));
    // Without a top sound the map still carries an empty text and a default colour, so the view's
    // bindings find every key and only `visible` tells the cases apart.
    topMap.insert(u"visible"_s, top.has_value());
    gate = update(m_topNonSpeech, topMap) || gate;
    if (gate)
        Q_EMIT gateChanged();

    if (update(m_silero, badge(GeekHUDBadges::silero(r.sileroReady, r.sileroSpeech, r.sileroProbability))))
        Q_EMIT sileroChanged();

    bool microphone = update(m_microphone, badge(GeekHUDBadges::microphone(m_microphoneName, r.hardwareCapture)));
    // The name and the stuck flag share one signal, so a change in both emits it once.
    microphone = update(m_microphoneStuck, r.microphoneStuck) || microphone;
    if (microphone)
        Q_EMIT microphoneChanged();

    if (update(m_level, double(r.level)))
        Q_EMIT levelChanged();

    const GeekHUDWakeStrip::Strip strip = GeekHUDWakeStrip::strip(r.wake);
    if (update(m_wakeStrip, QVariantMap{{u"lanes"_s, items(strip.lanes)},
                                        {u"phrase"_s, items(strip.phrase)},
                                        {u"tint"_s, strip.tint}}))
        Q_EMIT wakeChanged();
}
