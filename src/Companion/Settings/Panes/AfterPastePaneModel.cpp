/*
 * Builds the rows and the delay texts of a QML pane from the settings store and the clipboard
 * history, and writes the user's choices back. Nothing is cached: a setter only writes to the
 * store or clears the history, and the signal that follows comes back as `changed`, on which QML
 * reads the rows again. The row keys and raw action values handed out by the getters are the same
 * strings that activate and chooseAction accept, so the two sides must be changed together.
 * Without a store the getters fall back to defaults and the setters write nothing.
 */
#include "Companion/Settings/Panes/AfterPastePaneModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/SettingsStore.h"
#include "Localization/LocalizationController.h"
#include "TextDelivery/ClipboardHotkeySettings.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The order here is the order of the rows in the pane, and an action left out is not offered.
const QList<PostAction> &actions()
{
    static const QList<PostAction> all{PostAction::none, PostAction::enter, PostAction::cmdEnter,
                                       PostAction::shiftEnter, PostAction::tabEnter};
    return all;
}

// Keys whose change makes the pane read again. A setting shown by a getter but absent here would
// leave its row stale after a write. The set is built on first use, so it does not depend on the
// initialisation order of settings defined in other files.
const QSet<QString> &afterPasteWatchedKeys()
{
    static const QSet<QString> keys{DeliverySettings::preserveSystemClipboard.name(),
                                    ClipboardHotkeySettings::pasteLastEnabled.name(),
                                    ClipboardHotkeySettings::captureSelectionEnabled.name(),
                                    DeliverySettings::postPasteAction.name(),
                                    DeliverySettings::autoEnterAfterPaste.name(),
                                    DeliverySettings::postPasteActionDelayMs.name()};
    return keys;
}

// A switch row flips in place; the clearing row acts (after the view's confirmation) only while
// there is something to clear.
QVariantMap switchRow(const QString &key, const QString &title, const QString &subtitle, const QString &trailing,
                      bool on)
{
    return {{u"key"_s, key},
            {u"title"_s, title},
            {u"subtitle"_s, subtitle},
            {u"trailing"_s, trailing},
            {u"actionable"_s, true},
            {u"isToggle"_s, true},
            {u"isOn"_s, on}};
}

QVariantMap clearRow(const QString &title, const QString &subtitle, qsizetype count)
{
    // An empty history gives "0" as the trailing text and a row that cannot be acted on; one item
    // is enough to enable it.
    return {{u"key"_s, u"clear"_s},
            {u"title"_s, title},
            {u"subtitle"_s, subtitle},
            {u"trailing"_s, QString::number(count)},
            {u"actionable"_s, count > 0},
            {u"isToggle"_s, false},
            {u"isOn"_s, false}};
}
}

AfterPastePaneModel::AfterPastePaneModel(QObject *parent)
    : AfterPastePaneModel(CompanionServices::settings(), SettingsServices::clipboard(), parent)
{
}

AfterPastePaneModel::AfterPastePaneModel(SettingsStore *settings, NolvarClipboardService *clipboard, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clipboard(clipboard)
{
    if (m_settings) {
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (afterPasteWatchedKeys().contains(key))
                Q_EMIT changed();
        });
    }
    if (m_clipboard)
        connect(m_clipboard, &NolvarClipboardService::itemsChanged, this, &AfterPastePaneModel::changed);
    if (LocalizationController *localization = CompanionServices::localization())
        connect(localization, &LocalizationController::localeChanged, this, &AfterPastePaneModel::changed);
}

QVariantList AfterPastePaneModel::clipboardRows() const
{
    // Without a store each switch shows its built-in value.
    const auto on = [this](const Setting<bool> &setting) { return m_settings ? m_settings->get(setting) : setting.builtIn; };
    const QString off = tr("OFF");
    const bool preserve = on(DeliverySettings::preserveSystemClipboard);
    const bool pasteLast = on(ClipboardHotkeySettings::pasteLastEnabled);
    const bool capture = on(ClipboardHotkeySettings::captureSelectionEnabled);
    // The trailing text doubles as the state: the shortcut stands there while its switch is on,
    // "OFF" otherwise.
    return {
        switchRow(u"preserve"_s, tr("Preserve system clipboard"),
                  tr("After Nolvar uses the clipboard to insert text, restore what you had copied before dictation."),
                  preserve ? tr("ON") : off, preserve),
        switchRow(u"pasteLast"_s, tr("Paste latest Nolvar item"),
                  tr("Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C."),
                  pasteLast ? u"Ctrl+Alt+V"_s : off, pasteLast),
        switchRow(u"captureSelection"_s, tr("Capture selection to Nolvar"),
                  tr("Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was."),
                  capture ? u"Ctrl+Alt+C"_s : off, capture),
        clearRow(tr("Clear Nolvar Clipboard"),
                 tr("Local Nolvar-owned text history only; your normal system clipboard is never stored here."),
                 m_clipboard ? m_clipboard->items().size() : 0),
    };
}

