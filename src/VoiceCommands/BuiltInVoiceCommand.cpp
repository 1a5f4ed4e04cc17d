/*
 * Holds the descriptive side of the built-in commands: what each is called, which category it
 * belongs to, a sample phrase and a short note on how it works. The data sits in two constant
 * tables, one of commands and one of categories, and the methods only read them. Command texts are
 * stored in English and translated each time `catalog()` runs, so a list made before a change of
 * language keeps the old texts. Category names are not translated, since they double as the values
 * that `rawValue` and `fromRawValue` convert to and from.
 */
#include "VoiceCommands/BuiltInVoiceCommand.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
using Category = BuiltInVoiceCommand::Category;

// One command as plain literals, which lets the whole table be a compile-time constant; the
// translated strings are made later, in `catalog()`. The table's size is written out as 35 and
// must move with the number of rows: with too many rows the code does not compile, but with too
// few the remaining ones are filled with null pointers and show up as blank commands.
struct Row {
    // The same identifier as the command's row in `BuiltInCommand::all()`. It is never translated,
    // so it can link the two tables in whatever language the interface runs.
    const char *id;
    Category category;
    // The same English text, in the same translation context, as the summary in
    // BuiltInCommand.cpp, so one translation serves both. Rewording it in one place only would
    // leave two separate texts to translate.
    const char *title;
    // After "Nolvar, " comes one of the command's own phrases from `BuiltInCommand::all()`: "send
    // it" for `enter`, for example, and not its title "Send / Enter". Commands that need a target
    // end in an ellipsis. If a phrase is dropped there, its sample here has to change.
    const char *samplePhrase;
    // Text for display only; it triggers nothing. It has to be kept in step by hand with the
    // action it describes: "Print, Return" for `screenshot_toolbar` repeats the labels of the two
    // key steps that row holds.
    const char *detail;
};

