// The languages the user prefers on this desktop, in order, as the session's locale settings say.
#pragma once

#include <QStringList>

namespace PreferredLanguages
{
// LANGUAGE (a colon-separated list) when set, else the first of LC_ALL, LC_MESSAGES and LANG;
// POSIX names become BCP 47 tags ("pt_BR.UTF-8" gives "pt-BR"); "C" and "POSIX" name no language.
[[nodiscard]] QStringList ofSession();
// The same from given values, for any environment.
[[nodiscard]] QStringList fromEnvironment(const QString &language, const QString &lcAll, const QString &lcMessages,
                                          const QString &lang);
}