QVariantList AfterPastePaneModel::actionRows() const
{
    // The paste service's own reading of the global choice, so the mark shows what a paste does.
    const PostAction effective =
        m_settings ? PostActionResolver(*m_settings, PerAppPostActionSource::unconfigured()).globalResolution().action
                   : PostAction::none;
    QVariantList rows;
    for (const PostAction action : actions()) {
        // The mark follows the resolved action instead of the stored text, so at most one row is
        // selected.
        rows.append(QVariantMap{{u"raw"_s, postActionRawValue(action)},
                                {u"title"_s, postActionLabel(action)},
                                {u"subtitle"_s, postActionBlurb(action)},
                                {u"selected"_s, action == effective}});
    }
    return rows;
}

QString AfterPastePaneModel::delayLabel() const
{
    const auto &setting = DeliverySettings::postPasteActionDelayMs;
    const qint64 stored = m_settings ? m_settings->integer(setting.name()) : 0;
    // Anything below 1 means automatic: a stored 0 or -5 gives "AUTO 900 ms".
    if (stored < 1)
        return tr("AUTO %1 ms").arg(automaticDelayMs);
    // Clamped for display only: a stored number above the setting's maximum reads as that maximum
    // here, while delaySliderValue returns it as it is.
    return tr("%1 ms").arg(std::clamp(stored, setting.min, setting.max));
}

double AfterPastePaneModel::delaySliderValue() const
{
    const qint64 stored = m_settings ? m_settings->integer(DeliverySettings::postPasteActionDelayMs.name()) : 0;
    // Uses the same threshold as delayLabel, so label and thumb agree on when the delay is
    // automatic. With 0 stored the thumb stands at 900, with 250 stored at 250.
    return stored < 1 ? double(automaticDelayMs) : double(stored);
}

void AfterPastePaneModel::activate(const QString &key)
{
    // Handled before the settings check, because clearing needs only the clipboard service and
    // must work without a store.
    if (key == u"clear"_s) {
        if (m_clipboard)
            m_clipboard->clear();
        return;
    }
    if (!m_settings)
        return;
    // The keys match those given out by clipboardRows. An unknown one ends as a null pointer, and
    // the click does nothing.
    const Setting<bool> *setting = key == u"preserve"_s           ? &DeliverySettings::preserveSystemClipboard
                                   : key == u"pasteLast"_s        ? &ClipboardHotkeySettings::pasteLastEnabled
                                   : key == u"captureSelection"_s ? &ClipboardHotkeySettings::captureSelectionEnabled
                                                                  : nullptr;
    // Flips the value stored at this moment, not the one the row last showed. `changed` is not
    // emitted here; the store's signal does that.
    if (setting)
        m_settings->set(*setting, !m_settings->get(*setting));
}

void AfterPastePaneModel::chooseAction(const QString &raw)
{
    const auto action = postActionFromRaw(raw);
    if (!m_settings || !action)
        return;
    // Both settings are written on each choice so that they cannot disagree: cmdEnter stores its
    // raw value and true, none stores its raw value and false. Both keys are watched, so one
    // choice may announce `changed` twice.
    m_settings->set(DeliverySettings::postPasteAction, postActionRawValue(*action));
    // Readers that still consult the old flag see whether some key follows a paste.
    m_settings->set(DeliverySettings::autoEnterAfterPaste, *action != PostAction::none);
}

void AfterPastePaneModel::setDelay(double value)
{
    // NaN and infinity are dropped first, since std::llround has no defined result for them. 249.5
    // becomes 250, and 0.4 becomes 0, the same value resetDelay writes.
    if (m_settings && std::isfinite(value))
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(std::llround(value)));
}

void AfterPastePaneModel::resetDelay()
{
    // Zero lies below the threshold of 1 in the getters, so this returns the delay to automatic
    // instead of storing 900.
    if (m_settings)
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(0));
}
