#include "Localization/LanguageChangeRetranslator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>

LanguageChangeRetranslator::LanguageChangeRetranslator(QQmlEngine &engine)
    : QObject(&engine)
    , m_engine(engine)
{
    // Installing or removing a translator sends the change to the application object alone; the
    // engines never see it there on their own.
    QCoreApplication::instance()->installEventFilter(this);
}

void LanguageChangeRetranslator::attach(QQmlEngine &engine)
{
    if (!engine.findChild<LanguageChangeRetranslator *>(QString(), Qt::FindDirectChildrenOnly))
        new LanguageChangeRetranslator(engine);
}

bool LanguageChangeRetranslator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        m_engine.retranslate();
    return QObject::eventFilter(watched, event);
}
