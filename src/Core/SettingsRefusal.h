// Why a settings file is not read, kept as its untranslated text and figures: the journal says it
// in English and the user's notice in the interface language, which is known only once the
// settings it was refused from are open.
#pragma once

#include <QString>
#include <QStringList>

struct SettingsRefusal {
    // A text marked for the "SettingsFileCheck" catalogue context; null when the file may be read.
    const char *text = nullptr;
    QStringList figures;

    [[nodiscard]] bool isEmpty() const { return text == nullptr; }
    [[nodiscard]] QString inEnglish() const;
    [[nodiscard]] QString translated() const;
};
