// Every interface language's catalogue, compiled from the committed ones into a folder of the
// test's own, and put in force one language at a time.
#pragma once

#include "Localization/InterfaceLanguage.h"
#include "support/BuildTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

struct IslandCatalogues {
    QTemporaryDir folder;

    // False when a catalogue does not compile.
    [[nodiscard]] bool compile()
    {
        if (!folder.isValid())
            return false;
        const QDir sources(BuildTree::path(NOLVAR_CATALOGUE_FOLDER));
        for (const QString &name : sources.entryList({u"nolvar_*.ts"_s})) {
            QProcess lrelease;
            lrelease.start(u"/usr/lib/qt6/bin/lrelease"_s,
                           {u"-silent"_s, sources.filePath(name), u"-qm"_s, qmFile(QString(name).chopped(3))});
            if (!lrelease.waitForFinished(60'000) || lrelease.exitCode() != 0)
                return false;
        }
        return true;
    }
    [[nodiscard]] QString qmFile(const QString &catalogue) const { return folder.filePath(catalogue + u".qm"_s); }

    // One row per interface language, named by its raw value, with its catalogue's code ("en",
    // "zh_Hans") in the column "language".
    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases())
            QTest::newRow(qPrintable(language.rawValue())) << language.localizationCode().replace(u'-', u'_');
    }

    // The language in force while the returned translator lives; English needs none.
    [[nodiscard]] std::unique_ptr<QTranslator> use(const QString &language) const
    {
        auto translator = std::make_unique<QTranslator>();
        if (language != u"en"_s && translator->load(qmFile(u"nolvar_"_s + language)))
            QCoreApplication::installTranslator(translator.get());
        return translator;
    }
};
