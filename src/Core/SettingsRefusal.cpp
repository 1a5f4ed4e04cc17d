/*
 * Words a refusal, filling in its figures only after translation, since the catalogue is looked up
 * by the text with its markers.
 */
#include "Core/SettingsRefusal.h"

#include <QCoreApplication>

namespace
{
QString withFigures(QString text, const QStringList &figures)
{
    // Each arg() fills the lowest-numbered marker left, so the first figure replaces %1, the
    // second %2.
    for (const QString &figure : figures)
        text = text.arg(figure);
    return text;
}
}

QString SettingsRefusal::inEnglish() const
{
    return isEmpty() ? QString() : withFigures(QString::fromUtf8(text), figures);
}

QString SettingsRefusal::translated() const
{
    return isEmpty() ? QString() : withFigures(QCoreApplication::translate("SettingsFileCheck", text), figures);
}
