#include "Platform/Audio/PulseInputProcessing.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Names are written with any of these separators, or none ("echocancel", "noise_suppression").
QString squeezed(const QString &text)
{
    QString result = text.toLower();
    result.remove(u'-');
    result.remove(u'_');
    result.remove(u' ');
    result.remove(u'.');
    return result;
}

bool mentionsAny(const QString &squeezedText, const QStringList &words)
{
    return std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return squeezedText.contains(word); });
}
}

InputProcessing PulseInputProcessing::classify(const SourceTraits &traits)
{
    const QString all = squeezed(traits.name + u' ' + traits.description + u' ' + traits.driver);
    // The server's own module (and PipeWire's) plus the usual names of its sources.
    static const QStringList echo{u"echocancel"_s, u"webrtcaec"_s};
    // RNNoise plug-ins, NoiseTorch, EasyEffects' processed microphone, and sources that say so.
    static const QStringList noise{u"noisesuppress"_s, u"rnnoise"_s, u"noisetorch"_s, u"denoise"_s,
                                   u"noisereduction"_s, u"easyeffectssource"_s};
    if (mentionsAny(all, echo))
        return InputProcessing::echoCancellation;
    if (mentionsAny(all, noise))
        return InputProcessing::noiseSuppression;
    return InputProcessing::none;
}
