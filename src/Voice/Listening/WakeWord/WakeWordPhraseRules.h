// What a user-added wake phrase must be before it is kept, and how a live test decides that a
// phrase was heard. Shared by every screen where the user types a phrase of their own, so that
// each stores, refuses and tests phrases alike.
#pragma once

#include <QString>
#include <QStringList>

namespace WakeWordPhraseRules
{
// The shortest phrase kept, in user-perceived characters after normalisation.
inline constexpr qsizetype kMinimumLength = 2;

struct Verdict {
    enum class Kind {
        // Nothing but spaces and tabs was typed: no message, the draft stays.
        blank,
        added,
        tooShort,
        brandDefault,
        duplicate,
        full,
    };
    Kind kind = Kind::blank;
    // The normal form to store (set when added).
    QString phrase;
    // The refusal in the interface language; empty when added or blank.
    QString message;
    // The typed text goes once the verdict is shown.
    [[nodiscard]] bool clearsDraft() const { return kind == Kind::added || kind == Kind::brandDefault; }
};

// The checks in order: blank, too short, one of `defaults` (compared as that list stores them),
// already in `existing`, `existing` holding the maximum already.
[[nodiscard]] Verdict check(const QString &draft, const QStringList &defaults, const QStringList &existing);
// The draft trimmed of spaces and tabs (line breaks kept) is long enough to offer the Add action;
// counted before normalisation.
[[nodiscard]] bool offersAdd(const QString &draft);
// `phrase` occurs in `heard` as whole words, both normalised.
[[nodiscard]] bool isHeardIn(const QString &heard, const QString &phrase);
}
