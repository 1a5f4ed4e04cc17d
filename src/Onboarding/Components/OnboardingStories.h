// The texts the onboarding's hero stories show: an example sentence per spoken language, the
// sample e-mail in each tone, and the still poster of each lesson video.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class OnboardingStories : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The sentence of the example table; else the catalogue's native name; else the code itself.
    Q_INVOKABLE [[nodiscard]] static QString languageExample(const QString &code);
    // The catalogue's native name, else the code itself.
    Q_INVOKABLE [[nodiscard]] static QString languageLabel(const QString &code);
    // The sample e-mail for a tone key; any key outside the table is casual.
    Q_INVOKABLE [[nodiscard]] static QString messageSample(const QString &tone);
    // The poster image of a lesson video; any other video has the always-on poster.
    Q_INVOKABLE [[nodiscard]] static QString lessonPoster(const QString &resource);
};
