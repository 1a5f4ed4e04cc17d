// Which post-paste key applies to a host, where that choice came from, and how long to wait before it.
#pragma once

#include "Models/PostAction.h"

class PerAppPostActionSource;
class SettingsStore;

class PostActionResolver
{
public:
    struct Resolution {
        enum class Source { clipboardOnly, thisApp, legacyAppBehavior, globalSettings, globalAutoSend };
        PostAction action = PostAction::none;
        Source source = Source::globalAutoSend;

        friend bool operator==(const Resolution &, const Resolution &) = default;
    };

    PostActionResolver(SettingsStore &settings, const PerAppPostActionSource &perApp);

    [[nodiscard]] Resolution globalResolution() const;
    [[nodiscard]] Resolution resolve(const QString &applicationID, bool externalPaste, bool includePerAppOverride) const;

    [[nodiscard]] bool isPerAppPostActionConfigured(const QString &applicationID) const;
    void setPerAppPostActionConfigured(bool configured, const QString &applicationID);

    // The wait between a posted paste and its post-paste keys.
    [[nodiscard]] qint64 postActionDelayMs(const QString &applicationID) const;

private:
    SettingsStore &m_settings;
    const PerAppPostActionSource &m_perApp;
};
