// The Learn step's three lessons, one per way of starting a dictation (press-and-hold with the
// pointer or the hotkey, the wake phrase, Always On), and the texts that differ between them.
// Their words are looked up under the step's own name, where the catalogues file them.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QList>
#include <QString>
#include <QStringList>

class LearnLessons
{
public:
    // The lessons' ids, as the view model keeps the completed ones.
    static const QString trackpadID;
    static const QString wakeID;
    static const QString alwaysOnID;

    struct Lesson {
        QString id;
        QString eyebrow;
        QString title;
        // May hold %1, the hotkey in force.
        QString bodyCopy;
        QString prompt;
        QString videoResource;
        QString icon;
        // A design-system colour token.
        QString tint;
        QString activationSource;
        QList<Permission> requiredPermissions;
        bool endsAtPause = false;
        QString waitingActionTitle;
        // The activations the lesson asks for besides its own start: a session they start is the
        // lesson's try-out as much as one the lesson starts itself.
        QStringList namedActivationSources;
    };

    // In the interface language of the moment.
    [[nodiscard]] static QList<Lesson> all();
    [[nodiscard]] static QString phraseCardTitle(const QString &lessonID);
    [[nodiscard]] static QString phraseHelpText(const QString &lessonID);
    // The first current wake phrase (else "Nolvar") with its first letter in capitals.
    [[nodiscard]] static QString displayWakeWord(const QStringList &currentWakeWords);
};
