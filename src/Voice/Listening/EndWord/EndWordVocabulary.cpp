#include "Voice/Listening/EndWord/EndWordVocabulary.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Listening/EndWord/EndWordSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
// Words are stored lower-case; multi-word entries keep one ASCII space between their words.
constexpr std::array ar{"أرسل", "إرسال", "تم", "أرسلها"};
constexpr std::array ca{"enviar", "envia", "envia-ho", "fet"};
constexpr std::array cs{"odeslat", "odešli", "hotovo"};
constexpr std::array da{"send", "færdig"};
constexpr std::array de{"senden", "schicken", "fertig", "abschicken", "ab"};
constexpr std::array el{"στείλε", "στείλτε", "τέλος"};
constexpr std::array en{"send", "send it", "done", "go", "okay send"};
constexpr std::array es{"enviar", "envía", "envíalo", "listo", "termina"};
constexpr std::array fi{"lähetä", "valmis"};
constexpr std::array fr{"envoyer", "envoie", "envoyé", "terminé", "fini"};
constexpr std::array he{"שלח", "סיים", "שלחי"};
constexpr std::array hi{"भेजो", "भेजें", "हो गया", "भेज दो"};
constexpr std::array hr{"pošalji", "gotovo"};
constexpr std::array hu{"küldés", "küldd", "kész"};
constexpr std::array id{"kirim", "kirimkan", "selesai"};
constexpr std::array it{"inviare", "invia", "invialo", "fatto", "finito"};
constexpr std::array ja{"送信", "送って", "送信して", "完了", "送る"};
constexpr std::array ko{"보내", "보내기", "보내줘", "완료", "끝"};
constexpr std::array ms{"hantar", "hantarkan", "siap", "selesai"};
constexpr std::array nl{"versturen", "stuur", "stuur het", "klaar"};
constexpr std::array no{"send", "ferdig"};
constexpr std::array pl{"wyślij", "wyślij to", "gotowe"};
constexpr std::array pt{"enviar", "envia", "envia isso", "pronto"};
constexpr std::array ro{"trimite", "gata"};
constexpr std::array ru{"отправить", "отправь", "отправляй"};
constexpr std::array sk{"odoslať", "pošli", "hotovo"};
constexpr std::array sv{"skicka", "klar"};
constexpr std::array th{"ส่ง", "เสร็จ", "ส่งเลย"};
constexpr std::array tr{"gönder", "tamam", "bitti"};
constexpr std::array uk{"надіслати", "відправ", "готово"};
constexpr std::array vi{"gửi", "xong", "gửi đi"};
// Simplified and traditional spellings; "完成" is the same in both and so appears twice.
constexpr std::array zh{"发送", "发", "完成", "发送了", "發送", "發", "完成", "發送了", "搞掂"};
constexpr std::array bn{"পাঠাও", "পাঠান", "হয়ে গেছে"};
constexpr std::array ur{"بھیجو", "بھیج دو", "ہو گیا"};
constexpr std::array pa{"ਭੇਜੋ", "ਭੇਜ ਦਿਓ", "ਹੋ ਗਿਆ"};
constexpr std::array fa{"بفرست", "ارسال", "تمام"};
constexpr std::array te{"పంపండి", "పంపు", "అయిపోయింది"};
constexpr std::array mr{"पाठवा", "पाठव", "झाले"};
constexpr std::array tl{"ipadala", "padalhan", "tapos"};
constexpr std::array jv{"kirim", "ngirim", "rampung"};
constexpr std::array ta{"அனுப்பு", "அனுப்புங்கள்", "முடிந்தது"};
constexpr std::array my{"ပို့", "ပို့ပါ", "ပြီးပါပြီ"};
constexpr std::array gu{"મોકલો", "મોકલ", "થઈ ગયું"};
constexpr std::array kn{"ಕಳುಹಿಸಿ", "ಕಳುಹಿಸು", "ಮುಗಿಯಿತು"};
constexpr std::array ml{"അയക്കൂ", "അയക്കുക", "കഴിഞ്ഞു"};
constexpr std::array si{"යවන්න", "අවසන්"};
constexpr std::array km{"ផ្ញើ", "បានហើយ"};
constexpr std::array am{"ላክ", "ላኩት", "ተጠናቀቀ"};
constexpr std::array sw{"tuma", "tuma sasa", "imekamilika"};

