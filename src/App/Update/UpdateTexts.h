// The updater's and the forced-update gate's texts, looked up in the interface language with the
// English text as the key.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace UpdateTexts
{
[[nodiscard]] inline QString tr(const char *text)
{
    return QCoreApplication::translate("AppUpdateService", text);
}
}
