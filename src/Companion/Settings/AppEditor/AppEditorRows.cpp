/*
 * Builds the choice lists and short texts of the per-application editor, without keeping any
 * state. Each preset list opens with a "GLOBAL" entry of value 0, followed by the values of the
 * row asked for. Labels in words are looked up in the translations at each call, so they follow
 * the language installed at that time.
 */
#include "Companion/Settings/AppEditor/AppEditorRows.h"

#include "Core/BusinessConfig.h"
#include "Core/GraphemeText.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype previewLength = 60;

// Stands in for QObject::tr, which free functions lack; the context name has to match the one in
// the translation files.
QString tr(const char *text)
{
    return QCoreApplication::translate("AppEditorRows", text);
}

QList<AppEditorRows::Preset> millisecondPresets(std::initializer_list<qint64> values)
{
    QList<AppEditorRows::Preset> presets{{QCoreApplication::translate("AppEditorRows", "GLOBAL"), 0}};
    for (const qint64 value : values)
        presets.append({QString::number(value), value});
    return presets;
}
}

QList<AppEditorRows::PauseRow> AppEditorRows::pauseRows()
{
    return {PauseRow::insideSentence, PauseRow::betweenSentences, PauseRow::maxLength};
}

QList<AppEditorRows::Preset> AppEditorRows::presets(PauseRow row)
{
    switch (row) {
    case PauseRow::insideSentence:
        return millisecondPresets({800, 1500, 2500, 3500, 5000});
    case PauseRow::betweenSentences:
        return millisecondPresets({300, 600, 1000, 2000});
    // This row leaves the switch because its values are seconds with formatted labels and come
    // from BusinessConfig, not from a list here.
    case PauseRow::maxLength:
        break;
    }
    QList<Preset> presets{{tr("GLOBAL"), 0}};
    for (const int seconds : BusinessConfig::MaxDictationSettings::presets())
        presets.append({formatMaxDictationSec(seconds), seconds});
    return presets;
}

QString AppEditorRows::formatMaxDictationSec(qint64 seconds)
{
    // 60 gives "1 MIN", 90 gives "90 S" and 120 gives "2 MIN". The first test keeps 0, which also
    // divides evenly, from reading "0 MIN".
    if (seconds > 59 && seconds % 60 == 0)
        return tr("%1 MIN").arg(seconds / 60);
    return tr("%1 S").arg(seconds);
}

QString AppEditorRows::previewCaption(const QString &prompt)
{
    const QString trimmed = prompt.trimmed();
    if (trimmed.isEmpty())
        return tr("Tell Nolvar how to polish in this app.");
    // Counting graphemes keeps an emoji or accented letter from being cut in half. A prompt of
    // exactly 60 stays whole; one of 61 becomes 60 and the ellipsis.
    if (GraphemeText::count(trimmed) > previewLength)
        return GraphemeText::truncated(trimmed, previewLength) + u'…';
    return trimmed;
}

QString AppEditorRows::postActionSourceLabel(PostActionResolver::Resolution::Source source)
{
    using Source = PostActionResolver::Resolution::Source;
    switch (source) {
    case Source::clipboardOnly:
        return tr("clipboard-only delivery");
    case Source::thisApp:
        return tr("this app");
    case Source::legacyAppBehavior:
        return tr("this app’s built-in behaviour");
    case Source::globalSettings:
        return tr("global settings");
    case Source::globalAutoSend:
        return tr("global auto-send");
    }
    // Reached only by a value outside the listed sources, which gets an empty label.
    return {};
}
