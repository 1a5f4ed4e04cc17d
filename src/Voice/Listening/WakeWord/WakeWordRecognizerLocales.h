// Which locale the wake lane's recogniser listens in, and the small environment readings the
// detector's lanes share: the user's wake language first, then the spoken languages, each through
// its usual regional locales; a locale recognised on this machine before one that is not.
#pragma once

#include "Platform/Speech/SpeechRecognizerFactory.h"
#include "Voice/Listening/EndWord/RecognizerLocales.h"

#include <QStringList>

#include <optional>
#include <span>

namespace WakeWordRecognizerLocales
{
// 43 language keys and the locales tried first for each.
[[nodiscard]] std::span<const RecognizerLocales::LanguageLocales> preferredRecognizerLocalesByLanguage();
// The table's locales for `code`, then the supported ones of that language, then the code itself.
[[nodiscard]] QStringList recognizerLocaleIdentifiers(const QString &code, const QStringList &supported);
// The wake language (as stored: trimmed and lower-cased), then each other spoken language; with
// neither, the desktop's languages and then "en-US". De-duplicated, first spelling kept.
[[nodiscard]] QStringList recognizerLocaleIdentifiers(const std::optional<QString> &preferredLanguage,
                                                      const QStringList &spokenLanguages, const QStringList &supported,
                                                      const QStringList &systemLanguages);
// The first supported candidate whose recogniser is available and recognises on this machine,
// else the first supported one that is available; none when no candidate is.
[[nodiscard]] std::optional<QString> chooseRecognizerLocale(const SpeechRecognizerFactory &recognizers,
                                                            const QStringList &candidates);
// The supported locales whose language is `code`.
[[nodiscard]] QStringList supportedLocalesOfLanguage(const QStringList &supported, const QString &code);
// The first piece after the language that is a region: two letters or three digits ("pt-BR",
// "es-419", "zh-Hans-CN"); none without one.
[[nodiscard]] std::optional<QString> regionSubtag(const QString &identifier);
// Whether a piece after the first is a region.
[[nodiscard]] bool containsRegionSubtag(const QString &identifier);
// The languages of the enabled keyboard layouts, each as a spoken-language code, in layout order;
// repeats and unknown codes stay.
[[nodiscard]] QStringList keyboardInputLanguages(const QStringList &layoutLanguages);
// The locale of the second speech lane: the first language of the setting, the spoken languages,
// the keyboard languages and English that is not `primaryLocale`'s and that `supported` has; of
// its locales the one of `region`, else the language's usual one, else the first by name. None
// when the setting is "off" or no language qualifies.
[[nodiscard]] std::optional<QString> secondaryWakeLocale(const QString &setting, const QString &primaryLocale,
                                                         const QStringList &spokenLanguages,
                                                         const QStringList &keyboardLanguages,
                                                         const QStringList &supported, const QString &region);
// "zh-Hant" or "zh-Hans" for a Chinese identifier that names its script or a region that implies
// one; none otherwise.
[[nodiscard]] std::optional<QString> chineseScriptKey(const QString &identifier);
// Whether an on-device model may be downloaded with `availableBytes` free; unknown never blocks.
[[nodiscard]] bool diskAllowsDownload(std::optional<qint64> availableBytes);
// The same for the volume of the home folder.
[[nodiscard]] bool currentDiskAllowsDownload();
}
