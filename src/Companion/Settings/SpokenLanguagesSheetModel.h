// The spoken-languages sheet's lists: the user's own languages in their order, the primary first,
// and the catalogue narrowed by the search text; a click adds or removes a language and the pin
// makes one primary, each stored by the service at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SpokenLanguagesService;

class SpokenLanguagesSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // code, title, native and primary of each of the user's languages.
    Q_PROPERTY(QVariantList activeRows READ activeRows NOTIFY languagesChanged)
    // code, title, native and active of each catalogue entry the search finds.
    Q_PROPERTY(QVariantList availableRows READ availableRows NOTIFY availableChanged)
    Q_PROPERTY(QString activeCaption READ activeCaption NOTIFY languagesChanged)

public:
    explicit SpokenLanguagesSheetModel(QObject *parent = nullptr);
    explicit SpokenLanguagesSheetModel(SpokenLanguagesService *languages, QObject *parent = nullptr);

    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString &search);
    [[nodiscard]] QVariantList activeRows() const;
    [[nodiscard]] QVariantList availableRows() const;
    [[nodiscard]] QString activeCaption() const;

    // An active language is removed, another one added at the end.
    Q_INVOKABLE void toggle(const QString &code);
    Q_INVOKABLE void makePrimary(const QString &code);

Q_SIGNALS:
    void searchChanged();
    void languagesChanged();
    void availableChanged();

private:
    QPointer<SpokenLanguagesService> m_languages;
    QString m_search;
};
