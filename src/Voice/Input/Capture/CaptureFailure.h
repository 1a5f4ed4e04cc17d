// Why the recorder could not start or stop, with the text the user reads.
#pragma once

#include <QString>

#include <exception>

class CaptureFailure : public std::exception
{
public:
    // `typeName` names the recorder's own error for the event log ("CaptureError.alreadyRecording").
    CaptureFailure(QString typeName, QString description)
        : m_typeName(std::move(typeName))
        , m_description(std::move(description))
    {
    }

    [[nodiscard]] QString typeName() const { return m_typeName; }
    // In the interface language.
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] const char *what() const noexcept override { return "CaptureFailure"; }

private:
    QString m_typeName;
    QString m_description;
};
