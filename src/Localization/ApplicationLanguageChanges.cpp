#include "Localization/ApplicationLanguageChanges.h"

#include <QCoreApplication>
#include <QEvent>

ApplicationLanguageChanges::ApplicationLanguageChanges(QObject &owner, std::function<void()> changed)
    : QObject(&owner)
    , m_changed(std::move(changed))
{
    // Installing or removing a translator sends the change to the application object alone; no
    // other object sees it there on its own.
    QCoreApplication::instance()->installEventFilter(this);
}

void ApplicationLanguageChanges::follow(QObject &owner, std::function<void()> changed)
{
    new ApplicationLanguageChanges(owner, std::move(changed));
}

bool ApplicationLanguageChanges::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        m_changed();
    return QObject::eventFilter(watched, event);
}
