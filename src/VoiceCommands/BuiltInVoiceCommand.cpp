#include "VoiceCommands/BuiltInVoiceCommand.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
using Category = BuiltInVoiceCommand::Category;

struct Row {
    const char *id;
    Category category;
    const char *title;
    const char *samplePhrase;
    const char *detail;
};

#define TEXT(text) QT_TRANSLATE_NOOP("BuiltInVoiceCommand", text)
// Keys are named as this desktop presses them (Ctrl for the command key); the lock and display
// facilities are the session's own.
constexpr std::array<Row, 35> rows{{
    {"open_app", Category::apps, TEXT("Open app"), TEXT("Nolvar, open app…"), TEXT("Activate app")},
    {"run_shortcut", Category::shortcuts, TEXT("Run shortcut"), TEXT("Nolvar, run shortcut…"), TEXT("Desktop shortcuts")},
    {"web_search", Category::web, TEXT("Web search"), TEXT("Nolvar, google…"), TEXT("Search URL")},
    {"open_url", Category::web, TEXT("Open website"), TEXT("Nolvar, open website…"), TEXT("Default browser")},
    {"screenshot_toolbar", Category::capture, TEXT("Screenshot"), TEXT("Nolvar, take a screenshot"), TEXT("Print, Return")},
    {"screenshot_full", Category::capture, TEXT("Full screenshot"), TEXT("Nolvar, capture the whole screen"), TEXT("Shift+Print")},
    {"screenshot_selection", Category::capture, TEXT("Selection screenshot"), TEXT("Nolvar, capture a selection"), TEXT("Print")},
    {"next_tab", Category::navigation, TEXT("Next tab"), TEXT("Nolvar, next tab"), TEXT("Ctrl+Page Down")},
    {"previous_tab", Category::navigation, TEXT("Previous tab"), TEXT("Nolvar, previous tab"), TEXT("Ctrl+Page Up")},
    {"new_tab", Category::browser, TEXT("New tab"), TEXT("Nolvar, new tab"), TEXT("Ctrl+T")},
    {"close_tab", Category::browser, TEXT("Close tab"), TEXT("Nolvar, close tab"), TEXT("Ctrl+W")},
    {"reopen_tab", Category::browser, TEXT("Reopen tab"), TEXT("Nolvar, reopen tab"), TEXT("Ctrl+Shift+T")},
    {"reload_page", Category::browser, TEXT("Reload page"), TEXT("Nolvar, reload page"), TEXT("Ctrl+R")},
    {"focus_address_bar", Category::browser, TEXT("Address bar"), TEXT("Nolvar, address bar"), TEXT("Ctrl+L")},
    {"window_left", Category::windows, TEXT("Window left"), TEXT("Nolvar, window left"), TEXT("Window manager resize")},
    {"window_right", Category::windows, TEXT("Window right"), TEXT("Nolvar, window right"), TEXT("Window manager resize")},
    {"window_maximize", Category::windows, TEXT("Maximize window"), TEXT("Nolvar, maximize window"), TEXT("Window manager resize")},
    {"window_center", Category::windows, TEXT("Center window"), TEXT("Nolvar, center window"), TEXT("Window manager resize")},
    {"window_minimize", Category::windows, TEXT("Minimize window"), TEXT("Nolvar, minimize window"), TEXT("Window manager minimize")},
    {"window_close", Category::windows, TEXT("Close window"), TEXT("Nolvar, close window"), TEXT("Window manager close")},
    {"window_hide_app", Category::windows, TEXT("Hide app"), TEXT("Nolvar, hide app"), TEXT("Hide app")},
    {"window_full_screen", Category::windows, TEXT("Full screen"), TEXT("Nolvar, full screen"), TEXT("Full-screen toggle")},
    {"escape", Category::keys, TEXT("Escape"), TEXT("Nolvar, escape"), TEXT("Esc")},
    {"undo", Category::keys, TEXT("Undo"), TEXT("Nolvar, undo"), TEXT("Ctrl+Z")},
    {"copy", Category::keys, TEXT("Copy"), TEXT("Nolvar, copy"), TEXT("Ctrl+C")},
    {"paste", Category::keys, TEXT("Paste"), TEXT("Nolvar, paste"), TEXT("Ctrl+V")},
    {"enter", Category::keys, TEXT("Send / Enter"), TEXT("Nolvar, send it"), TEXT("Return")},
    {"volume_up", Category::media, TEXT("Volume up"), TEXT("Nolvar, volume up"), TEXT("One step")},
    {"volume_down", Category::media, TEXT("Volume down"), TEXT("Nolvar, volume down"), TEXT("One step")},
    {"volume_max", Category::media, TEXT("Volume max"), TEXT("Nolvar, max volume"), TEXT("16 steps up")},
    {"mute", Category::media, TEXT("Mute"), TEXT("Nolvar, mute"), TEXT("Mute toggle")},
    {"lock_screen", Category::system, TEXT("Lock screen"), TEXT("Nolvar, lock screen"), TEXT("Screen saver lock")},
    {"display_sleep", Category::system, TEXT("Display sleep"), TEXT("Nolvar, turn off display"), TEXT("Display power off")},
    {"brightness_up", Category::system, TEXT("Brightness up"), TEXT("Nolvar, brightness up"), TEXT("Brightness key")},
    {"brightness_down", Category::system, TEXT("Brightness down"), TEXT("Nolvar, brightness down"), TEXT("Brightness key")},
}};
#undef TEXT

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
    return {};
}

std::optional<BuiltInVoiceCommand::Category> BuiltInVoiceCommand::fromRawValue(const QString &rawValue)
{
    for (const auto &[value, title] : categories) {
        if (rawValue == QLatin1StringView(title))
            return value;
    }
    return std::nullopt;
}

QList<BuiltInVoiceCommand::Category> BuiltInVoiceCommand::allCategories()
{
    QList<Category> all;
    for (const auto &[value, title] : categories)
        all.append(value);
    return all;
}

QList<BuiltInVoiceCommand> BuiltInVoiceCommand::catalog()
{
    QList<BuiltInVoiceCommand> list;
    list.reserve(qsizetype(rows.size()));
    for (const Row &row : rows) {
        list.append({QString::fromLatin1(row.id), catalogText(row.title), row.category, catalogText(row.samplePhrase),
                     catalogText(row.detail)});
    }
    return list;
}
