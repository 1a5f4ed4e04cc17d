#include "TextDelivery/NolvarClipboardService.h"

#include "Core/Clock.h"
#include "Core/ReferenceDate.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/TextDeliveryLogging.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<std::pair<NolvarClipboardService::Source, const char16_t *>, 5> sources{{
    {NolvarClipboardService::Source::dictation, u"dictation"},
    {NolvarClipboardService::Source::manualCopy, u"manualCopy"},
    {NolvarClipboardService::Source::command, u"command"},
    {NolvarClipboardService::Source::retry, u"retry"},
    {NolvarClipboardService::Source::unknown, u"unknown"},
}};

QByteArray encode(const NolvarClipboardService::Item &item)
{
    return QJsonDocument(QJsonObject{
                             {u"id"_s, item.id.toString(QUuid::WithoutBraces).toUpper()},
                             {u"text"_s, item.text},
                             {u"source"_s, NolvarClipboardService::sourceRawValue(item.source)},
                             {u"hostBundleID"_s, item.hostApplicationID},
                             {u"createdAt"_s, ReferenceDate::secondsOf(item.createdAt)},
                         })
        .toJson(QJsonDocument::Compact);
}

// Every character takes at least a byte of the stored form, so a longer text need not be encoded
// to be found too large.
bool fitsOneItem(const NolvarClipboardService::Item &item)
{
    return item.text.size() <= NolvarClipboardService::maximumItemBytes
        && encode(item).size() <= NolvarClipboardService::maximumItemBytes;
}

// Strict per item: every key present with its type, a known source, a canonical id.
std::optional<NolvarClipboardService::Item> decode(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(u"id"_s);
    const QJsonValue text = object.value(u"text"_s);
    const QJsonValue source = object.value(u"source"_s);
    const QJsonValue host = object.value(u"hostBundleID"_s);
    const QJsonValue created = object.value(u"createdAt"_s);
    if (!id.isString() || !text.isString() || !source.isString() || !host.isString() || !created.isDouble())
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(id.toString());
    const auto parsedSource = NolvarClipboardService::sourceFromRaw(source.toString());
    if (uuid.isNull() || !parsedSource)
        return std::nullopt;
    return NolvarClipboardService::Item{uuid, text.toString(), *parsedSource, host.toString(),
                                        ReferenceDate::fromSeconds(created.toDouble())};
}
}

NolvarClipboardService::NolvarClipboardService(SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                               FaultReporter &faultReporter, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
{
    load();
}

QString NolvarClipboardService::sourceRawValue(Source source)
{
    for (const auto &[value, raw] : sources) {
        if (value == source)
            return QString::fromUtf16(raw);
    }
    return u"unknown"_s;
}

std::optional<NolvarClipboardService::Source> NolvarClipboardService::sourceFromRaw(const QString &raw)
{
    for (const auto &[value, name] : sources) {
        if (raw == QStringView(name))
            return value;
    }
    return std::nullopt;
}

std::optional<NolvarClipboardService::Item> NolvarClipboardService::record(const QString &text, Source source,
                                                                          const QString &hostApplicationID)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    Item item{QUuid::createUuid(), text, source, hostApplicationID, m_clock.now()};
    if (!fitsOneItem(item)) {
        m_eventLog.log(EventKind::update, u"Clipboard history: a text too large to keep was left out"_s, {},
                       {{u"step"_s, u"clipboard_history_item_too_large"_s}, {u"characters"_s, qint64(text.size())}});
        return std::nullopt;
    }
    m_items.removeIf([&text](const Item &item) { return item.text == text; });
    m_items.prepend(item);
    if (m_items.size() > maximumItems)
        m_items.resize(maximumItems);
    save();
    Q_EMIT itemsChanged();
    return item;
}

std::optional<NolvarClipboardService::Item> NolvarClipboardService::latest() const
{
    if (m_items.isEmpty())
        return std::nullopt;
    return m_items.first();
}

void NolvarClipboardService::clear()
{
    m_items.clear();
    m_settings.reset(DeliverySettings::clipboardItems);
    Q_EMIT itemsChanged();
}

void NolvarClipboardService::load()
{
    const QByteArray stored = m_settings.get(DeliverySettings::clipboardItems);
    if (stored.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    if (!document.isArray()) {
        qCWarning(lcTextDelivery) << "stored clipboard history is not a list; starting empty";
        return;
    }
    // One unreadable item costs that item only, not the whole history.
    qsizetype dropped = 0;
    qsizetype tooLarge = 0;
    for (const QJsonValue &value : document.array()) {
        if (const auto item = decode(value); !item)
            ++dropped;
        else if (!fitsOneItem(*item))
            ++tooLarge;
        else
            m_items.append(*item);
        if (m_items.size() == maximumItems)
            break;
    }
    if (dropped > 0) {
        m_eventLog.log(EventKind::error, u"Clipboard history: dropped unreadable items"_s, {},
                       {{u"step"_s, u"clipboard_history_decode"_s}, {u"dropped"_s, dropped}});
    }
    const qsizetype loaded = m_items.size();
    const QByteArray bounded = boundedEncoding();
    if (tooLarge == 0 && m_items.size() == loaded)
        return;
    m_eventLog.log(EventKind::update, u"Clipboard history: cut to its bounds"_s, {},
                   {{u"step"_s, u"clipboard_history_bounded"_s},
                    {u"dropped"_s, tooLarge + loaded - m_items.size()},
                    {u"stored_bytes"_s, qint64(stored.size())}});
    // Stored again at once, so that the settings file shrinks with it.
    if (!bounded.isEmpty())
        m_settings.set(DeliverySettings::clipboardItems, bounded);
}

QByteArray NolvarClipboardService::boundedEncoding()
{
    QByteArray encoded = "[";
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QByteArray item = encode(m_items.at(i));
        if (item.isEmpty())
            return {};
        // The item, its comma and the closing bracket.
        if (encoded.size() + item.size() + (i > 0 ? 1 : 0) + 1 > maximumStoredBytes) {
            m_items.resize(i);
            break;
        }
        if (i > 0)
            encoded += ',';
        encoded += item;
    }
    return encoded + ']';
}

void NolvarClipboardService::save()
{
    const QByteArray encoded = boundedEncoding();
    if (encoded.isEmpty()) {
        m_faultReporter.capture(u"clipboard_history.encode"_s, Fault{u"ClipboardHistory"_s, u"encode"_s, 1, {}});
        return;
    }
    m_settings.set(DeliverySettings::clipboardItems, encoded);
}
