/*
 * Cleans diagnostic text and structured values by replacing private parts with fixed markers. A
 * message first loses the application names given with it, then secrets, then the text its event
 * kind may quote, and is cut to length last. A payload is walked recursively: the key decides
 * whether a value is replaced whole, and otherwise the strings inside it lose application names
 * and secrets. Both paths share the same secret patterns, compiled separately for each thread, and
 * the functions keep no other changing state.
 */
#include "Diagnostics/DiagnosticRedaction.h"

#include "Core/GraphemeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
// The patterns are written for ICU semantics. "(*ANY)" makes "." and "$" treat every Unicode
// line terminator as ICU does, and Unicode properties give "\b" and "\s" ICU's meaning.
QRegularExpression icuPattern(const QString &pattern, bool caseInsensitive = false)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    // PCRE accepts "(*ANY)" only at the very start of a pattern, so it has to come before the
    // caller's text.
    QRegularExpression expression(u"(*ANY)"_s + pattern, options);
    expression.optimize();
    return expression;
}

// sanitizedSecrets applies the first four patterns and sanitizedMessage the rest. The markers put
// in must not match a pattern in a way that changes them, or cleaning a second time would alter
// the text.
struct Patterns {
    QRegularExpression email = icuPattern(uR"(\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,}\b)"_s, true);
    QRegularExpression bearer = icuPattern(uR"(\bBearer\s+[A-Za-z0-9._~+/=-]{12,}\b)"_s, true);
    // Catches keys too short for longToken: "sk_abcdef123456" has only 15 characters, but 12 of
    // them follow the prefix.
    QRegularExpression prefixedKey = icuPattern(uR"(\b(sk|pk|rk|sess|nolvar)_[A-Za-z0-9_-]{12,}\b)"_s, true);
    QRegularExpression longToken = icuPattern(uR"(\b[A-Za-z0-9_-]{32,}\b)"_s);
    // Group 1 ends with the first colon after "Whisper", which lets sanitizedMessage keep the
    // lead-in and drop the rest.
    QRegularExpression whisper = icuPattern(uR"((Whisper[^:]*:).+$)"_s);
    // Shorter quotes stay readable: "ready" has five characters and is kept.
    QRegularExpression quoted = icuPattern(uR"("[^"]{8,}")"_s);
    // "host=org.gnome.TextEditor", "contextHost='slack'", "host=\"firefox\"".
    // A marker left by an earlier cleaning is taken whole, so cleaning again leaves it as it is.
    QRegularExpression namedHost = icuPattern(uR"(\b([A-Za-z_]*host)=('[^']*'|"[^"]*"|\[redacted\]|[^\s,;)\]]+))"_s,
                                              true);
    // The lazy ".*?" stops at the first colon followed by a space, so "Pasted 5 chars: note: hi"
    // keeps only "Pasted 5 chars: ". The match is case-sensitive, which is why "Hotkey pasted"
    // needs an entry of its own.
    std::array<QRegularExpression, 4> pasteLeadIns{
        icuPattern(uR"((Pasted .*?: ).+$)"_s),
        icuPattern(uR"((PASTE FAILED .*?: ).+$)"_s),
        icuPattern(uR"((Hotkey pasted .*?: ).+$)"_s),
        icuPattern(uR"((Hotkey paste failed .*?: ).+$)"_s),
    };
};

// Compiled once per logging thread, so no two threads ever share a matcher.
const Patterns &patterns()
{
    thread_local const Patterns instance;
    return instance;
}