// Keys are named as this desktop presses them (Ctrl for the command key); the lock and display
// facilities are the session's own. Each text is marked where it stands: the catalogues'
// extraction reads no macro of ours. A sample phrase is one the router acts on when it is said, so
// every catalogue but the Russian one, whose phrases the router also knows, keeps it in English.
constexpr std::array<Row, 35> rows{{
    {"open_app", Category::apps, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Open app"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, open app…"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Activate app")},
    {"run_shortcut", Category::shortcuts, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Run shortcut"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, run shortcut…"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Desktop shortcuts")},
    {"web_search", Category::web, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Web search"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, google…"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Search URL")},
    {"open_url", Category::web, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Open website"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, open website…"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Default browser")},
    {"screenshot_toolbar", Category::capture, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Screenshot"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, take screenshot"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Print, Return")},
    {"screenshot_full", Category::capture, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Full screenshot"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, capture screen"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Shift+Print")},
    {"screenshot_selection", Category::capture, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Selection screenshot"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, capture selection"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Print")},
    {"next_tab", Category::navigation, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Next tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, next tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+Page Down")},
    {"previous_tab", Category::navigation, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Previous tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, previous tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+Page Up")},
    {"new_tab", Category::browser, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "New tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, new tab"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+T")},
    {"close_tab", Category::browser, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Close tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, close tab"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+W")},
    {"reopen_tab", Category::browser, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Reopen tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, reopen tab"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+Shift+T")},
    {"reload_page", Category::browser, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Reload page"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, reload page"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+R")},
    {"focus_address_bar", Category::browser, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Address bar"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, address bar"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+L")},
    {"window_left", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window left"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, window left"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window manager resize")},
    {"window_right", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window right"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, window right"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window manager resize")},
    {"window_maximize", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Maximize window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, maximize window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window manager resize")},
    {"window_center", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Center window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, center window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window manager resize")},
    {"window_minimize", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Minimize window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, minimize window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window manager minimize")},
    {"window_close", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Close window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, close window"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window manager close")},
    {"window_hide_app", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Hide app"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, hide app"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Hide app")},
    {"window_full_screen", Category::windows, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Full screen"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, full screen"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Full-screen toggle")},
    {"escape", Category::keys, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Escape"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, escape"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Esc")},
    {"undo", Category::keys, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Undo"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, undo"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+Z")},
    {"copy", Category::keys, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Copy"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, copy"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+C")},
    {"paste", Category::keys, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Paste"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, paste"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Ctrl+V")},
    {"enter", Category::keys, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Send / Enter"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, send it"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Return")},
    {"volume_up", Category::media, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Volume up"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, volume up"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "One step")},
    {"volume_down", Category::media, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Volume down"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, volume down"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "One step")},
    {"volume_max", Category::media, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Volume max"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, max volume"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "16 steps up")},
    {"mute", Category::media, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Mute"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, mute"), QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Mute toggle")},
    {"lock_screen", Category::system, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Lock screen"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, lock screen"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Screen saver lock")},
    {"display_sleep", Category::system, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Display sleep"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, turn off display"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Display power off")},
    {"brightness_up", Category::system, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Brightness up"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, brightness up"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Brightness key")},
    {"brightness_down", Category::system, QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Brightness down"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Nolvar, brightness down"),
     QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Brightness key")},
}};

// The one place where categories get their names, and its order is the order `allCategories`
// returns. That order is not the one the command rows follow: Navigation comes after Windows here,
// but its rows come before the browser ones. Each category and each name appears once, so
// converting to a name and back gives the same category. A new category needs an entry here and a
// larger array size.
constexpr std::array<std::pair<Category, const char *>, 10> categories{{
    {Category::apps, "Apps"},
    {Category::shortcuts, "Shortcuts"},
    {Category::web, "Web"},
    {Category::capture, "Capture"},
    {Category::browser, "Browser"},
    {Category::windows, "Windows"},
    {Category::navigation, "Navigation"},
    {Category::keys, "Keys"},
    {Category::media, "Media"},
    {Category::system, "System"},
}};

// Expects a text marked with `QT_TRANSLATE_NOOP` under this same context; one without a
// translation comes back in English.
QString catalogText(const char *text)
{
    return QCoreApplication::translate("BuiltInVoiceCommand", text);
}
}

QString BuiltInVoiceCommand::rawValue(Category category)
{
    for (const auto &[value, title] : categories) {
        if (value == category)
            return QString::fromLatin1(title);
    }
    // Reached only by a category missing from the table. `fromRawValue` turns this null string
    // into no category, so it does not pass for a real one.
    return {};
}

std::optional<BuiltInVoiceCommand::Category> BuiltInVoiceCommand::fromRawValue(const QString &rawValue)
{
    for (const auto &[value, title] : categories) {
        // The whole name must match, including case: "Apps" gives `apps`, while "apps", an empty
        // string or a translated name gives nothing. Callers must therefore pass what `rawValue`
        // returned and not a text meant for display.
        if (rawValue == QLatin1StringView(title))
            return value;
    }
    return std::nullopt;
}

// Lists the categories as the table has them, whether or not a command uses them, from Apps to
// System.
QList<BuiltInVoiceCommand::Category> BuiltInVoiceCommand::allCategories()
{
    QList<Category> all;
    for (const auto &[value, title] : categories)
        all.append(value);
    return all;
}

// Makes a new list with one entry per row, in row order and not grouped by the order of
// `categories`. A caller that wants sections has to pick out the entries for each category itself.
QList<BuiltInVoiceCommand> BuiltInVoiceCommand::catalog()
{
    QList<BuiltInVoiceCommand> list;
    list.reserve(qsizetype(rows.size()));
    for (const Row &row : rows) {
        // The values follow the field order of `BuiltInVoiceCommand`, which differs from that of
        // `Row`: here the title comes before the category. Swapping those two would not compile,
        // but the title, sample phrase and detail are all strings, so a mix-up among them would go
        // unnoticed by the compiler.
        list.append({QString::fromLatin1(row.id), catalogText(row.title), row.category, catalogText(row.samplePhrase),
                     catalogText(row.detail)});
    }
    return list;
}
