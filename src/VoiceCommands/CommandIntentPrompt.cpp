/*
 * Builds the text a language model gets for classifying a spoken command, and cuts its reply down
 * to the JSON object. The instructions are assembled from constants and come out the same on each
 * call, while everything that varies goes into the prompt. The gate measures the normalised body,
 * but the prompt quotes the body exactly as it was passed in. Nothing here calls the model or
 * parses JSON, and the functions keep no state between them apart from constants.
 */
#include "VoiceCommands/CommandIntentPrompt.h"

#include "Core/GraphemeText.h"
#include "VoiceCommands/VoiceCommandStore.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
// Plain pointers to string literals let the table be constexpr. Both texts must stay within
// Latin-1, because instructions() reads them through QLatin1StringView.
struct Description {
    const char *id;
    const char *text;
};

// In the order the model is shown them.
constexpr std::array<Description, 35> descriptions{{
    {"open_app", "open or switch to an installed app"},
    {"run_shortcut", "run a desktop shortcut by its exact title"},
    {"web_search", "open the default browser with a search query"},
    {"open_url", "open a website or URL in the default browser"},
    {"screenshot_toolbar", "open the desktop's screenshot tool and confirm"},
    {"screenshot_full", "capture the full screen"},
    {"screenshot_selection", "start area screenshot selection"},
    {"next_tab", "switch to the next tab"},
    {"previous_tab", "switch to the previous tab"},
    {"new_tab", "open a new browser tab"},
    {"close_tab", "close current browser tab"},
    {"reopen_tab", "reopen the last closed browser tab"},
    {"reload_page", "reload the current browser page"},
    {"focus_address_bar", "focus browser address bar"},
    {"window_left", "move focused window to the left half"},
    {"window_right", "move focused window to the right half"},
    {"window_maximize", "maximize focused window"},
    {"window_center", "center focused window"},
    {"window_minimize", "minimize focused window"},
    {"window_close", "close focused window"},
    {"window_hide_app", "hide frontmost app"},
    {"window_full_screen", "toggle fullscreen"},
    {"volume_up", "increase system volume one step"},
    {"volume_down", "decrease system volume one step"},
    {"volume_max", "set system volume to maximum"},
    {"mute", "toggle mute"},
    {"lock_screen", "lock the screen"},
    {"display_sleep", "turn off the display"},
    {"brightness_up", "increase display brightness"},
    {"brightness_down", "decrease display brightness"},
    {"escape", "press Escape"},
    {"undo", "press Ctrl+Z"},
    {"copy", "press Ctrl+C"},
    {"paste", "press Ctrl+V"},
    {"enter", "press Return"},
}};
}

namespace CommandIntentPrompt
{
bool passesBodyGate(const QString &body)
{
    // Compiled once and reused. The Unicode option makes \s match spaces outside ASCII too, such
    // as a no-break space.
    static const QRegularExpression whiteSpace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QString normalized = VoiceCommandStore::normalize(body);
    // Skipping empty parts makes an empty body count as 0 words, which fails the lower bound
    // below.
    const qsizetype words = normalized.split(whiteSpace, Qt::SkipEmptyParts).size();
    // Both limits are inclusive and either one can refuse the body: 23 short words fail on the
    // word count, and a single word of 221 characters fails on length.
    return words >= 1 && words <= maxBodyWords && GraphemeText::count(normalized) <= maxBodyCharacters;
}

QString instructions()
{
    // The empty strings become blank lines once the list is joined.
    QStringList lines{
        u"You classify voice commands for an AI keyboard. The wake name"_s,
        u"was already removed. Choose ONLY from the closed command list."_s,
        QString(),
        u"Output strict JSON only:"_s,
        u"{\"commandID\":\"...\", \"argument\":\"...\", \"confidence\":0.0, \"reason\":\"...\"}"_s,
        QString(),
        u"Use commandID=null when there is no command."_s,
        u"Do not invent commands. Do not explain."_s,
        u"If the command needs a target, choose only from the provided"_s,
        u"installed apps or shortcuts and return the exact title as argument."_s,
        QString(),
        u"Command ids:"_s,
    };
    // Gives one line per command, such as "open_app — open or switch to an installed app". An id
    // missing from the table is never offered to the model.
    for (const Description &description : descriptions)
        lines.append(QLatin1StringView(description.id) + u" \u2014 "_s + QLatin1StringView(description.text));
    return lines.join(u'\n');
}

QString prompt(const QString &body, const QList<VoiceCommandInstalledAppCandidate> &applications,
               const QList<VoiceCommandShortcutCandidate> &shortcuts)
{
    QStringList applicationLines;
    for (const VoiceCommandInstalledAppCandidate &application : applications) {
        QString line = u"- "_s + application.title;
        // The suffix appears only when there are aliases, so the title stands alone otherwise.
        // With aliases "a" and "b" the line ends in " aliases=a, b".
        if (!application.aliases.isEmpty())
            line += u" aliases="_s + application.aliases.join(u", "_s);
        applicationLines.append(line);
    }
    QStringList shortcutLines;
    for (const VoiceCommandShortcutCandidate &shortcut : shortcuts)
        shortcutLines.append(u"- "_s + shortcut.title);
    // Stands in for an empty list, so that neither heading is followed by nothing.
    const QString none = u"(not provided)"_s;
    return u"command_body=\""_s + body + u"\"\n\nInstalled apps:\n"_s
           + (applicationLines.isEmpty() ? none : applicationLines.join(u'\n')) + u"\n\nShortcuts:\n"_s
           + (shortcutLines.isEmpty() ? none : shortcutLines.join(u'\n'));
}

QString extractJSONObject(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype open = trimmed.indexOf(u'{');
    // Searching for the last brace keeps nested objects whole. In `x {"a":1} y` the braces are at
    // 2 and 8, so 7 characters are taken from position 2, which gives `{"a":1}`.
    const qsizetype close = trimmed.lastIndexOf(u'}');
    // Text such as "} {" has both braces in the wrong order and would give a negative length
    // below, so it is returned whole and the caller must expect text that is not JSON.
    if (open < 0 || close < 0 || close < open)
        return trimmed;
    return trimmed.mid(open, close - open + 1);
}
}
