/*
 * Converts the settings record to and from its stored JSON. Decoding starts from a record of
 * defaults and lets each reader overwrite its field only with a value of the right kind, so one
 * bad entry does not cost the others. Encoding goes through toJson and the same key names. Neither
 * direction applies the bounds, so a caller that needs them kept calls clampToBounds after
 * decoding, as the settings service does.
 */
#include "Autocomplete/Settings/AutocompleteSettings.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Reading and writing share these names. Renaming one leaves values stored under the old name
// unread, and their fields at the default.
const QString kSchemaVersion = u"schemaVersion"_s;
const QString kGlobalEnabled = u"globalEnabled"_s;
const QString kPerAppOverrides = u"perAppOverrides"_s;
const QString kPerAppDisplayNames = u"perAppDisplayNames"_s;
const QString kAlternativesCount = u"alternativesCount"_s;
const QString kDebounceMs = u"debounceMs"_s;
const QString kMinContextChars = u"minContextChars"_s;
const QString kMaxContextChars = u"maxContextChars"_s;
const QString kVerboseLogging = u"verboseLogging"_s;

// A whole number that fits the signed 64-bit range; 3.5 or a text is no integer.
void readInteger(const QJsonObject &object, const QString &key, qint64 &field)
{
    const QJsonValue value = object.value(key);
    // A missing key gives an undefined value, which is no number either, so this one test covers
    // missing, null and mistyped entries.
    if (!value.isDouble())
        return;
    const double number = value.toDouble();
    // The range is checked before the cast because converting a double outside the range of qint64
    // is undefined behaviour. The limits lie just inside that range, which ends near 9.22e18.
    if (std::trunc(number) != number || number < -9.2e18 || number > 9.2e18)
        return;
    field = qint64(number);
}

void readBool(const QJsonObject &object, const QString &key, bool &field)
{
    const QJsonValue value = object.value(key);
    // A number or a text is not converted: 1 and "true" both leave the field alone.
    if (value.isBool())
        field = value.toBool();
}

void readOverrides(const QJsonObject &object, QHash<QString, AutocompletePerAppOverride> &field)
{
    const QJsonValue value = object.value(kPerAppOverrides);
    if (!value.isObject())
        return;
    // Entries gather in a local map, so a bad one leaves the field untouched instead of half
    // filled. With {"a": "always_on", "b": "on"} the reading stops at "b", and "a" is not kept
    // either.
    QHash<QString, AutocompletePerAppOverride> read;
    const QJsonObject map = value.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto choice = it.value().isString() ? AutocompletePerAppOverrides::fromRaw(it.value().toString())
                                                  : std::nullopt;
        if (!choice)
            return;
        read.insert(it.key(), *choice);
    }
    field = std::move(read);
}

void readNames(const QJsonObject &object, QHash<QString, QString> &field)
{
    const QJsonValue value = object.value(kPerAppDisplayNames);
    if (!value.isObject())
        return;
    QHash<QString, QString> read;
    const QJsonObject map = value.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        // Any text is accepted as a name, the empty one included; a single member of another type
        // rejects the whole map.
        if (!it.value().isString())
            return;
        read.insert(it.key(), it.value().toString());
    }
    field = std::move(read);
}
}

std::optional<AutocompleteSettings> AutocompleteSettings::decode(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // False both for bytes that do not parse and for valid JSON of another shape, such as an
    // array.
    if (!document.isObject()) {
        // For "[1]" the parser reports no error, so its message would explain nothing; the fixed
        // text takes its place.
        if (error) {
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                   : u"the stored settings are not a JSON object"_s;
        }
        return std::nullopt;
    }
    return fromJson(document.object());
}

// An empty object yields the defaults. The schema version is read like the other numbers and does
// not steer how the rest is read.
AutocompleteSettings AutocompleteSettings::fromJson(const QJsonObject &object)
{
    AutocompleteSettings settings;
    readInteger(object, kSchemaVersion, settings.schemaVersion);
    readBool(object, kGlobalEnabled, settings.globalEnabled);
    readOverrides(object, settings.perAppOverrides);
    readNames(object, settings.perAppDisplayNames);
    readInteger(object, kAlternativesCount, settings.alternativesCount);
    readInteger(object, kDebounceMs, settings.debounceMs);
    readInteger(object, kMinContextChars, settings.minContextChars);
    readInteger(object, kMaxContextChars, settings.maxContextChars);
    readBool(object, kVerboseLogging, settings.verboseLogging);
    return settings;
}

QJsonObject AutocompleteSettings::toJson() const
{
    QJsonObject overrides;
    // Stores the raw text and not the number of the enumerator, so reordering the enumeration does
    // not change what stored records mean.
    for (auto it = perAppOverrides.cbegin(); it != perAppOverrides.cend(); ++it)
        overrides.insert(it.key(), AutocompletePerAppOverrides::rawValue(it.value()));
    QJsonObject names;
    for (auto it = perAppDisplayNames.cbegin(); it != perAppDisplayNames.cend(); ++it)
        names.insert(it.key(), it.value());
    return QJsonObject{
        {kSchemaVersion, schemaVersion},
        {kGlobalEnabled, globalEnabled},
        {kPerAppOverrides, overrides},
        {kPerAppDisplayNames, names},
        {kAlternativesCount, alternativesCount},
        {kDebounceMs, debounceMs},
        {kMinContextChars, minContextChars},
        {kMaxContextChars, maxContextChars},
        {kVerboseLogging, verboseLogging},
    };
}

QByteArray AutocompleteSettings::encode() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

// For the debounce bounds 50 to 2000, 10 becomes 50 and 3000 becomes 2000. The lowest bound must
// not exceed the highest, or std::clamp is undefined.
qint64 AutocompleteSettings::clamped(qint64 value, Bounds bounds)
{
    return std::clamp(value, bounds.lowest, bounds.highest);
}

// Each tunable is clamped by itself, yet the minimum context cannot end above the maximum: the
// first is at most 50 and the second at least 50. Changing either pair of bounds can break that.
void AutocompleteSettings::clampToBounds()
{
    alternativesCount = clamped(alternativesCount, alternativesCountBounds);
    debounceMs = clamped(debounceMs, debounceMsBounds);
    minContextChars = clamped(minContextChars, minContextCharsBounds);
    maxContextChars = clamped(maxContextChars, maxContextCharsBounds);
}
