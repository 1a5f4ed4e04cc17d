// The interface-language row and its chooser: "Match system" and the fourteen languages, the one
// in force marked; a choice switches the interface at once, the one in force does nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LocalizationController;

class InterfaceLanguageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "Match system" while the interface follows the system, else the language's own name.
    Q_PROPERTY(QString trailing READ trailing NOTIFY languageChanged)
    // raw (empty for "Match system"), title, subtitle and selected of each chooser row, in order.
    Q_PROPERTY(QVariantList options READ options NOTIFY languageChanged)

public:
    explicit InterfaceLanguageModel(QObject *parent = nullptr);
    explicit InterfaceLanguageModel(LocalizationController *localization, QObject *parent = nullptr);

    [[nodiscard]] QString trailing() const;
    [[nodiscard]] QVariantList options() const;

    // Returns whether the choice changed the language (the chooser then closes).
    Q_INVOKABLE bool choose(const QString &raw);

Q_SIGNALS:
    void languageChanged();

private:
    QPointer<LocalizationController> m_localization;
};
