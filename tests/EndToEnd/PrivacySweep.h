// Searches every file under a few folders for values that must not be kept there: secrets that
// may appear nowhere, and texts that may appear only in the files meant to keep them. A value is
// looked for in the forms a store, a log or a request body would give it (raw, UTF-16, base64 at
// any alignment inside a longer encoding, percent-encoded), in the files' raw bytes (SQLite
// databases included) and inside gzip-compressed files. Folders meant to be private are also
// checked for modes: nothing in them may be open to the group or to others.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PrivacySweep
{
public:
    struct Form {
        // "raw", "utf-16", "base64@1", "base64url@2", "percent"…
        QString name;
        QByteArray bytes;
    };
    struct Finding {
        QString file;
        QString value;
        QString form;
        // The bytes around the first match, so a failure says which key or field holds it.
        QByteArray context;

        [[nodiscard]] QString toString() const;
    };
    using Allowed = std::function<bool(const QString &file)>;

    explicit PrivacySweep(QStringList roots);

    // `value` may appear in no file.
    void addSecret(const QString &name, const QString &value);
    // `value` may appear only in files `allowed` accepts.
    void addConfined(const QString &name, const QString &value, Allowed allowed);

    // `folder`, and every file and folder in it, must give the group and others no access at all.
    void addPrivateFolder(const QString &folder);

    // Every place any value was found, allowed or not.
    [[nodiscard]] QList<Finding> occurrences() const;
    // The files and folders of the private folders that the group or others may reach; the
    // finding's form is the mode.
    [[nodiscard]] QList<Finding> looseModes() const;
    // The places a value was found where it must not be, and the loose modes.
    [[nodiscard]] QList<Finding> violations() const;

    // The forms `value` is looked for in.
    [[nodiscard]] static QList<Form> formsOf(const QByteArray &value);
    // The findings one a line, for a failure's message.
    [[nodiscard]] static QString listed(const QList<Finding> &findings);
    // Every gzip member of `data` inflated and joined; empty when `data` is not gzip.
    [[nodiscard]] static QByteArray gunzip(const QByteArray &data);

private:
    struct Needle {
        QString name;
        QList<Form> forms;
        Allowed allowed;
    };

    QStringList m_roots;
    QList<Needle> m_needles;
    QStringList m_privateFolders;
};
