#include "Voice/Roads/Cleanup/WhisperHallucinationFilter.h"

#include "Core/SettingsStore.h"
#include "Voice/Roads/Cleanup/CleanupSettings.h"
#include "Voice/Listening/WakeWord/CharacterTrim.h"

#include <QVariantList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WhisperHallucinationFilter
{
namespace
{
constexpr int kMaxEdgeRemovals = 5;

// White space, . ! ? , … and the straight double quote.
bool isEdgeCharacter(QChar c)
{
    return c.isSpace() || c == u'.' || c == u'!' || c == u'?' || c == u',' || c == QChar(0x2026) || c == u'"';
}

// The edge set without the quote: what is set aside before comparing a whole utterance.
bool isKeyCharacter(QChar c)
{
    return c != u'"' && isEdgeCharacter(c);
}

// The user's extra phrases; a value that is not wholly a list of strings adds nothing. The
// settings file writes a one-phrase list as a lone string, so a lone string is that list.
QStringList extraPatterns(const SettingsStore &settings)
{
    const QVariant stored = settings.get(CleanupSettings::whisperHallucinationExtraPatterns);
    QStringList raw;
    if (stored.typeId() == QMetaType::QString) {
        raw = QStringList{stored.toString()};
    } else if (stored.typeId() == QMetaType::QStringList) {
        raw = stored.toStringList();
    } else if (stored.typeId() == QMetaType::QVariantList) {
        const QVariantList items = stored.toList();
        const bool allStrings = std::all_of(items.begin(), items.end(),
                                            [](const QVariant &item) { return item.typeId() == QMetaType::QString; });
        if (!allStrings)
            return {};
        for (const QVariant &item : items)
            raw.append(item.toString());
    } else {
        return {};
    }
    QStringList extras;
    for (const QString &phrase : raw) {
        const QString cleaned = phrase.toLower().trimmed();
        if (!cleaned.isEmpty())
            extras.append(cleaned);
    }
    return extras;
}

QString stripEdgesWith(const QString &transcript, const QStringList &phrases)
{
    QString current = transcript.trimmed();
    for (int removal = 0; removal < kMaxEdgeRemovals; ++removal) {
        const QString key = CharacterTrim::trimmed(current.toLower(), isEdgeCharacter);
        if (key.isEmpty())
            return QString();
        bool removed = false;
        for (const QString &phrase : phrases) {
            if (!key.endsWith(phrase))
                continue;
            const qsizetype at = current.lastIndexOf(phrase, -1, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            current = CharacterTrim::trimmed(current.first(at), isEdgeCharacter);
            removed = true;
            break;
        }
        if (!removed) {
            for (const QString &phrase : phrases) {
                if (!key.startsWith(phrase))
                    continue;
                const qsizetype at = current.indexOf(phrase, 0, Qt::CaseInsensitive);
                if (at < 0)
                    continue;
                current = CharacterTrim::trimmed(current.mid(at + phrase.size()), isEdgeCharacter);
                removed = true;
                break;
            }
        }
        if (!removed)
            break;
    }
    return current.trimmed();
}
}

const QStringList &builtInPatterns()
{
    static const QStringList phrases = {
        u"amara.org"_s,
        u"thanks for watching"_s,
        u"thank you for watching"_s,
        u"see you in the next video"_s,
        u"see you next time"_s,
        u"please subscribe"_s,
        u"like and subscribe"_s,
        u"don't forget to subscribe"_s,
        u"subscribe to my channel"_s,
        u"thanks for listening"_s,
        u"hit the bell icon"_s,
        u"drop them in the comments"_s,
        u"drop it in the comments"_s,
        u"leave a comment"_s,
        u"in the comments below"_s,
        u"good night"_s,
        u"i'm gonna go to bed"_s,
        u"bye bye"_s,
        u"bye!"_s,
        u"and fuck it"_s,
        u"and fuck it."_s,
        u"продолжение следует"_s,
        u"субтитры"_s,
        u"субтитры подогнал"_s,
        u"корректор"_s,
        u"спасибо за просмотр"_s,
        u"редактор субтитров"_s,
        u"gracias por ver el video"_s,
        u"gracias por ver el vídeo"_s,
        u"no olvides suscribirte"_s,
        u"suscríbete al canal"_s,
        u"merci d'avoir regardé"_s,
        u"merci d'avoir regardé cette vidéo"_s,
        u"n'oubliez pas de vous abonner"_s,
        u"abonnez-vous à la chaîne"_s,
        u"vielen dank fürs zuschauen"_s,
        u"danke fürs zuschauen"_s,
        u"vergiss nicht zu abonnieren"_s,
        u"untertitelung im auftrag des zdf"_s,
        u"obrigado por assistir"_s,
        u"não se esqueça de se inscrever"_s,
        u"inscreva-se no canal"_s,
        u"grazie per aver guardato"_s,
        u"iscriviti al canale"_s,
        u"sottotitoli creati dalla comunità"_s,
        u"bedankt voor het kijken"_s,
        u"abonneer je op het kanaal"_s,
        u"dziękuję za oglądanie"_s,
        u"napisy stworzone przez społeczność"_s,
        u"subskrybuj kanał"_s,
        u"izlediğiniz için teşekkürler"_s,
        u"abone olmayı unutmayın"_s,
        u"ご視聴ありがとうございました"_s,
        u"ご視聴ありがとうございます"_s,
        u"チャンネル登録をお願いします"_s,
        u"チャンネル登録お願いします"_s,
        u"感谢观看"_s,
        u"谢谢观看"_s,
        u"谢谢大家观看"_s,
        u"请订阅"_s,
        u"請訂閱"_s,
        u"请订阅我的频道"_s,
        u"시청해주셔서 감사합니다"_s,
        u"구독과 좋아요"_s,
        u"구독 부탁드립니다"_s,
        u"شكرا للمشاهدة"_s,
        u"لا تنسوا الاشتراك"_s,
        u"देखने के लिए धन्यवाद"_s,
        u"सब्सक्राइब करें"_s,
    };
    return phrases;
}

QStringList patterns(const SettingsStore &settings)
{
    return builtInPatterns() + extraPatterns(settings);
}

QString stripEdges(const QString &transcript, const SettingsStore &settings)
{
    return stripEdgesWith(transcript, patterns(settings));
}

bool isLikely(const QString &transcript, const SettingsStore &settings)
{
    const QString key = CharacterTrim::trimmed(transcript.toLower(), isKeyCharacter);
    if (key.isEmpty())
        return false;
    // Only the whole utterance counts: a sentence that merely ends in "good night" is speech, and
    // loses no more than that phrase to edge stripping.
    const QStringList phrases = patterns(settings);
    return phrases.contains(key) || stripEdgesWith(transcript, phrases).isEmpty();
}
}
