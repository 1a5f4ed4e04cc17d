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
const QList<PostAction> &actions()
{
    static const QList<PostAction> all{PostAction::none, PostAction::enter, PostAction::cmdEnter,
                                       PostAction::shiftEnter, PostAction::tabEnter};
    return all;
}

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

QVariantMap row(const QString &key, const QString &title, const QString &subtitle, const QString &trailing)
{
    return {{u"key"_s, key}, {u"title"_s, title}, {u"subtitle"_s, subtitle}, {u"trailing"_s, trailing}};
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
    const auto on = [this](const Setting<bool> &setting) { return m_settings ? m_settings->get(setting) : setting.builtIn; };
    const QString off = tr("OFF");
    return {
        row(u"preserve"_s, tr("Preserve system clipboard"),
            tr("After Nolvar uses the pasteboard to insert text, restore what you had copied before dictation."),
            on(DeliverySettings::preserveSystemClipboard) ? tr("ON") : off),
        row(u"pasteLast"_s, tr("Paste latest Nolvar item"),
            tr("Insert the latest dictated or captured Nolvar text without permanently replacing Ctrl+C."),
            on(ClipboardHotkeySettings::pasteLastEnabled) ? u"Ctrl+Alt+V"_s : off),
        row(u"captureSelection"_s, tr("Capture selection to Nolvar"),
            tr("Copy selected text into Nolvar Clipboard, then put the system clipboard back the way it was."),
            on(ClipboardHotkeySettings::captureSelectionEnabled) ? u"Ctrl+Alt+C"_s : off),
        row(u"clear"_s, tr("Clear Nolvar Clipboard"),
            tr("Local Nolvar-owned text history only; your normal system clipboard is never stored here."),
            QString::number(m_clipboard ? m_clipboard->items().size() : 0)),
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
    if (stored < 1)
        return tr("AUTO %1 ms").arg(automaticDelayMs);
    return tr("%1 ms").arg(std::clamp(stored, setting.min, setting.max));
}

double AfterPastePaneModel::delaySliderValue() const
{
    const qint64 stored = m_settings ? m_settings->integer(DeliverySettings::postPasteActionDelayMs.name()) : 0;
    return stored < 1 ? double(automaticDelayMs) : double(stored);
}

void AfterPastePaneModel::activate(const QString &key)
{
    if (key == u"clear"_s) {
        if (m_clipboard)
            m_clipboard->clear();
        return;
    }
    if (!m_settings)
        return;
    const Setting<bool> *setting = key == u"preserve"_s           ? &DeliverySettings::preserveSystemClipboard
                                   : key == u"pasteLast"_s        ? &ClipboardHotkeySettings::pasteLastEnabled
                                   : key == u"captureSelection"_s ? &ClipboardHotkeySettings::captureSelectionEnabled
                                                                  : nullptr;
    if (setting)
        m_settings->set(*setting, !m_settings->get(*setting));
}

void AfterPastePaneModel::chooseAction(const QString &raw)
{
    const auto action = postActionFromRaw(raw);
    if (!m_settings || !action)
        return;
    m_settings->set(DeliverySettings::postPasteAction, postActionRawValue(*action));
    // Readers that still consult the old flag see whether some key follows a paste.
    m_settings->set(DeliverySettings::autoEnterAfterPaste, *action != PostAction::none);
}

void AfterPastePaneModel::setDelay(double value)
{
    if (m_settings && std::isfinite(value))
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(std::llround(value)));
}

void AfterPastePaneModel::resetDelay()
{
    if (m_settings)
        m_settings->set(DeliverySettings::postPasteActionDelayMs, qint64(0));
}
