// What a value takes of the settings file once the INI writer has written it, and what the
// launch check (Core/SettingsFileCheck.h) will make of it there: the store keeps its writes
// within half of what that check lets a file hold, so that nothing the app writes is refused at
// its next launch with every setting in the file. The clipboard history is left out: it bounds
// itself, and the check allows an earlier build's larger one.
#pragma once

#include "Core/SettingsFileCheck.h"
#include "Core/SettingsRefusal.h"

#include <QString>
#include <QVariant>

namespace SettingsFileBudget
{
inline constexpr qint64 maximumBytes = SettingsFileCheck::maximumBytes / 2;
inline constexpr int maximumContainers = SettingsFileCheck::maximumContainers / 2;

struct Cost {
    // At most what the line "key=value" takes of the file.
    qint64 bytes = 0;
    // The lists, maps and pairs the check counts in it.
    int containers = 0;
    // Why the check would refuse the file for it; empty when it would not.
    SettingsRefusal refusal;
};

// None for the clipboard history, which is not counted.
[[nodiscard]] Cost of(const QString &key, const QVariant &value);
}