const QSet<QString> &sensitiveKeys()
{
    // Entries are compared with the output of normalizedKey, so they must be lower case without
    // separators: "preview_slot0_first16" is listed as "previewslot0first16". An entry with an
    // underscore or a capital would never match.
    static const QSet<QString> keys{
        u"authorization"_s,    u"accesstoken"_s,       u"refreshtoken"_s,     u"apikey"_s,
        u"appsecret"_s,        u"xappsecret"_s,        u"secret"_s,           u"password"_s,
        u"cookie"_s,           u"email"_s,             u"rawtranscript"_s,    u"transcript"_s,
        u"transcriptpreview"_s, u"historytranscript"_s, u"polished"_s,        u"text"_s,
        u"clipboard"_s,        u"lastdropreason"_s,    u"voiceprofile"_s,     u"voiceprofilejson"_s,
        u"userprofile"_s,      u"recentchathistory"_s, u"prompt"_s,           u"completion"_s,
        u"body"_s,             u"argument"_s,          u"normalizedbodies"_s, u"posttriggerhint"_s,
        u"commandsummary"_s,   u"frontmost"_s,         u"frontmostbundleid"_s, u"hostbundleid"_s,
        u"bundleid"_s,         u"host"_s,              u"appname"_s,          u"displayname"_s,
        u"wakelastheard"_s,    u"wakematchphrase"_s,   u"wakephrase"_s,       u"lastheard"_s,
        u"trigger"_s,          u"previewfirst16"_s,    u"previewslot0first16"_s, u"inputuid"_s,
        u"inputdeviceuid"_s,   u"devicename"_s,        u"deviceuid"_s,        u"audioroutename"_s,
        u"audioroutebrand"_s,  u"routename"_s,
    };
    return keys;
}

bool containsAny(const QString &text, std::initializer_list<QLatin1StringView> parts)
{
    for (const auto part : parts) {
        if (text.contains(part))
            return true;
    }
    return false;
}

// The kinds whose messages may quote what the user dictated or pasted.
bool carriesDictatedText(const QString &kindRaw)
{
    static const QSet<QString> kinds{u"transcribe"_s, u"paste"_s,  u"stitch.flush"_s, u"stitch"_s,
                                     u"voice.match"_s, u"polish"_s, u"error"_s};
    return kinds.contains(kindRaw);
}

// An application's identifier or name is text; what is said about it as a flag or a number is not.
bool holdsText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return false;
    // cleanedObject wraps each member in a QJsonValue, so the type inside the wrapper has to be
    // examined; otherwise a JSON flag would count as text.
    case QMetaType::QJsonValue: {
        const QJsonValue json = value.toJsonValue();
        return json.isString() || json.isArray() || json.isObject();
    }
    default:
        // Types not listed above count as text, so under an application's key an unfamiliar type
        // is replaced rather than let through.
        return true;
    }
}

bool redacts(const QString &key, const QVariant &value)
{
    // A sensitive key loses its value whatever the type, numbers and flags included. A key that
    // merely names an application loses only text: "frontmost_changed" keeps true, while
    // "live_frontmost" with an id becomes the marker.
    return DiagnosticRedaction::shouldRedactKey(key) || (DiagnosticRedaction::namesApplication(key) && holdsText(value));
}

QString cleanedText(const QString &text, const QStringList &applications)
{
    // Application names go first because they are found by exact value. If the secrets pass had
    // already masked a long run inside an id, the rest of that id would no longer match and would
    // stay in the text.
    return DiagnosticRedaction::sanitizedSecrets(DiagnosticRedaction::withoutApplications(text, applications));
}

// Declared ahead because objects and arrays can nest in each other, so cleanedObject and
// cleanedJson call one another.
QJsonValue cleanedJson(const QJsonValue &value, const QStringList &applications);

QJsonObject cleanedObject(const QJsonObject &object, const QStringList &applications)
{
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A redacted member is replaced whole, without descending into it; any other member is
        // cleaned by its own content, at whatever depth it lies.
        result.insert(it.key(),
                      redacts(it.key(), QVariant::fromValue(QJsonValue(it.value())))
                          ? QJsonValue(QString::fromLatin1(DiagnosticRedaction::redactedMarker))
                          : cleanedJson(it.value(), applications));
    }
    return result;
}

QJsonValue cleanedJson(const QJsonValue &value, const QStringList &applications)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return cleanedObject(value.toObject(), applications);
    case QJsonValue::Array: {
        QJsonArray result;
        const QJsonArray array = value.toArray();
        // Elements have no key of their own, so a plain string here is judged by content alone;
        // objects inside the array are again judged by their keys.
        for (const QJsonValue &element : array)
            result.append(cleanedJson(element, applications));
        return result;
    }
    case QJsonValue::String:
        return cleanedText(value.toString(), applications);
    default:
        return value;
    }
}

