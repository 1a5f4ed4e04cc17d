// Replaces the variable tokens of a snippet body ("{date}", "{clipboard}", "{user_name}"…) by
// live values, and lists those variables for the snippet editor.
#pragma once

#include "Voice/Roads/Text/SnippetVariableSources.h"
#include "Voice/Roads/Text/VariableSpec.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

class SnippetVariableResolver
{
public:
    // Longer clipboard texts are cut to this many user-perceived characters.
    static constexpr qsizetype kClipboardCap = 4000;

    // Values used instead of the live sources when set.
    struct Overrides {
        std::optional<QString> clipboard;
        std::optional<QString> frontmostApp;
        std::optional<QString> userEmail;
        std::optional<QString> userName;
    };

    // Built for one use: every date and time token of it shows `now`, formatted in `locale`.
    SnippetVariableResolver(QDateTime now, QLocale locale, SnippetVariableSources sources, Overrides overrides = {});

    // Each catalog token in catalog order, replaced wherever it occurs exactly (braces and case
    // included) in the text as the earlier tokens left it. Unknown tokens stay as written.
    [[nodiscard]] QString resolve(const QString &text) const;
    // What the snippet editor's preview shows; the same as resolve().
    [[nodiscard]] QString previewResolution(const QString &text) const { return resolve(text); }

    // The six variables, labels in the interface language, the first two described by `now` as
    // the current locale writes it.
    [[nodiscard]] static QList<VariableSpec> catalog(const QDateTime &now);
    // The locale's long date without time, and its short time without date.
    [[nodiscard]] static QString longDate(const QDateTime &when, const QLocale &locale);
    [[nodiscard]] static QString shortTime(const QDateTime &when, const QLocale &locale);

private:
    [[nodiscard]] QString resolveValue(const QString &token) const;
    [[nodiscard]] QString resolveClipboard() const;
    [[nodiscard]] QString resolveFrontmostApp() const;
    [[nodiscard]] QString resolveUserEmail() const;
    [[nodiscard]] QString resolveUserName() const;

    QDateTime m_now;
    QLocale m_locale;
    SnippetVariableSources m_sources;
    Overrides m_overrides;
};
