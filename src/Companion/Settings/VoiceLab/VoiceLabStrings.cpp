/*
 * Looks up each text at the moment of the call and caches nothing, so a changed interface language
 * shows at the next call. The functions share one translation context through the local tr(), and
 * values are inserted after the lookup, which lets a translation move the placeholder.
 */
#include "Companion/Settings/VoiceLab/VoiceLabStrings.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Free functions have no QObject::tr, so this supplies the context; changing its name would detach
// the existing translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("VoiceLabStrings", text);
}
}

namespace VoiceLabStrings
{
QString keyboardBlurb(const QString &hotkeyName)
{
    return tr("Hold %1 to dictate. Mic stays off the rest of the time.").arg(hotkeyName);
}

// Only the first phrase counts: an empty list or an empty first entry gives the request to
// configure one, even if a later entry has text.
QString wakeWordBlurb(const QStringList &wakeWords)
{
    // The recogniser runs on this machine whatever its request asks: nothing is heard elsewhere.
    if (!wakeWords.isEmpty() && !wakeWords.constFirst().isEmpty()) {
        //: A quoted phrase, in the language's own quotation marks.
        const QString phrase = tr("“%1”").arg(wakeWords.constFirst());
        return tr("Say %1 to start dictating. Only listens for your wake-word — no audio leaves the device until it "
                  "triggers.").arg(phrase);
    }
    return tr("Configure a wake phrase in the Wake-Word tuning section below to start dictating with your voice — no "
              "audio leaves the device until it triggers.");
}

QString alwaysOnBlurb()
{
    return tr("Nolvar listens continuously and decides itself when to type. Only your verified voice gets transcribed.");
}

QString systemDefaultDevice()
{
    return tr("System default");
}

QString unknownDevice()
{
    return tr("Unknown device");
}

QString hearingSpeech()
{
    return tr("Hearing speech");
}

QString maybeSpeech()
{
    return tr("Maybe speech");
}

QString quiet()
{
    return tr("Quiet");
}

QString phaseIdle()
{
    return tr("Idle");
}

QString phaseRecording(qint64 seconds)
{
    // Seconds are not split into minutes: 75 reads as "Recording (75s)".
    return tr("Recording (%1s)").arg(seconds);
}

QString phaseProcessing()
{
    return tr("Processing");
}

QString phaseDone()
{
    return tr("Done");
}

QString fires(qint64 count)
{
    return tr("%1 fires").arg(count);
}

std::optional<QString> ago(const QDateTime &firedAt, const QDateTime &now)
{
    if (!firedAt.isValid())
        return std::nullopt;
    // secsTo() is negative when the fire lies after now, for instance after the clock was set
    // back; the clamp turns that into "0s ago".
    const qint64 seconds = std::max<qint64>(0, firedAt.secsTo(now));
    if (seconds < 60)
        return tr("%1s ago").arg(seconds);
    // The divisions drop the remainder: 3599 s reads "59m ago", 3600 s "1h ago", and 90000 s,
    // which is 25 hours, "1d ago".
    if (seconds < 3600)
        return tr("%1m ago").arg(seconds / 60);
    if (seconds < 86400)
        return tr("%1h ago").arg(seconds / 3600);
    return tr("%1d ago").arg(seconds / 86400);
}
}
