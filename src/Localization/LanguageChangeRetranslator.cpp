/*
 * Gives an engine one child object that calls retranslate() on each language change it follows.
 */
#include "Localization/LanguageChangeRetranslator.h"

#include "Localization/ApplicationLanguageChanges.h"

#include <QQmlEngine>

LanguageChangeRetranslator::LanguageChangeRetranslator(QQmlEngine &engine)
    : QObject(&engine)
{
    ApplicationLanguageChanges::follow(*this, [&engine] { engine.retranslate(); });
}

void LanguageChangeRetranslator::attach(QQmlEngine &engine)
{
    // A second call finds the first child and adds nothing.
    if (!engine.findChild<LanguageChangeRetranslator *>(QString(), Qt::FindDirectChildrenOnly))
        new LanguageChangeRetranslator(engine);
}
