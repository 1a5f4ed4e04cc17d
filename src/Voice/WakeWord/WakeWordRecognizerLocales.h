// Which locale the wake lane's recogniser listens in, and the small environment readings the
// detector's lanes share: the user's wake language first, then the spoken languages, each through
// its usual regional locales; a locale recognised on this machine before one that is not.
#pragma once

#include "Platform/Speech/SpeechRecognizerFactory.h"
#include "Voice/EndWord/RecognizerLocales.h"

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
// Whether a piece after the first is a region: two letters or three digits ("pt-BR", "es-419").
[[nodiscard]] bool containsRegionSubtag(const QString &identifier);
// "zh-Hant" or "zh-Hans" for a Chinese identifier that names its script or a region that implies
// one; none otherwise.
[[nodiscard]] std::optional<QString> chineseScriptKey(const QString &identifier);
// Whether an on-device model may be downloaded with `availableBytes` free; unknown never blocks.
[[nodiscard]] bool diskAllowsDownload(std::optional<qint64> availableBytes);
// The same for the volume of the home folder.
[[nodiscard]] bool currentDiskAllowsDownload();
}
