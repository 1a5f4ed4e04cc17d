#include "Apps/Services/PerAppSettings.h"

#include "Core/JsonFields.h"

#include <QCoreApplication>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace
{
const QString kTranslateInvalid = u"Invalid number of keys found, expected one."_s;

std::optional<TranslateTarget> translateTargetFromName(const QString &name)
{
    if (name == u"off"_s)
        return TranslateTarget::Off;
    if (name == u"english"_s)
        return TranslateTarget::English;
    if (name == u"secondLanguage"_s)
        return TranslateTarget::SecondLanguage;
    return std::nullopt;
}

QString translateTargetName(TranslateTarget target)
{
    switch (target) {
    case TranslateTarget::English:
        return u"english"_s;
    case TranslateTarget::SecondLanguage:
        return u"secondLanguage"_s;
    case TranslateTarget::Off:
        break;
    }
    return u"off"_s;
}

// An object with exactly one member named after a case, holding an object.
TranslateTarget decodeTranslateTarget(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"translateTarget"_s);
    std::optional<TranslateTarget> found;
    int named = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto target = translateTargetFromName(it.key());
        if (!target)
            continue;
        ++named;
        if (!it.value().isObject())
            throw JsonDecodeError(u"translateTarget: \"%1\" does not hold an object"_s.arg(it.key()));
        found = target;
    }
    if (named != 1)
        throw JsonDecodeError(kTranslateInvalid);
    return *found;
}

template<typename T, typename Parse>
std::optional<T> optionalEnum(const QJsonObject &object, const QString &key, Parse parse)
{
    const auto raw = JsonFields::optionalString(object, key);
    if (!raw)
        return std::nullopt;
    const std::optional<T> parsed = parse(*raw);
    if (!parsed)
        throw JsonDecodeError(u"%1: \"%2\" is not a known value"_s.arg(key, *raw));
    return parsed;
}

bool hasText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

// The older single style setting: an intensity, and for two of its values a tone.
void applyLegacyWritingStyle(const QString &style, PerAppSettings &record)
{
    if (style == u"fast"_s)
        record.polishIntensity = PolishIntensity::Fast;
    else if (style == u"neutral"_s)
        record.polishIntensity = PolishIntensity::Clean;
    else if (style == u"casual"_s)
        record.polishIntensity = PolishIntensity::Tidy;
    else if (style == u"polite"_s || style == u"custom"_s || style == u"fromSamples"_s)
        record.polishIntensity = PolishIntensity::Rewrite;
    if (!record.tonePresetOverride.isEmpty())
        return;
    if (style == u"casual"_s)
        record.tonePresetOverride = u"casual"_s;
    else if (style == u"polite"_s)
        record.tonePresetOverride = u"formal"_s;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PostActions", text);
}
}

PerAppSettings PerAppSettings::defaults(const QString &applicationID, const QString &displayName)
{
    PerAppSettings record;
    record.applicationID = applicationID;
    record.displayName = displayName;
    return record;
}

PerAppSettings PerAppSettings::applyingGlobalPolishDefaults(std::optional<PolishStyleSource> styleSource,
                                                            const QString &globalPrompt) const
{
    PerAppSettings copy = *this;
    if (!copy.polishStyleSource)
        copy.polishStyleSource = styleSource;
    if (!hasText(customPrompt) && hasText(globalPrompt))
        copy.customPrompt = globalPrompt;
    return copy;
}

QStringList PerAppSettings::customChatSwitchTriggers() const
{
    QStringList phrases;
    for (const QString &piece : customChatSwitchTriggersCSV.split(u',', Qt::SkipEmptyParts)) {
        qsizetype begin = 0;
        qsizetype end = piece.size();
        while (begin < end && (piece.at(begin) == u' ' || piece.at(begin) == u'\t'))
            ++begin;
        while (end > begin && (piece.at(end - 1) == u' ' || piece.at(end - 1) == u'\t'))
            --end;
        if (end > begin)
            phrases.append(piece.mid(begin, end - begin));
    }
    return phrases;
}

