/*
 * Builds the labelled pause choices, converts the stored milliseconds to seconds and moves the
 * legacy value over. The choices are cached in statics shared by all callers, hence the mutex.
 */
#include "Voice/Shared/SilencePauseSettings.h"

#include "Core/SettingsStore.h"
#include "Localization/LocalizationController.h"

#include <QCoreApplication>
#include <QMutex>

using namespace Qt::StringLiterals;

namespace
{
QString presetLabel(int ms, const QLocale &locale)
{
    const QString seconds = locale.toString(double(ms) / 1000.0, 'f', 1);
    return QCoreApplication::translate("SilencePauseSettings", "%1 S").arg(seconds);
}
}

QList<SilencePauseSettings::Preset> SilencePauseSettings::presets()
{
    // Built once per interface locale, so a language switch relabels the choices.
    static QMutex lock;
    static QString builtFor;
    static QList<Preset> built;
    const QLocale locale = LocalizationController::stringLocale();
    QMutexLocker locker(&lock);
    // Clearing before the refill keeps a locale change from appending a second set to the old one.
    if (built.isEmpty() || builtFor != locale.name()) {
        built.clear();
        for (const int ms : presetMilliseconds)
            built.append(Preset{presetLabel(ms, locale), ms});
        builtFor = locale.name();
    }
    // The copy is made before the locker releases the mutex.
    return built;
}

double SilencePauseSettings::currentSeconds(const SettingsStore &settings)
{
    return double(settings.get(silenceHysteresisMs)) / 1000.0;
}

void SilencePauseSettings::migrateLegacyKeyIfNeeded(SettingsStore &settings)
{
    // A value already stored under the new key wins over the legacy one.
    if (!settings.isSet(silenceHysteresisMs)) {
        const qint64 legacy = settings.get(legacySilenceAutoStopMs);
        // An absent legacy key reads as 0 and so writes nothing.
        if (legacy >= 1)
            settings.set(silenceHysteresisMs, legacy);
    }
    settings.reset(legacySilenceAutoStopMs);
}