QVariant cleanedVariant(const QVariant &value, const QStringList &applications);

// One body serves both QVariantMap and QVariantHash, and the result keeps the container type it
// was given. It follows the same key rule as cleanedObject.
template <typename Map>
Map cleanedMap(const Map &map, const QStringList &applications)
{
    Map result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        result.insert(it.key(),
                      redacts(it.key(), it.value()) ? QVariant(QString::fromLatin1(DiagnosticRedaction::redactedMarker))
                                                    : cleanedVariant(it.value(), applications));
    }
    return result;
}

QVariant cleanedVariant(const QVariant &value, const QStringList &applications)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return cleanedMap(value.toMap(), applications);
    case QMetaType::QVariantHash:
        return cleanedMap(value.toHash(), applications);
    case QMetaType::QVariantList: {
        QVariantList result;
        const QVariantList list = value.toList();
        result.reserve(list.size());
        for (const QVariant &element : list)
            result.append(cleanedVariant(element, applications));
        return result;
    }
    // QStringList is a separate meta type from QVariantList, so without this case it would reach
    // the default branch and come back as a different type.
    case QMetaType::QStringList: {
        QStringList result = value.toStringList();
        for (QString &element : result)
            element = cleanedText(element, applications);
        return result;
    }
    case QMetaType::QString:
        return cleanedText(value.toString(), applications);
    case QMetaType::QJsonValue:
        // Wrapping with fromValue keeps the variant's type, so a caller that stored a QJsonValue
        // gets a QJsonValue back. The object, array and document cases do the same.
        return QVariant::fromValue(cleanedJson(value.toJsonValue(), applications));
    case QMetaType::QJsonObject:
        return QVariant::fromValue(cleanedObject(value.toJsonObject(), applications));
    case QMetaType::QJsonArray:
        return QVariant::fromValue(cleanedJson(QJsonValue(value.toJsonArray()), applications).toArray());
    case QMetaType::QJsonDocument: {
        const QJsonDocument document = value.toJsonDocument();
        if (document.isObject())
            return QVariant::fromValue(QJsonDocument(cleanedObject(document.object(), applications)));
        if (document.isArray())
            return QVariant::fromValue(
                QJsonDocument(cleanedJson(QJsonValue(document.array()), applications).toArray()));
        // A document that is neither an object nor an array holds nothing to clean.
        return value;
    }
    default: {
        // Byte arrays, URLs, UUIDs, dates and the like are written out as text (or lists and
        // objects) by the JSON writer; clean them in that form so nothing reaches an outlet
        // unchecked. Numbers, booleans and null stay exactly as they came.
        const QJsonValue json = QJsonValue::fromVariant(value);
        // Conversion can also produce a list or an object, so the result goes through the full
        // JSON walk and its nested keys are checked too.
        if (json.isString() || json.isArray() || json.isObject())
            return cleanedJson(json, applications).toVariant();
        return value;
    }
    }
}
}

namespace
{
QString normalizedKey(const QString &key)
{
    QString normalized = key.toLower();
    // Only these four separators are dropped; any other punctuation stays and takes part in the
    // comparison.
    normalized.remove(u'_').remove(u'-').remove(u'.').remove(u' ');
    return normalized;
}
}

bool DiagnosticRedaction::namesApplication(const QString &key)
{
    const QString normalized = normalizedKey(key);
    // "host" counts only at the end, so "session_host" names an application and "host_count" does
    // not, while "frontmost" and "bundle" count anywhere in the key.
    return normalized.endsWith("host"_L1) || normalized.contains("frontmost"_L1) || normalized.contains("bundle"_L1)
           || normalized.endsWith("appid"_L1) || normalized.endsWith("applicationid"_L1);
}

