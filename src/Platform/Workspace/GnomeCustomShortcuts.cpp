/*
 * Collects the custom shortcuts in two steps: one settings list holds a path for each shortcut,
 * and each path is then opened with a second schema to get the name and command. Both schemas and
 * their keys are looked up before any settings object is made, because GSettings ends the process
 * on a missing one.
 */
#include "Platform/Workspace/GnomeCustomShortcuts.h"

// GLib headers last: they define macros (signals) that clash with Qt.
#undef signals
#include <gio/gio.h>

namespace
{
constexpr const char *listSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char *entrySchema = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";

// GSettings aborts on a malformed path: only "/a/b/" forms are read.
bool isSettingsPath(const char *path)
{
    // "/a/b/" passes; "/", "a/b/" and "/a//b/" do not.
    const QByteArray text(path);
    return text.size() > 1 && text.startsWith('/') && text.endsWith('/') && !text.contains("//");
}

QString stringOf(GSettings *settings, const char *key)
{
    // The string is a copy the caller owns, so it is freed once converted. Trimming makes a value
    // of blanks count as empty.
    gchar *value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value).trimmed();
    g_free(value);
    return text;
}
}

QList<DesktopShortcut> GnomeCustomShortcuts::read()
{
    QList<DesktopShortcut> found;
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return found;
    // TRUE searches the parent sources too, so schemas installed system-wide are found behind a
    // user's own.
    GSettingsSchema *list = g_settings_schema_source_lookup(source, listSchema, TRUE);
    GSettingsSchema *entry = g_settings_schema_source_lookup(source, entrySchema, TRUE);
    if (list != nullptr && entry != nullptr && g_settings_schema_has_key(list, "custom-keybindings")
        && g_settings_schema_has_key(entry, "name") && g_settings_schema_has_key(entry, "command")) {
        GSettings *settings = g_settings_new_full(list, nullptr, nullptr);
        gchar **paths = g_settings_get_strv(settings, "custom-keybindings");
        for (gchar **path = paths; path != nullptr && *path != nullptr; ++path) {
            if (!isSettingsPath(*path))
                continue;
            // The entry schema is shared by all shortcuts; the path picks which one is read.
            GSettings *one = g_settings_new_full(entry, nullptr, *path);
            DesktopShortcut shortcut{stringOf(one, "name"), stringOf(one, "command")};
            g_object_unref(one);
            if (!shortcut.name.isEmpty() && !shortcut.command.isEmpty())
                found.append(shortcut);
        }
        g_strfreev(paths);
        g_object_unref(settings);
    }
    // Each lookup can fail alone, so each reference is dropped on its own.
    if (list != nullptr)
        g_settings_schema_unref(list);
    if (entry != nullptr)
        g_settings_schema_unref(entry);
    return found;
}
