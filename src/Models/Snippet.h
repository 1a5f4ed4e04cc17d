// One text snippet: its spoken trigger, the text it stands for, its mode, application scope and use.
#pragma once

#include "Models/Record.h"

class Snippet final : public Record
{
public:
    enum Field { Id, Trigger, Body, UseCount, CreatedAt, UpdatedAt, LastUsedAt, Enabled, EnabledApplicationIDs, Mode };

    enum class SnippetMode { automatic, literal, templated };
    static QString rawValue(SnippetMode mode);

    static const RecordSchema &schema();

    // Every field at its declared default.
    Snippet();
    Snippet(const QUuid &id, const QString &trigger, const QString &body, qint64 useCount, const QDateTime &createdAt, const QDateTime &updatedAt, const std::optional<QDateTime> &lastUsedAt, bool enabled, const QString &enabledApplicationIDs, const QString &mode);
    // A new snippet: trigger and body as given, switched on, every application, mode "auto".
    Snippet(const QString &trigger, const QString &body, const QDateTime &now = QDateTime::currentDateTimeUtc());

    [[nodiscard]] QString trigger() const { return text(Trigger); }
    void setTrigger(const QString &value) { setValue(Trigger, value); }
    [[nodiscard]] QString body() const { return text(Body); }
    void setBody(const QString &value) { setValue(Body, value); }
    [[nodiscard]] qint64 useCount() const { return integer(UseCount); }
    void setUseCount(qint64 value) { setValue(UseCount, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] QDateTime updatedAt() const { return dateTime(UpdatedAt); }
    void setUpdatedAt(const QDateTime &value) { setValue(UpdatedAt, value); }
    [[nodiscard]] std::optional<QDateTime> lastUsedAt() const { return optionalDateTime(LastUsedAt); }
    void setLastUsedAt(const std::optional<QDateTime> &value) { setOptionalDateTime(LastUsedAt, value); }
    [[nodiscard]] bool enabled() const { return boolean(Enabled); }
    void setEnabled(bool value) { setValue(Enabled, value); }
    [[nodiscard]] QString enabledApplicationIDs() const { return text(EnabledApplicationIDs); }
    void setEnabledApplicationIDs(const QString &value) { setValue(EnabledApplicationIDs, value); }
    [[nodiscard]] QString mode() const { return text(Mode); }
    void setMode(const QString &value) { setValue(Mode, value); }

    // The mode of `mode`; any other text reads as `automatic` ("auto").
    [[nodiscard]] SnippetMode snippetMode() const;
    // The scope: each application identifier once, lowercased and trimmed, in ascending order.
    [[nodiscard]] QStringList allowedApplicationIDs() const;
    // True for every host when there is no scope; otherwise when the lowercased host is in it.
    [[nodiscard]] bool allowsHost(const QString &hostApplicationID) const;
};
