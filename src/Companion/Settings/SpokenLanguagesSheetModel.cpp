/*
 * Both lists are rebuilt from the language service and its static catalogue on each read; the
 * model itself keeps only the search text. Clicks are passed to the service, and the lists refresh
 * when its change signal comes back, not from the click itself. Without a service the active list
 * is empty and clicks do nothing, while the catalogue can still be searched.
 */
#include "Companion/Settings/SpokenLanguagesSheetModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Voice/Shared/SpokenLanguagesService.h"

using namespace Qt::StringLiterals;

namespace
{
// The name the language has in itself, for a code of the catalogue.
QString nativeName(const QString &code)
{
    // A code the catalogue does not hold ends the scan without a match and gives an empty name, so
    // its active row still appears.
    for (const auto &entry : SpokenLanguagesService::catalogue()) {
        if (entry.code == code)
            return entry.native.toString();
    }
    return {};
}

// Spaces and tabs around the text go; line breaks stay and so match nothing.
QString query(const QString &search)
{
    // start and end bound a half-open range: " de " gives 1 and 3, hence "de". Text of blanks only
    // lets start reach end and gives an empty string, which filters nothing.
    qsizetype start = 0;
    qsizetype end = search.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(search.at(start)))
        ++start;
    while (end > start && blank(search.at(end - 1)))
        --end;
    return search.mid(start, end - start).toLower();
}
}

SpokenLanguagesSheetModel::SpokenLanguagesSheetModel(QObject *parent)
    : SpokenLanguagesSheetModel(SettingsServices::languages(), parent)
{
}

SpokenLanguagesSheetModel::SpokenLanguagesSheetModel(SpokenLanguagesService *languages, QObject *parent)
    : QObject(parent)
    , m_languages(languages)
{
    if (m_languages) {
        // One change in the service touches both lists: the active rows themselves and the active
        // flag of each catalogue row.
        connect(m_languages, &SpokenLanguagesService::languagesChanged, this, [this] {
            Q_EMIT languagesChanged();
            Q_EMIT availableChanged();
        });
    }
}

void SpokenLanguagesSheetModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    // Stored before the signals, since bindings read the search and the rows again while they are
    // being emitted.
    m_search = search;
    Q_EMIT searchChanged();
    Q_EMIT availableChanged();
}

QVariantList SpokenLanguagesSheetModel::activeRows() const
{
    QVariantList rows;
    const QStringList codes = m_languages ? m_languages->languages() : QStringList();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString &code = codes.at(i);
        rows.append(QVariantMap{{u"code"_s, code},
                                {u"title"_s, SpokenLanguagesService::displayName(code)},
                                {u"native"_s, nativeName(code)},
                                {u"primary"_s, i == 0}});
    }
    return rows;
}

QVariantList SpokenLanguagesSheetModel::availableRows() const
{
    const QString wanted = query(m_search);
    QVariantList rows;
    for (const auto &entry : SpokenLanguagesService::catalogue()) {
        const QString code = entry.code.toString();
        const QString title = SpokenLanguagesService::displayName(code);
        const bool found = wanted.isEmpty() || code.contains(wanted) || entry.name.toString().toLower().contains(wanted)
            || entry.native.toString().toLower().contains(wanted) || title.toLower().contains(wanted);
        if (!found)
            continue;
        rows.append(QVariantMap{{u"code"_s, code},
                                {u"title"_s, title},
                                {u"native"_s, entry.native.toString()},
                                {u"active"_s, m_languages && m_languages->contains(code)}});
    }
    return rows;
}

QString SpokenLanguagesSheetModel::activeCaption() const
{
    // The singular caption is for exactly one language; an empty list, or no service, takes the
    // other.
    const qsizetype count = m_languages ? m_languages->languages().size() : 0;
    return count == 1 ? tr("ACTIVE (PRIMARY)") : tr("ACTIVE (PRIMARY FIRST)");
}

void SpokenLanguagesSheetModel::toggle(const QString &code)
{
    if (!m_languages)
        return;
    // The service's own list decides the direction, so a row drawn before the last change cannot
    // add a language twice.
    if (m_languages->contains(code))
        m_languages->remove(code);
    else
        m_languages->add(code);
}

void SpokenLanguagesSheetModel::makePrimary(const QString &code)
{
    if (m_languages)
        m_languages->setPrimary(code);
}
