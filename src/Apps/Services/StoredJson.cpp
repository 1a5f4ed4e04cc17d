#include "Apps/Services/StoredJson.h"

std::optional<QJsonDocument> StoredJson::read(const SettingsStore &settings, const Setting<QByteArray> &setting)
{
    if (!settings.isSet(setting))
        return std::nullopt;
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(settings.get(setting), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

void StoredJson::write(SettingsStore &settings, const Setting<QByteArray> &setting, const QJsonDocument &document)
{
    settings.set(setting, document.toJson(QJsonDocument::Compact));
}