bool DiagnosticRedaction::shouldRedactKey(const QString &key)
{
    const QString normalized = normalizedKey(key);

    if (sensitiveKeys().contains(normalized))
        return true;
    // These fragments match anywhere, so "raw_transcript_length" is redacted as well, although its
    // value may be just a number.
    if (containsAny(normalized, {"transcript"_L1, "posttrigger"_L1, "lastheard"_L1, "polished"_L1, "wakewordsample"_L1}))
        return true;
    // Both words are needed: "preview_first32" is redacted, "preview_count" is not.
    if (normalized.contains("preview"_L1) && normalized.contains("first"_L1))
        return true;
    if (containsAny(normalized, {"token"_L1, "secret"_L1, "retrycache"_L1, "archivedaudio"_L1}))
        return true;
    // A field's accessible name or a window's title names the document, chat or contact the user
    // works on: user text like any other.
    if (normalized.endsWith("title"_L1))
        return true;
    // "audio" alone is not enough: "audio_file_path" is redacted because it says where a recording
    // lies, while "audio_seconds" stays.
    return normalized.contains("audio"_L1) && containsAny(normalized, {"path"_L1, "url"_L1, "file"_L1, "archive"_L1});
}

QString DiagnosticRedaction::sanitizedSecrets(const QString &text)
{
    const Patterns &p = patterns();
    QString result = text;
    result.replace(p.email, QString::fromLatin1(redactedEmailMarker));
    // Has to run before the longToken pass. That pass would mask only the long runs of a dotted
    // credential, and the bracket it leaves would stop this pattern from matching the remainder.
    result.replace(p.bearer, u"Bearer [redacted]"_s);
    result.replace(p.prefixedKey, QString::fromLatin1(redactedMarker));
    result.replace(p.longToken, QString::fromLatin1(redactedMarker));
    return result;
}

QString DiagnosticRedaction::sanitizedMessage(const QString &kindRaw, const QString &message)
{
    const Patterns &p = patterns();
    QString result = sanitizedSecrets(message);

    if (kindRaw == u"transcribe"_s) {
        // Works on text already cleared of secrets. "Whisper small: hello there" has "Whisper
        // small:" as group 1 and becomes "Whisper small: [redacted text]".
        const QRegularExpressionMatch match = p.whisper.match(result);
        if (match.hasMatch()) {
            // The lead-in runs up to the first colon; everything after it is the transcript.
            QString leadIn = match.captured(1).chopped(1);
            if (leadIn.isEmpty())
                leadIn = u"Whisper"_s;
            result.replace(match.capturedStart(0), match.capturedLength(0),
                           leadIn + u": "_s + QString::fromLatin1(redactedTextMarker));
        }
    }

    // "\\1" puts the key back as it was spelled, while quotes around the value go with it:
    // "contextHost='slack'" becomes "contextHost=[redacted]".
    result.replace(p.namedHost, u"\\1="_s + QString::fromLatin1(redactedMarker));

    if (carriesDictatedText(kindRaw)) {
        // The marker between the restored quotes is itself longer than eight characters, so a
        // second cleaning matches it and writes the same text again.
        result.replace(p.quoted, u"\""_s + QString::fromLatin1(redactedTextMarker) + u"\""_s);
        for (const QRegularExpression &leadIn : p.pasteLeadIns)
            result.replace(leadIn, u"\\1"_s + QString::fromLatin1(redactedTextMarker));
    }

    // Cutting comes last so that the patterns see whole secrets. If a 40-character token were cut
    // to 20 first, longToken would no longer recognise it.
    return truncatedToCharacters(result, maxMessageCharacters);
}

QString DiagnosticRedaction::sanitizedMessage(const QString &kindRaw, const QString &message,
                                              const QString &hostApplicationID)
{
    // An empty id is harmless here, since withoutApplications skips blank names.
    return sanitizedMessage(kindRaw, message, QStringList{hostApplicationID});
}

QString DiagnosticRedaction::sanitizedMessage(const QString &kindRaw, const QString &message,
                                              const QStringList &applications)
{
    // Names are removed before the cut to maximum length as well, because an id cut in half would
    // not be found by its value.
    return sanitizedMessage(kindRaw, withoutApplications(message, applications));
}

