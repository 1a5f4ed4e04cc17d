// The Language step's state: the offered languages (the spoken-language catalogue's native names)
// filtered by the search, the picks in the order made (the first is the primary language), and
// Continue, which makes the picks the spoken-language list, primary first and followed by the
// listed languages the grid never offers, and copies that list into the profile.
#pragma once

#include "Onboarding/Steps/OnboardingStepModel.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StepChoiceSaver;

class LanguageStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // id, label, isSelected and isPrimary of each language the search leaves, in catalogue order.
    Q_PROPERTY(QVariantList languages READ filteredLanguages NOTIFY languagesChanged)
    Q_PROPERTY(QStringList selectedLanguages READ selectedLanguages NOTIFY languagesChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    // For QML: the host's onboarding services.
    explicit LanguageStepModel(QObject *parent = nullptr);
    LanguageStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);

    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString &search);
    [[nodiscard]] QVariantList filteredLanguages() const;
    [[nodiscard]] QStringList selectedLanguages() const { return m_selected; }
    [[nodiscard]] QString saveError() const;

    // The list came on screen: the stored list, seeded from the desktop's languages when empty
    // (never in a preview), becomes the picks; English when none of it is offered.
    Q_INVOKABLE void appeared();
    // Picks a language, or drops it unless it is the last one picked.
    Q_INVOKABLE void toggle(const QString &code);
    // Continue.
    Q_INVOKABLE void persistAndAdvance();

Q_SIGNALS:
    void searchChanged();
    void languagesChanged();
    void saveErrorChanged();

private:
    LanguageStepModel(OnboardingEnvironment *environment, QObject *parent);
    [[nodiscard]] static bool isOffered(const QString &code);

    StepChoiceSaver *m_saver = nullptr;
    QString m_search;
    QStringList m_selected;
};
