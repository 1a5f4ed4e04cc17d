// The English catalogue installed for as long as it lives, for a test that reads counted texts in
// English without a localization controller (link nolvar_testsupport_english).
#pragma once

#include <QCoreApplication>
#include <QTranslator>

struct EnglishCatalogue {
    EnglishCatalogue()
    {
        if (translator.load(QStringLiteral("nolvar_en"), QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(&translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator); }
    EnglishCatalogue(const EnglishCatalogue &) = delete;
    EnglishCatalogue &operator=(const EnglishCatalogue &) = delete;

    [[nodiscard]] bool isLoaded() const { return !translator.isEmpty(); }

    QTranslator translator;
};
