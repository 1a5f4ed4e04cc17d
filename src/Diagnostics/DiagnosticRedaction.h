// The one place where diagnostic text is cleaned of dictated text, credentials, e-mail addresses
// and device or application names before it reaches a row, a journal line or the crash reporter.
#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace DiagnosticRedaction
{
inline constexpr char redactedMarker[] = "[redacted]";
inline constexpr char redactedEmailMarker[] = "[redacted-email]";
inline constexpr char redactedTextMarker[] = "[redacted text]";
// Messages are cut to this many user-perceived characters.
inline constexpr int maxMessageCharacters = 2000;

// Whether the whole value under `key` must be replaced by "[redacted]". The key is compared
// lower-cased with "_", "-", "." and spaces removed, so "frontmost_bundle_id" and
// "frontmostBundleID" are treated alike.
[[nodiscard]] bool shouldRedactKey(const QString &key);
// Whether `key` names an application the user works in ("session_host", "host_bundle",
// "live_frontmost", "paste_frontmost_before"…), normalised as above. Text under such a key
// becomes "[redacted]"; a flag or a count about the application ("frontmost_changed") stays.
[[nodiscard]] bool namesApplication(const QString &key);

// Masks e-mail addresses, bearer credentials, prefixed API keys / session tokens and any run of
// 32 or more token characters (UUIDs and digests included).
[[nodiscard]] QString sanitizedSecrets(const QString &text);

// Cleans one event message for the event kind `kindRaw` ("transcribe", "paste", "error" ...):
// secrets always; transcripts after "Whisper …:" for "transcribe"; quoted runs of 8+ characters
// and the text after the paste lead-ins for the kinds that carry dictated text. At most 2,000
// characters come back. An application named as "host=…" (or "contextHost='…'") becomes
// "[redacted]" for every kind.
[[nodiscard]] QString sanitizedMessage(const QString &kindRaw, const QString &message);
// The same, and `hostApplicationID`, the application the event concerns, taken out wherever it
// stands in the message as a word of its own.
[[nodiscard]] QString sanitizedMessage(const QString &kindRaw, const QString &message,
                                       const QString &hostApplicationID);
// The same for every one of `applications` (the event's own, the dictation window's, the one in
// front...). Cleaning a cleaned message again changes nothing.
[[nodiscard]] QString sanitizedMessage(const QString &kindRaw, const QString &message, const QStringList &applications);

// `text` with each of `applications` replaced by "[redacted]" wherever it stands as a word of its
// own: "org.gnome.TextEditor" goes, "org.gnome.TextEditor2" is another application. An application
// is recognised by its value, whatever key or sentence carries it.
[[nodiscard]] QString withoutApplications(const QString &text, const QStringList &applications);
// The application ids an event's payload names under keys that say so ("host", "frontmost_…",
// "…_bundle_id", "app_name"), to be taken out of every other value of the event too.
[[nodiscard]] QStringList applicationsNamedIn(const QVariantMap &payload);

// Any JSON-like value in (maps, hashes, lists, string lists, strings, JSON values, scalars),
// a value of the same shape out: sensitive keys, and text under keys that name an application,
// hold "[redacted]", strings pass
// sanitizedSecrets, numbers, booleans and null are returned unchanged. Any other value that
// JSON would write as text (bytes, URLs, UUIDs, dates) comes back as that text, cleaned.
// Keys are never changed.
[[nodiscard]] QVariant sanitizedJSONObject(const QVariant &value);
[[nodiscard]] QJsonValue sanitizedJSONObject(const QJsonValue &value);
// The common case of an event payload; a map always comes back as a map. Text anywhere in it
// also loses each of `applications` (see withoutApplications).
[[nodiscard]] QVariantMap sanitizedPayload(const QVariantMap &payload, const QStringList &applications = {});

// The first `maxCharacters` grapheme clusters of `text` (the whole text when it is shorter).
[[nodiscard]] QString truncatedToCharacters(const QString &text, int maxCharacters);
// The number of grapheme clusters (user-perceived characters) in `text`.
[[nodiscard]] qsizetype characterCount(const QString &text);
}
