// Keeps one QML engine's texts in the interface language: every language change of the application
// (a catalogue installed or removed) re-evaluates the engine's qsTr bindings at once.
#pragma once

#include <QObject>

class QQmlEngine;

class LanguageChangeRetranslator final : public QObject
{
    Q_OBJECT

public:
    // Follows the application's language changes for as long as `engine` lives; the retranslator
    // is the engine's child.
    static void attach(QQmlEngine &engine);

private:
    explicit LanguageChangeRetranslator(QQmlEngine &engine);
};
