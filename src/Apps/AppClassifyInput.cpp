/*
 * Builds the request body, in which "bundle_id" is present even when the identifier is empty,
 * while the two optional members appear only when they hold something.
 */
#include "Apps/AppClassifyInput.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QJsonObject AppClassifyInput::toJson() const
{
    QJsonObject object{{u"bundle_id"_s, applicationID}};
    if (displayName && !displayName->isEmpty())
        object.insert(u"display_name"_s, *displayName);
    if (accessibilityHints && !accessibilityHints->isEmpty())
        object.insert(u"ax_hints"_s, QJsonArray::fromStringList(*accessibilityHints));
    return object;
}
