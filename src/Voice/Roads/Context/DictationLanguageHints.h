// The language rules of one dictation: the candidates offered to the transcriber, the dominant
// script of a transcript, the dictation's language code, and the hint kept for the next short clip.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DictationLanguageHints
{
public:
    // Clips up to this long get the remembered hint when nobody names a language.
    static constexpr double ShortClipSeconds = 2.5;

    // "Latin script", "Cyrillic script", "CJK script", "Japanese script", "Hangul script",
    // "Arabic script", "Hebrew script", "Thai script", "Devanagari script", or "" when no letter
    // of those scripts occurs. Only ASCII letters count as Latin; on a tie the earlier name wins.
    [[nodiscard]] static QString detectScript(const QString &text);
    // The one language a script implies ("zh", "ja", "ko", "ar", "he", "th", "hi"); none for
    // Latin, Cyrillic and no script.
    [[nodiscard]] static std::optional<QString> inferredLanguageCode(const QString &transcript);
    // The dictation's language: the script's language first, else the detected code as given;
    // none when nothing was detected, or when English was detected for a transcript written in
    // a script other than Latin.
    [[nodiscard]] static std::optional<QString> sessionLanguageCode(const std::optional<QString> &detectedLanguage,
                                                                    const QString &transcript);

    // The codes offered to the transcriber: the user's languages, else the application's, else
    // the remembered hint for a clip of at most 2.5 s; none otherwise.
    [[nodiscard]] std::optional<QStringList> currentSessionLanguageCandidates(double clipSeconds,
                                                                              const QStringList &userLanguages,
                                                                              const QStringList &appLanguages) const;
    // Remembers the primary subtag of `code`, lower-cased; an absent or empty code keeps the old hint.
    void saveSessionLanguageHint(const std::optional<QString> &code);
    [[nodiscard]] std::optional<QString> sessionLanguageHint() const { return m_sessionLanguageHint; }

private:
    std::optional<QString> m_sessionLanguageHint;
};
