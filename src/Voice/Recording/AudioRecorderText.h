// The recorder's user-facing texts, all in one translation context.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString recorderText(const char *text)
{
    return QCoreApplication::translate("AudioRecorderService", text);
}
