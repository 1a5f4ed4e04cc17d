/*
 * Looks up the onboarding's texts by key, and each lookup ends in a fallback, so an unknown key
 * still gives something to show. Language texts fall from the example table to the catalogue and
 * then to the code. Tones and lesson videos are matched by fixed comparisons with a default at the
 * end.
 */
#include "Onboarding/Components/OnboardingStories.h"

#include "Voice/Shared/SpokenLanguagesService.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
// Both members are views of string literals, which live as long as the program, so the table can
// be constexpr and owns no text.
struct Example {
    QLatin1StringView code;
    QStringView sentence;
};

// Each sentence is in its own language and does not go through translation. Codes are compared
// whole: "pt" finds its sentence, while "pt-BR" matches no row and falls back to its label.
constexpr std::array examples{
    Example{"en"_L1, u"Let\u2019s meet tomorrow."},
    Example{"ru"_L1, u"Давайте встретимся завтра."},
    Example{"uk"_L1, u"Зустріньмося завтра."},
    Example{"de"_L1, u"Treffen wir uns morgen."},
    Example{"fr"_L1, u"On se retrouve demain."},
    Example{"es"_L1, u"Nos vemos mañana."},
    Example{"it"_L1, u"Ci vediamo domani."},
    Example{"pt"_L1, u"Vamos nos encontrar amanhã."},
    Example{"nl"_L1, u"Laten we morgen afspreken."},
    Example{"pl"_L1, u"Spotkajmy się jutro."},
    Example{"tr"_L1, u"Yarın buluşalım."},
    Example{"sv"_L1, u"Vi ses imorgon."},
    Example{"da"_L1, u"Vi ses i morgen."},
    Example{"no"_L1, u"Vi møtes i morgen."},
    Example{"fi"_L1, u"Tavataan huomenna."},
    Example{"cs"_L1, u"Sejdeme se zítra."},
    Example{"hu"_L1, u"Találkozzunk holnap."},
    Example{"ro"_L1, u"Să ne întâlnim mâine."},
    Example{"el"_L1, u"Ας συναντηθούμε αύριο."},
    Example{"he"_L1, u"בואו ניפגש מחר."},
    Example{"ar"_L1, u"لنلتقِ غدًا."},
    Example{"hi"_L1, u"कल मिलते हैं।"},
    Example{"th"_L1, u"พรุ่งนี้เจอกัน"},
    Example{"vi"_L1, u"Hẹn gặp nhau ngày mai."},
    Example{"id"_L1, u"Mari bertemu besok."},
    Example{"ja"_L1, u"明日会いましょう。"},
    Example{"ko"_L1, u"내일 만나요."},
    Example{"zh"_L1, u"我们明天见。"},
};

std::optional<QString> nativeName(const QString &code)
{
    for (const auto &entry : SpokenLanguagesService::catalogue()) {
        // The catalogue entry holds a view; toString() makes a copy the caller owns.
        if (entry.code == code)
            return entry.native.toString();
    }
    return std::nullopt;
}
}

QString OnboardingStories::languageExample(const QString &code)
{
    for (const Example &example : examples) {
        if (example.code == code)
            return example.sentence.toString();
    }
    return languageLabel(code);
}

QString OnboardingStories::languageLabel(const QString &code)
{
    return nativeName(code).value_or(code);
}

// Keys match exactly, case included, so "Formal" gets the casual sample. The context and text stay
// literals inside each translate call because Qt's lupdate collects them from the source; an
// edited English text needs its translations matched again. The translation is looked up on each
// call, so a text already fetched does not follow a later language change.
QString OnboardingStories::messageSample(const QString &tone)
{
    if (tone == u"formal"_s)
        return QCoreApplication::translate(
            "OnboardingMessagePreview",
            "Hi Maya,\n\nThe presentation is ready for your review. Please let me know if "
            "you have any feedback before tomorrow’s meeting.");
    if (tone == u"professional"_s)
        return QCoreApplication::translate("OnboardingMessagePreview",
                                           "Hi Maya,\n\nThe presentation is complete. Please review it ahead of "
                                           "tomorrow’s meeting so we can confirm the next steps.");
    if (tone == u"work_casual"_s)
        return QCoreApplication::translate("OnboardingMessagePreview",
                                           "Hi Maya,\n\nThe presentation’s ready. Take a look when you have a moment "
                                           "\u2014 we can go through your feedback tomorrow.");
    if (tone == u"punchy"_s)
        return QCoreApplication::translate("OnboardingMessagePreview",
                                           "Maya \u2014 presentation’s ready. A quick review today, and we’re set for "
                                           "tomorrow.");
    return QCoreApplication::translate(
        "OnboardingMessagePreview",
        "Hey Maya,\n\nAll done with the presentation! Have a look when you get a chance. "
        "Let’s chat tomorrow.");
}

// Turns a video's resource name into its image's name, "onboarding-wake" into "OnboardingWake". A
// new lesson video shows the always-on poster until it gets a branch here.
QString OnboardingStories::lessonPoster(const QString &resource)
{
    if (resource == u"onboarding-trackpad"_s)
        return u"OnboardingTrackpad"_s;
    if (resource == u"onboarding-wake"_s)
        return u"OnboardingWake"_s;
    return u"OnboardingAlwaysOn"_s;
}
