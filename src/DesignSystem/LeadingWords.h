// The first words of a line the user reads aloud, as the enrolment illustrations show them: dashes
// and ellipses split words, only letters and marks remain of each, one-letter words drop out, and
// what is left is upper-cased; "NOLVAR" stands in when nothing is.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class LeadingWords : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QStringList of(const QString &text, int count);
};
