/*
 * Turns the stored voice settings into rows and values that a view can bind to, and passes the
 * view's edits back to the store. Getters read the store afresh at each call and keep no copy;
 * setters write and emit nothing themselves. The round trip closes in the constructor, where the
 * store's change signal is filtered by key and passed on as changed(). The echo check runs apart
 * from this: a pool thread tries the canceller, and a future watcher brings the answer back as
 * echoAvailabilityChanged().
 */
#include "Companion/Settings/VoiceLab/VoiceLabTuningModel.h"

#include "Apps/Services/AppsSettings.h"
#include "Companion/Shared/CompanionServices.h"
#include "DesignSystem/ServiceSlot.h"
#include "Companion/Settings/VoiceLab/VoiceLabTuning.h"
#include "Core/PolishIntensity.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/EchoCanceller.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using VoiceLabTuning::Group;

namespace
{
// Whether a change of `key` may change what a row shows: a slider's own key, an enrolment's
// measured value behind a verification slider, or a shared row's key.
bool shownBy(const QString &key)
{
    // This filter is the one gate to changed(), so a row whose key matches no test here would keep
    // showing its old value after a write. A new shared row needs its key added.
    return key.startsWith(u"nolvar.tuning."_s) || VoiceLabTuning::slider(key)
           || key == SpeakerVerifierSettings::speakerThreshold.name()
           || key == RecorderSettings::hotkeyEchoCancellation.name() || key == AppsSettings::defaultPolishIntensity.name();
}
}

// The services are read once, here, so the host has to set them before a view creates the model.
VoiceLabTuningModel::VoiceLabTuningModel(QObject *parent)
    : VoiceLabTuningModel(CompanionServices::settings(), ServiceSlot<EchoCanceller>::instance(), parent)
{
}

VoiceLabTuningModel::VoiceLabTuningModel(SettingsStore *settings, EchoCanceller *echoCanceller, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_echoCanceller(echoCanceller)
{
    if (m_settings) {
        // Setters rely on this connection for their own refresh too: setSlider() writes, the store
        // reports the key, and the view then reads the rows again.
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (shownBy(key))
                Q_EMIT changed();
        });
    }
    // Connected before any future is set, so no finish can be missed. The slot runs in this
    // object's thread, which keeps the worker away from m_echoUnavailableReason.
    connect(&m_echoCheck, &QFutureWatcher<QString>::finished, this, [this] {
        m_echoUnavailableReason = m_echoCheck.result();
        Q_EMIT echoAvailabilityChanged();
    });
}

// The group travels as an int because the header does not include VoiceLabTuning.h, where Group is
// declared; callers pass a cast enumerator and it is cast back here.
QVariantList VoiceLabTuningModel::rows(int group) const
{
    QVariantList result;
    for (const auto &slider : VoiceLabTuning::sliders(Group(group))) {
        // Read once per row, so that the thumb and the printed text describe the same value.
        const double value = m_settings ? VoiceLabTuning::shown(slider, *m_settings) : slider.builtIn;
        result.append(QVariantMap{{u"key"_s, slider.key},
                                  {u"title"_s, slider.title},
                                  {u"subtitle"_s, slider.subtitle},
                                  {u"from"_s, slider.from},
                                  {u"to"_s, slider.to},
                                  {u"step"_s, slider.step},
                                  {u"position"_s, VoiceLabTuning::thumbPosition(slider, value)},
                                  {u"text"_s, VoiceLabTuning::valueText(slider, value)}});
    }
    return result;
}

QVariantList VoiceLabTuningModel::alwaysOnRows() const
{
    return rows(int(Group::alwaysOn));
}

QVariantList VoiceLabTuningModel::timingRows() const
{
    return rows(int(Group::advancedTiming));
}

QVariantList VoiceLabTuningModel::wakeSensitivityRows() const
{
    return rows(int(Group::wakeSensitivity));
}

QVariantList VoiceLabTuningModel::wakePhonemeRows() const
{
    return rows(int(Group::wakePhoneme));
}

QVariantList VoiceLabTuningModel::verificationRows() const
{
    return rows(int(Group::verification));
}

double VoiceLabTuningModel::strictnessPosition() const
{
    // Finiteness is tested before clamping because std::clamp hands a NaN straight back. NaN and
    // either infinity put the thumb at the strictnessTo end.
    const double value = m_settings ? VoiceLabTuning::strictness(*m_settings) : VoiceLabTuning::strictnessBuiltIn;
    return std::isfinite(value) ? std::clamp(value, VoiceLabTuning::strictnessFrom, VoiceLabTuning::strictnessTo)
                                : VoiceLabTuning::strictnessTo;
}

QString VoiceLabTuningModel::strictnessText() const
{
    // Takes the value unclamped, unlike strictnessPosition(): a stored value beyond the range
    // rests the thumb at the end while the text is made from the value itself.
    return VoiceLabTuning::strictnessText(m_settings ? VoiceLabTuning::strictness(*m_settings)
                                                     : VoiceLabTuning::strictnessBuiltIn);
}

QString VoiceLabTuningModel::polishRaw() const
{
    return m_settings ? VoiceLabTuning::polishRaw(*m_settings) : PolishIntensities::rawValue(PolishIntensity::Tidy);
}

void VoiceLabTuningModel::setPolishRaw(const QString &raw)
{
    if (m_settings)
        VoiceLabTuning::setPolishRaw(raw, *m_settings);
}

QVariantList VoiceLabTuningModel::polishOptions()
{
    QVariantList options;
    // The values come from the same rawValue() as the fallback in polishRaw(), so the fallback
    // matches one of the options.
    for (const PolishIntensity intensity : PolishIntensities::all())
        options.append(QVariantMap{{u"value"_s, PolishIntensities::rawValue(intensity)},
                                   {u"label"_s, PolishIntensities::label(intensity)}});
    return options;
}

bool VoiceLabTuningModel::echoCancellation() const
{
    const auto &setting = RecorderSettings::hotkeyEchoCancellation;
    return m_settings ? m_settings->get(setting) : setting.builtIn;
}

void VoiceLabTuningModel::setEchoCancellation(bool on)
{
    if (m_settings)
        m_settings->set(RecorderSettings::hotkeyEchoCancellation, on);
}

void VoiceLabTuningModel::setSlider(const QString &key, double value)
{
    // The value is handed over as it came; no range is applied at this level.
    if (m_settings)
        VoiceLabTuning::write(key, value, *m_settings);
}

void VoiceLabTuningModel::setStrictness(double value)
{
    if (m_settings)
        VoiceLabTuning::setStrictness(value, *m_settings);
}

void VoiceLabTuningModel::resetVerification()
{
    if (m_settings)
        VoiceLabTuning::resetVerification(*m_settings);
}

void VoiceLabTuningModel::resetWakeThresholds()
{
    if (m_settings)
        VoiceLabTuning::resetWakeThresholds(*m_settings);
}

void VoiceLabTuningModel::checkEchoCancellation()
{
    // A request during a running check is dropped, and the view gets the answer of the first. Once
    // that has finished, a new call checks again.
    if (!m_echoCanceller || m_echoCheck.isRunning())
        return;
    // The task captures this copy and not the model, so it touches no member if the model goes
    // away first. The canceller itself has to outlive the task.
    EchoCanceller *canceller = m_echoCanceller;
    m_echoCheck.setFuture(QtConcurrent::run([canceller]() -> QString {
        const auto source = canceller->acquire({});
        if (!source.ok())
            return source.error();
        // Each successful acquire is paired with this release; a failed one has nothing to give
        // back.
        canceller->release(source.value());
        return {};
    }));
}
