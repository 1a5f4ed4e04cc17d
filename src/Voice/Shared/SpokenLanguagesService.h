// The user's spoken languages in order of preference, primary first, kept in the settings.
#pragma once

#include <QObject>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

class SettingsStore;

class SpokenLanguagesService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)

public:
    struct CatalogueEntry {
        QLatin1StringView code;
        QLatin1StringView name;
        QStringView native;
    };
    // The languages the chooser offers, in its order.
    [[nodiscard]] static std::span<const CatalogueEntry> catalogue();

    // `systemLanguages` gives the desktop's preferred languages in the user's order (BCP 47 or
    // POSIX-style codes). Loads the stored list and seeds it from the desktop when it is empty.
    SpokenLanguagesService(SettingsStore &settings, std::function<QStringList()> systemLanguages,
                           QObject *parent = nullptr);

    [[nodiscard]] QStringList languages() const { return m_languages; }
    [[nodiscard]] std::optional<QString> primary() const;
    [[nodiscard]] bool contains(const QString &code) const;

    void add(const QString &code);
    void remove(const QString &code);
    // Normalised, empty codes and repeats dropped; nothing happens when the result is the list as it is.
    void set(const QStringList &codes);
    // Also records the choice for the wake-word detector and asks it to restart, even when the
    // code already leads the list; a code that is not listed changes nothing.
    void setPrimary(const QString &code);
    // Reorders only: the wake-word detector is not told.
    void moveToFront(const QString &code);
    // The first two of the desktop's languages, when the list is empty.
    void seedFromSystemIfEmpty();

    // The primary subtag, lower-cased, with the old and variant subtags mapped (nb, nn: no;
    // iw: he; in: id). Only "-" separates subtags; "en_US" stays whole.
    [[nodiscard]] static QString normalise(const QString &code);
    // The language's name in the interface locale, else the catalogue's English name, else the
    // code in capitals.
    [[nodiscard]] static QString displayName(const QString &code);

Q_SIGNALS:
    void languagesChanged();
    // A language was made primary; the wake-word detector restarts for it.
    void primaryChosen(const QString &code);

private:
    [[nodiscard]] QStringList load() const;
    void save(const QStringList &codes);
    void publish(const QStringList &codes);

    SettingsStore &m_settings;
    std::function<QStringList()> m_systemLanguages;
    QStringList m_languages;
};
