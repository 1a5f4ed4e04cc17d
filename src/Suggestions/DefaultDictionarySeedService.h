// Makes sure, once per seed version, that the dictionary holds the brand rules that turn common
// mishearings of the product's name into "Nolvar".
#pragma once

#include "Models/StoreError.h"

#include <QDateTime>
#include <QString>

class Clock;
class ModelContainer;
class ModelContext;
class SettingsStore;

class DefaultDictionarySeedService
{
public:
    DefaultDictionarySeedService() = delete;

    // A respelling of the name, and a similar-sounding brand of another company.
    static constexpr char firstMishearing[] = "Nollvar";
    static constexpr char secondMishearing[] = "Novar";

    // Main thread. A failed fetch or save leaves the flags unset, so the next launch tries again.
    static void seedIfNeeded(ModelContainer &container, SettingsStore &defaults, Clock &clock);

private:
    static bool ensureBrandRule(const QString &term, const QString &replacement, const QString &soundsLike,
                                ModelContext &context, const QDateTime &now);
};
