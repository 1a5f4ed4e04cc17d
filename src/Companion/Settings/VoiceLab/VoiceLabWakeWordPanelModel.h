// The Voice Lab's wake-word panel: the wake-word detector's speech lane as it runs (its
// recognition mode and state, the newest matches with their ages, the last word heard and its
// counters) and whether a voice profile guards it. Ages are read from the clock when the detector
// or the verifier publishes, never on a timer of their own.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class SpeakerVerifierService;
class WakeWordDetectorService;

class VoiceLabWakeWordPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString recognitionModeLabel READ recognitionModeLabel NOTIFY changed)
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY changed)
    // "fg3", "fg2", "success" or "pink".
    Q_PROPERTY(QString stateColor READ stateColor NOTIFY changed)
    Q_PROPERTY(bool showsProfileWarning READ showsProfileWarning NOTIFY changed)
    // word, path (upper-cased) and age of the newest match while it is under five seconds old;
    // empty otherwise.
    Q_PROPERTY(QVariantMap flash READ flash NOTIFY changed)
    // word and age of each recent match, newest first.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool showsHearing READ showsHearing NOTIFY changed)
    Q_PROPERTY(QString hearingWord READ hearingWord NOTIFY changed)
    Q_PROPERTY(qint64 matchCount READ matchCount NOTIFY changed)
    Q_PROPERTY(qint64 partialCount READ partialCount NOTIFY changed)
    Q_PROPERTY(qint64 bufferCount READ bufferCount NOTIFY changed)

public:
    struct Match {
        QString word;
        QString path;
        QDateTime at;
    };

    static constexpr qint64 flashMs = 5000;

    explicit VoiceLabWakeWordPanelModel(QObject *parent = nullptr);
    VoiceLabWakeWordPanelModel(WakeWordDetectorService *detector, SpeakerVerifierService *verifier, Clock &clock,
                               QObject *parent = nullptr);

    // "12s", "3m", "5h", "2d", truncated; "—" for a time in the future or none at all.
    [[nodiscard]] static QString formatAge(const QDateTime &date, const QDateTime &now);
    // The last white-space separated word of the trimmed text; the whole text without a blank.
    [[nodiscard]] static QString lastTrailingWord(const QString &text);
    [[nodiscard]] static QString recognitionModeLabel(bool customizedModel);
    // The detector's matches newest first: those of the speech lane, none for a detector without one.
    [[nodiscard]] static QList<Match> recentMatches(const WakeWordDetectorService *detector);
    // Only the newest match flashes, while it is less than five seconds old (or from the future).
    [[nodiscard]] static bool flashes(const QList<Match> &matches, const QDateTime &now);

    [[nodiscard]] QString recognitionModeLabel() const;
    [[nodiscard]] QString stateLabel() const;
    [[nodiscard]] QString stateColor() const;
    [[nodiscard]] bool showsProfileWarning() const;
    [[nodiscard]] QVariantMap flash() const;
    [[nodiscard]] QVariantList chips() const;
    [[nodiscard]] bool showsHearing() const;
    [[nodiscard]] QString hearingWord() const;
    [[nodiscard]] qint64 matchCount() const;
    [[nodiscard]] qint64 partialCount() const;
    [[nodiscard]] qint64 bufferCount() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<WakeWordDetectorService> m_detector;
    QPointer<SpeakerVerifierService> m_verifier;
    Clock &m_clock;
};