PerAppSettings PerAppSettings::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"per-application settings"_s);
    PerAppSettings record;
    record.applicationID = JsonFields::requireString(object, u"bundleID"_s);
    record.displayName = JsonFields::requireString(object, u"displayName"_s);
    record.polishIntensity =
        optionalEnum<PolishIntensity>(object, u"polishIntensity"_s, PolishIntensities::fromRawValue);
    record.customPrompt = JsonFields::optionalString(object, u"customPrompt"_s).value_or(QString());
    record.sampleMessages = JsonFields::optionalStringList(object, u"sampleMessages"_s).value_or(QStringList());
    record.polishStyleSource =
        optionalEnum<PolishStyleSource>(object, u"polishStyleSource"_s, PolishStyleSources::fromRawValue);
    if (!record.polishStyleSource) {
        if (hasText(record.customPrompt))
            record.polishStyleSource = PolishStyleSource::CustomPrompt;
        else if (std::any_of(record.sampleMessages.cbegin(), record.sampleMessages.cend(), hasText))
            record.polishStyleSource = PolishStyleSource::Samples;
    }
    if (!JsonFields::isAbsent(object, u"translateTarget"_s))
        record.translateTarget = decodeTranslateTarget(object.value(u"translateTarget"_s));
    record.postAction = optionalEnum<PostAction>(object, u"postAction"_s, postActionFromRaw).value_or(PostAction::none);
    record.tonePresetOverride = JsonFields::optionalString(object, u"tonePresetOverride"_s).value_or(QString());
    record.silenceHysteresisMsOverride = JsonFields::optionalInt64(object, u"silenceHysteresisMsOverride"_s).value_or(0);
    record.stitchingWindowMsOverride = JsonFields::optionalInt64(object, u"stitchingWindowMsOverride"_s).value_or(0);
    record.maxDictationSecOverride = JsonFields::optionalInt64(object, u"maxDictationSecOverride"_s).value_or(0);
    record.alwaysListenModeOverride =
        JsonFields::optionalString(object, u"alwaysListenModeOverride"_s).value_or(QString());
    record.customChatSwitchTriggersCSV =
        JsonFields::optionalString(object, u"customChatSwitchTriggersCSV"_s).value_or(QString());
    record.wakeWordsOverride =
        JsonFields::optionalStringList(object, u"wakeWordsOverride"_s).value_or(QStringList()).mid(0, kMaxWakeWords);
    if (!record.polishIntensity) {
        if (const auto legacy = JsonFields::optionalString(object, u"writingStyle"_s))
            applyLegacyWritingStyle(*legacy, record);
    }
    return record;
}

QJsonObject PerAppSettings::toJson() const
{
    QJsonObject object{
        {u"bundleID"_s, applicationID},
        {u"displayName"_s, displayName},
        {u"customPrompt"_s, customPrompt},
        {u"sampleMessages"_s, QJsonArray::fromStringList(sampleMessages)},
        {u"translateTarget"_s, QJsonObject{{translateTargetName(translateTarget), QJsonObject()}}},
        {u"postAction"_s, postActionRawValue(postAction)},
        {u"tonePresetOverride"_s, tonePresetOverride},
        {u"silenceHysteresisMsOverride"_s, silenceHysteresisMsOverride},
        {u"stitchingWindowMsOverride"_s, stitchingWindowMsOverride},
        {u"maxDictationSecOverride"_s, maxDictationSecOverride},
        {u"alwaysListenModeOverride"_s, alwaysListenModeOverride},
        {u"customChatSwitchTriggersCSV"_s, customChatSwitchTriggersCSV},
        {u"wakeWordsOverride"_s, QJsonArray::fromStringList(wakeWordsOverride)},
    };
    if (polishIntensity)
        object.insert(u"polishIntensity"_s, PolishIntensities::rawValue(*polishIntensity));
    if (polishStyleSource)
        object.insert(u"polishStyleSource"_s, PolishStyleSources::rawValue(*polishStyleSource));
    return object;
}

QList<PostAction> PostActions::all()
{
    return {PostAction::none, PostAction::enter, PostAction::cmdEnter, PostAction::shiftEnter, PostAction::tabEnter};
}

QString PostActions::label(PostAction action)
{
    switch (action) {
    case PostAction::none:
        return tr("None");
    case PostAction::enter:
        return tr("↵ Enter");
    case PostAction::cmdEnter:
        return tr("Ctrl+↵ Ctrl+Enter");
    case PostAction::shiftEnter:
        return tr("⇧↵ Shift+Enter");
    case PostAction::tabEnter:
        return tr("⇥↵ Tab+Enter");
    }
    return {};
}

QString PostActions::blurb(PostAction action)
{
    switch (action) {
    case PostAction::none:
        return tr("Just paste. You hit Send yourself.");
    case PostAction::enter:
        return tr("Press Enter after paste — submit forms / chat with Enter.");
    case PostAction::cmdEnter:
        return tr("Press Ctrl+Enter — Slack, ChatGPT, Linear sends.");
    case PostAction::shiftEnter:
        return tr("Press ⇧+Enter — newline in apps with Enter=send.");
    case PostAction::tabEnter:
        return tr("Tab then Enter — Trello card titles, Jira summaries.");
    }
    return {};
}
