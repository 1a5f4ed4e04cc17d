// A user who listens hands-free, as the application finds them at launch: the listening mode, an
// enrolled voiceprint and speaker models in the models folder, and a microphone that hears a
// quiet room.
#pragma once

#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/VoiceTemplate.h"
#include "PipeFeed.h"
#include "support/AppHome.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSettings>

#include <cstdio>
#include <cstring>
#include <vector>

namespace HandsFreeUser
{
// Three enrolled recordings' worth of features: enough for the application to count the owner
// as enrolled, which the always-on mode asks for.
inline QByteArray voiceprint()
{
    std::vector<VoiceTemplate> templates;
    for (int take = 0; take < 3; ++take) {
        VoiceTemplate voice;
        voice.envelope.assign(SpeakerFeatures::envelopeSize, 0.01f * float(take + 1));
        voice.mfccVector.assign(SpeakerFeatures::mfccVectorSize, 0.1f * float(take + 1));
        voice.f0Hz = 120 + 10 * take;
        voice.createdAt = QDateTime::currentDateTimeUtc();
        voice.source = QString::fromLatin1(VoiceTemplate::sourceEnrolled);
        templates.push_back(voice);
    }
    return VoiceTemplate::encodeList(templates).value_or(QByteArray());
}

// A second of a quiet room as the microphone hears it: faint noise, some 60 dB below full scale.
// Exact zeros would be a dead microphone, which the application reports after a while and then
// no longer listens the way it does in a silent room.
inline QByteArray quietRoomSecond()
{
    QByteArray bytes(PipeFeed::bytesPerSecond, '\0');
    quint32 state = 12345;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        state = state * 1664525u + 1013904223u;
        const auto sample = qint16(int(state >> 16) % 65 - 32);
        std::memcpy(bytes.data() + at, &sample, sizeof sample);
    }
    return bytes;
}

// The mode ("wake_word" or "always_on"), the voiceprint and the speaker models `modelScript`
// makes, in `home`.
inline bool prepare(const AppHome &home, const QString &listenMode, const QString &modelScript)
{
    const QString models = home.path("data") + QStringLiteral("/nolvar/models");
    QDir().mkpath(models);
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), {modelScript, models});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        std::fprintf(stderr, "the speaker models could not be made\n");
        return false;
    }
    QSettings settings(home.settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("nolvar.alwaysListenMode"), listenMode);
    settings.setValue(QStringLiteral("nolvar.voiceTemplates.v3"), voiceprint());
    return true;
}
}
