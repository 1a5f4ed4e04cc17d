/*
 * Puts the autocomplete settings into the shape a settings page binds to, and passes its edits
 * back. Reads go straight to the service and are repeated whenever its settingsChanged is
 * forwarded as changed; the setters emit nothing themselves, so a control moves once the service
 * has announced the new value. The service is held weakly: without it reads fall back to off, an
 * empty list or the built-in numbers, and edits do nothing. Raw override values make the round
 * trip, going out in the rows and the menu options and coming back through setOverride.
 */
#include "Companion/Settings/Panes/AutocompletePaneModel.h"

#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Companion/Settings/SettingsServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct AutocompletePaneTexts {
    Q_DECLARE_TR_FUNCTIONS(AutocompletePaneTexts)
};

// One menu entry: the value goes back to a setter, the label is what the user reads.
QVariantMap option(const QVariant &value, const QString &label)
{
    return {{u"value"_s, value}, {u"label"_s, label}};
}

QVariantMap row(const AutocompleteSettingsService::DisplayRow &displayRow)
{
    // A locked row names why it is locked; the identifier of one the user added tells like-named
    // applications apart.
    const QString subtitle = displayRow.isPermanentBlock
        ? AutocompletePaneTexts::tr("%1 · permanently locked").arg(displayRow.blockCategory())
        : displayRow.applicationID;
    // The raw override matches the value of an entry from overrideOptions, which lets a row's menu
    // find its current choice; label and glyph are for display.
    return {{u"applicationID"_s, displayRow.applicationID},
            {u"displayName"_s, displayRow.displayName},
            {u"override"_s, AutocompletePerAppOverrides::rawValue(displayRow.override)},
            {u"label"_s, AutocompletePerAppOverrides::displayLabel(displayRow.override)},
            {u"glyph"_s, AutocompletePerAppOverrides::displayGlyph(displayRow.override)},
            {u"locked"_s, displayRow.isPermanentBlock},
            {u"subtitle"_s, subtitle}};
}
}

AutocompletePaneModel::AutocompletePaneModel(QObject *parent)
    : AutocompletePaneModel(SettingsServices::autocompleteSettings(), parent)
{
}

AutocompletePaneModel::AutocompletePaneModel(AutocompleteSettingsService *service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
    // One signal serves all the live properties, so a single change makes the bindings read each
    // of them again, the rows included.
    if (m_service)
        connect(m_service, &AutocompleteSettingsService::settingsChanged, this, &AutocompletePaneModel::changed);
}

bool AutocompletePaneModel::globalEnabled() const
{
    return m_service && m_service->settings().globalEnabled;
}

QString AutocompletePaneModel::masterSubtitle() const
{
    return globalEnabled() ? AutocompletePaneTexts::tr("Suggestions appear as you type.")
                           : AutocompletePaneTexts::tr(
                               "Nolvar works as a regular dictation app. No keystroke capture, no autocomplete UI.");
}

QVariantList AutocompletePaneModel::rows() const
{
    QVariantList rows;
    if (!m_service)
        return rows;
    // Built afresh on each read and kept in the order the service gives, so nothing here has to be
    // updated when an application is added or removed.
    for (const auto &displayRow : m_service->appsToDisplayInSettings())
        rows.append(row(displayRow));
    return rows;
}

int AutocompletePaneModel::alternativesCount() const
{
    // Without a service the number comes from default-constructed settings, so the control shows
    // the built-in count instead of 0.
    return int(m_service ? m_service->settings().alternativesCount : AutocompleteSettings().alternativesCount);
}

int AutocompletePaneModel::debounceMs() const
{
    return int(m_service ? m_service->settings().debounceMs : AutocompleteSettings().debounceMs);
}

bool AutocompletePaneModel::verboseLogging() const
{
    return m_service && m_service->settings().verboseLogging;
}

QVariantList AutocompletePaneModel::overrideOptions()
{
    QVariantList options;
    // Limited to the choices a user may make; a row can still carry an override that has no entry
    // here.
    for (const AutocompletePerAppOverride choice : AutocompletePerAppOverrides::userEditableCases())
        options.append(option(AutocompletePerAppOverrides::rawValue(choice), AutocompletePerAppOverrides::displayLabel(choice)));
    return options;
}

QVariantList AutocompletePaneModel::alternativesOptions()
{
    QVariantList options;
    // Offers 1 to 4. The value stays an int, as alternativesCount returns, and just the label is
    // text: 3 is paired with "3".
    for (int count = 1; count <= 4; ++count)
        options.append(option(count, QString::number(count)));
    return options;
}

QVariantList AutocompletePaneModel::delayOptions()
{
    // Values are milliseconds, in the unit of debounceMs. The menu finds its current entry by
    // equality, so a delay of 250 would match none of these four.
    return {option(100, AutocompletePaneTexts::tr("Fast (100ms)")),
            option(200, AutocompletePaneTexts::tr("Balanced (200ms)")),
            option(300, AutocompletePaneTexts::tr("Calm (300ms)")),
            option(500, AutocompletePaneTexts::tr("Lazy (500ms)"))};
}

void AutocompletePaneModel::setGlobalEnabled(bool enabled)
{
    if (m_service)
        m_service->setGlobalEnabled(enabled);
}

void AutocompletePaneModel::setOverride(const QString &applicationID, const QString &displayName, const QString &raw)
{
    // The raw text is parsed before anything is written: an unknown one gives an empty optional,
    // and the dereference below is reached with a value in it.
    const auto choice = AutocompletePerAppOverrides::fromRaw(raw);
    if (m_service && choice)
        m_service->setOverride(applicationID, displayName, *choice);
}

void AutocompletePaneModel::removeApp(const QString &applicationID)
{
    if (m_service)
        m_service->removeAppFromList(applicationID);
}

void AutocompletePaneModel::setAlternativesCount(int count)
{
    if (m_service)
        m_service->setAlternativesCount(count);
}

void AutocompletePaneModel::setDebounceMs(int milliseconds)
{
    if (m_service)
        m_service->setDebounceMs(milliseconds);
}

void AutocompletePaneModel::setVerboseLogging(bool verbose)
{
    if (m_service)
        m_service->setVerboseLogging(verbose);
}

void AutocompletePaneModel::resetAll()
{
    if (m_service)
        m_service->resetAll();
}
