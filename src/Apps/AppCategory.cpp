/*
 * Keeps the categories and their raw texts in one table that the full list and both conversions
 * read, so a new category needs a row there.
 */
#include "Apps/AppCategory.h"

#include "Core/JsonFields.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace
{
const QList<std::pair<AppCategory, QString>> &table()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<std::pair<AppCategory, QString>> entries{
        {AppCategory::Code, u"code"_s},   {AppCategory::ChatPersonal, u"chat_personal"_s},
        {AppCategory::ChatWork, u"chat_work"_s}, {AppCategory::Email, u"email"_s},
        {AppCategory::Notes, u"notes"_s}, {AppCategory::Docs, u"docs"_s},
        {AppCategory::Browser, u"browser"_s}, {AppCategory::Generic, u"generic"_s},
    };
    return entries;
}
}

const QList<AppCategory> &AppCategories::all()
{
    // Derived once from the table, in row order.
    static const QList<AppCategory> cases = [] {
        QList<AppCategory> list;
        for (const auto &entry : table())
            list.append(entry.first);
        return list;
    }();
    return cases;
}

QString AppCategories::rawValue(AppCategory category)
{
    for (const auto &[value, raw] : table()) {
        if (value == category)
            return raw;
    }
    return u"generic"_s;
}

AppCategory AppCategories::fromJson(const QJsonValue &value, const QString &key)
{
    // A missing key arrives as an undefined value and throws here too.
    if (!value.isString())
        throw JsonDecodeError(u"Expected a string for key \"%1\"."_s.arg(key));
    const QString text = value.toString();
    for (const auto &[category, raw] : table()) {
        if (raw == text)
            return category;
    }
    // A string without a row, such as "Email" with a capital, becomes Generic and does not fail
    // the decoding.
    return AppCategory::Generic;
}
