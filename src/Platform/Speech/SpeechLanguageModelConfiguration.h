// A custom language model a recognition request may carry: the phrases to favour and the
// pronunciations of the words the recogniser's own dictionary lacks, as prepared files.
#pragma once

#include <QString>

struct SpeechLanguageModelConfiguration {
    // Lines "phrase<TAB>count".
    QString languageModel;
    // Lines "word PHONE PHONE …" in the model's phones; a repeated word gives another pronunciation.
    QString vocabulary;

    bool operator==(const SpeechLanguageModelConfiguration &) const = default;
};
