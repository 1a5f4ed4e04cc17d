#include "Apps/Services/TonePresetLocalization.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
QString translated(const QString &english)
{
    return QCoreApplication::translate("TonePresetLocalization", english.toUtf8().constData());
}
}

namespace TonePresetLocalization
{
const QList<Seed> &seeds()
{
    // The English texts are also the translation keys (marked below for the string extractor).
    const auto seed = [](const QString &key, const char *name, const char *caption) {
        return Seed{key, QString::fromUtf8(name), QString::fromUtf8(caption)};
    };
    static const QList<Seed> all{
        seed(u"casual"_s, QT_TRANSLATE_NOOP("TonePresetLocalization", "Casual"),
             QT_TRANSLATE_NOOP("TonePresetLocalization", "Quick & friendly")),
        seed(u"work_casual"_s, QT_TRANSLATE_NOOP("TonePresetLocalization", "Work casual"),
             QT_TRANSLATE_NOOP("TonePresetLocalization", "Polished but human")),
        seed(u"formal"_s, QT_TRANSLATE_NOOP("TonePresetLocalization", "Formal"),
             QT_TRANSLATE_NOOP("TonePresetLocalization", "Email-grade")),
        seed(u"professional"_s, QT_TRANSLATE_NOOP("TonePresetLocalization", "Professional"),
             QT_TRANSLATE_NOOP("TonePresetLocalization", "Buttoned-up")),
        seed(u"punchy"_s, QT_TRANSLATE_NOOP("TonePresetLocalization", "Punchy"),
             QT_TRANSLATE_NOOP("TonePresetLocalization", "Short & strong")),
    };
    return all;
}

qsizetype seedRank(const QString &keyRaw)
{
    const QList<Seed> &all = seeds();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].keyRaw == keyRaw)
            return i;
    }
    return all.size();
}

QString displayName(const QString &keyRaw, const QString &fallback)
{
    const qsizetype rank = seedRank(keyRaw);
    if (rank < seeds().size())
        return translated(seeds()[rank].displayName);
    if (!fallback.isEmpty() || keyRaw.isEmpty())
        return fallback;
    return keyRaw.at(0).toUpper() + keyRaw.mid(1);
}

QString caption(const QString &keyRaw, const QString &fallback)
{
    const qsizetype rank = seedRank(keyRaw);
    return rank < seeds().size() ? translated(seeds()[rank].caption) : fallback;
}

UnifiedTone shown(UnifiedTone tone)
{
    // A preset of the user's own keeps its caption; its name still follows displayName(), so that
    // one without a name reads as its key, as it does on the onboarding pages.
    if (tone.kind == UnifiedTone::Kind::builtin)
        tone.caption = caption(tone.key, tone.caption);
    tone.displayName = tone.kind == UnifiedTone::Kind::builtin || tone.displayName.isEmpty()
        ? displayName(tone.key, tone.displayName)
        : tone.displayName;
    return tone;
}
}