const std::array<EndWordVocabulary::LanguageWords, 49> table{{
    {"ar", ar}, {"ca", ca}, {"cs", cs}, {"da", da}, {"de", de}, {"el", el}, {"en", en}, {"es", es}, {"fi", fi},
    {"fr", fr}, {"he", he}, {"hi", hi}, {"hr", hr}, {"hu", hu}, {"id", id}, {"it", it}, {"ja", ja}, {"ko", ko},
    {"ms", ms}, {"nl", nl}, {"no", no}, {"pl", pl}, {"pt", pt}, {"ro", ro}, {"ru", ru}, {"sk", sk}, {"sv", sv},
    {"th", th}, {"tr", tr}, {"uk", uk}, {"vi", vi}, {"zh", zh}, {"bn", bn}, {"ur", ur}, {"pa", pa}, {"fa", fa},
    {"te", te}, {"mr", mr}, {"tl", tl}, {"jv", jv}, {"ta", ta}, {"my", my}, {"gu", gu}, {"kn", kn}, {"ml", ml},
    {"si", si}, {"km", km}, {"am", am}, {"sw", sw},
}};

QStringList normalisedCodes(const QStringList &codes)
{
    QStringList out;
    for (const QString &code : codes)
        out.append(SpokenLanguagesService::normalise(code));
    return out;
}
}

std::span<const EndWordVocabulary::LanguageWords> EndWordVocabulary::defaultEndWordsByLanguage()
{
    return table;
}

QStringList EndWordVocabulary::defaultEndWords(const QString &code)
{
    for (const LanguageWords &entry : table) {
        if (code == QLatin1StringView(entry.code)) {
            QStringList words;
            for (const char *word : entry.words)
                words.append(QString::fromUtf8(word));
            return words;
        }
    }
    return {};
}

QStringList EndWordVocabulary::endWords(const SettingsStore &settings, const QStringList &systemLanguages)
{
    if (settings.isSet(EndWordSettings::endWords)) {
        const QJsonDocument document = QJsonDocument::fromJson(settings.get(EndWordSettings::endWords).toUtf8());
        bool allStrings = document.isArray();
        QStringList words;
        for (const QJsonValue &value : document.array()) {
            allStrings = allStrings && value.isString();
            words.append(value.toString().toLower());
        }
        // The user's list as it stands: no trimming, no de-duplication, empty entries kept.
        if (allStrings && !words.isEmpty())
            return words;
    }
    return localeAggregatedEndWords(settings, systemLanguages);
}

QStringList EndWordVocabulary::storedSpokenLanguages(const SettingsStore &settings)
{
    const QJsonDocument document = QJsonDocument::fromJson(settings.get(ContextSettings::spokenLanguages));
    if (!document.isArray())
        return {};
    QStringList codes;
    for (const QJsonValue &value : document.array()) {
        if (!value.isString())
            return {};
        codes.append(value.toString());
    }
    return normalisedCodes(codes);
}

QStringList EndWordVocabulary::activeLanguageCodes(const SettingsStore &settings, const QStringList &systemLanguages)
{
    const QStringList stored = storedSpokenLanguages(settings);
    if (!stored.isEmpty())
        return stored;
    QStringList system = normalisedCodes(systemLanguages);
    system.removeAll(QString());
    if (!system.isEmpty())
        return system;
    return {u"en"_s};
}

QStringList EndWordVocabulary::localeAggregatedEndWords(const SettingsStore &settings, const QStringList &systemLanguages)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &code : activeLanguageCodes(settings, systemLanguages)) {
        for (const QString &word : defaultEndWords(code)) {
            const QString lowered = word.toLower();
            if (!seen.contains(lowered)) {
                seen.insert(lowered);
                result.append(lowered);
            }
        }
    }
    if (!result.isEmpty())
        return result;
    return defaultEndWords(u"en"_s);
}