QString DiagnosticRedaction::withoutApplications(const QString &text, const QStringList &applications)
{
    QString result = text;
    // Captures the text by reference, since its content and length change with every replacement.
    // Dots and hyphens belong to a name, so "slack" is not taken out of "com.slack.desktop".
    const auto partOfName = [&result](qsizetype i) {
        const QChar c = result.at(i);
        return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
    };
    const auto endsName = [&](qsizetype end) {
        // The end of the text is tested first, because partOfName must not be asked about a
        // position past the last character.
        if (end == result.size() || !partOfName(end))
            return true;
        // A full stop after the name ends a sentence unless a name goes on after it.
        return result.at(end) == u'.' && (end + 1 == result.size() || !partOfName(end + 1));
    };
    const QString marker = QString::fromLatin1(redactedMarker);
    for (const QString &application : applications) {
        const QString name = application.trimmed();
        // The search is case-sensitive. A blank name is skipped, as an empty string would be found
        // at every position.
        qsizetype at = name.isEmpty() ? -1 : result.indexOf(name);
        while (at >= 0) {
            // Both sides must be free. For "slack", the text "in slack." loses the name and keeps
            // its full stop, while "slack.com" and "myslack" stay whole.
            if ((at == 0 || !partOfName(at - 1)) && endsName(at + name.size())) {
                result.replace(at, name.size(), marker);
                // Continues behind the inserted marker, so a name that occurs in the marker itself
                // cannot be replaced over and over.
                at = result.indexOf(name, at + marker.size());
            } else {
                // Moves one character on rather than a whole name, so an occurrence overlapping
                // the rejected one is still tried.
                at = result.indexOf(name, at + 1);
            }
        }
    }
    return result;
}

QStringList DiagnosticRedaction::applicationsNamedIn(const QVariantMap &payload)
{
    // What the delivery code writes when there was no application, and what an earlier cleaning left.
    static const QSet<QString> notAnApplication{u"nil"_s, u"none"_s, u"null"_s, u"unknown"_s,
                                                QString::fromLatin1(redactedMarker)};
    QStringList found;
    for (auto it = payload.cbegin(); it != payload.cend(); ++it) {
        // Only strings directly in the payload are collected; nested maps and lists are not
        // searched for names.
        if (it.value().typeId() != QMetaType::QString)
            continue;
        // "app_name" needs its own test because namesApplication does not cover it.
        if (!namesApplication(it.key()) && normalizedKey(it.key()) != u"appname"_s)
            continue;
        const QString value = it.value().toString().trimmed();
        // A placeholder such as "none" must not be collected, or that ordinary word would be
        // removed from the event's other texts. With "host" and "session_host" both "firefox" and
        // "bundle_id" "unknown", the result is just "firefox".
        if (!value.isEmpty() && !notAnApplication.contains(value) && !found.contains(value))
            found.append(value);
    }
    return found;
}

QVariant DiagnosticRedaction::sanitizedJSONObject(const QVariant &value)
{
    // With no applications given, strings lose only their secrets, but text under a key that names
    // an application is still replaced.
    return cleanedVariant(value, {});
}

QJsonValue DiagnosticRedaction::sanitizedJSONObject(const QJsonValue &value)
{
    return cleanedJson(value, {});
}

QVariantMap DiagnosticRedaction::sanitizedPayload(const QVariantMap &payload, const QStringList &applications)
{
    // Callers that want the names in this payload removed from its other values must pass them in,
    // for instance from applicationsNamedIn; they are not gathered here.
    return cleanedMap(payload, applications);
}

QString DiagnosticRedaction::truncatedToCharacters(const QString &text, int maxCharacters)
{
    return GraphemeText::truncated(text, maxCharacters);
}

qsizetype DiagnosticRedaction::characterCount(const QString &text)
{
    // Can be smaller than text.size(), which counts UTF-16 units: a letter followed by a combining
    // accent is two units but one character.
    return GraphemeText::count(text);
}
