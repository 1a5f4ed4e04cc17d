// The layouts of the X session's keyboard as XKB names them on the root window, each read for its
// languages in the XKB registry that describes those names.
#pragma once

#include "Platform/Keys/KeyboardInputSources.h"

#include <QHash>
#include <QString>

class X11Connection;

class X11KeyboardInputSources final : public KeyboardInputSources
{
public:
    // `registryRoot` holds the XKB rules and their registries; by default $XKB_CONFIG_ROOT, else
    // the system's XKB folder.
    explicit X11KeyboardInputSources(X11Connection &connection, QString registryRoot = {});

    [[nodiscard]] QStringList enabledSourceLanguages() override;

private:
    // "layout" and "layout(variant)" to their ISO 639 codes, from the registry of `rules`.
    const QHash<QString, QStringList> &registry(const QString &rules);

    X11Connection &m_connection;
    QString m_registryRoot;
    // Read once per rules name: the registry does not change under a running session.
    QHash<QString, QHash<QString, QStringList>> m_registries;
};
