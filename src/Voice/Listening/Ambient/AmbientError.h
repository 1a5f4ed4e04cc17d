// Why an ambient listener start failed, with the text the user is shown.
#pragma once

#include <QString>

// A value type made through its static factories, as the constructor is private. Each factory
// fills what its kind needs and leaves the rest at an empty text or 0 seconds.
class AmbientError
{
public:
    enum class Kind {
        engineStartFailed,
        engineStartTimedOut,
        permissionDenied,
        captureAlreadyActive,
        inputDeviceChangedDuringStartup,
        // An error of the audio layer itself, shown with its own description.
        platform,
    };

    // `text` is appended directly to a translated prefix that already ends in a space.
    [[nodiscard]] static AmbientError engineStartFailed(const QString &text) { return {Kind::engineStartFailed, text, 0}; }
    [[nodiscard]] static AmbientError engineStartTimedOut(double seconds) { return {Kind::engineStartTimedOut, {}, seconds}; }
    [[nodiscard]] static AmbientError permissionDenied() { return {Kind::permissionDenied, {}, 0}; }
    [[nodiscard]] static AmbientError captureAlreadyActive() { return {Kind::captureAlreadyActive, {}, 0}; }
    [[nodiscard]] static AmbientError inputDeviceChangedDuringStartup()
    {
        return {Kind::inputDeviceChangedDuringStartup, {}, 0};
    }
    [[nodiscard]] static AmbientError platform(const QString &description) { return {Kind::platform, description, 0}; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] double seconds() const { return m_seconds; }
    // In the interface language.
    [[nodiscard]] QString description() const;

    // Compares kind, text and exact seconds, not the message: timeouts of 14.2 s and 14.9 s differ
    // although both read "14s.". A NaN duration makes an error unequal even to itself.
    friend bool operator==(const AmbientError &, const AmbientError &) = default;

private:
    AmbientError(Kind kind, QString text, double seconds)
        : m_kind(kind)
        , m_text(std::move(text))
        , m_seconds(seconds)
    {
    }

    Kind m_kind;
    QString m_text;
    // Carries a duration only for engineStartTimedOut; 0 for the other kinds.
    double m_seconds;
};
