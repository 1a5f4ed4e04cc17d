// The home page's greeting: the name it greets and the hotkey it reminds of, both read when the
// page is built (a later change of preset shows the next time the page opens).
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HotkeyPreferenceService;
class SignedInUser;

class HomeGreetingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greetingName READ greetingName CONSTANT)
    Q_PROPERTY(QString hotkeyName READ hotkeyName CONSTANT)

public:
    explicit HomeGreetingModel(QObject *parent = nullptr);
    HomeGreetingModel(SignedInUser *user, HotkeyPreferenceService *hotkeys, QObject *parent = nullptr);

    // The user's first name, or "there" while nobody is signed in.
    [[nodiscard]] QString greetingName() const { return m_greetingName; }
    // The display name of the hotkey preset in force (the default preset without the service).
    [[nodiscard]] QString hotkeyName() const { return m_hotkeyName; }

private:
    QString m_greetingName;
    QString m_hotkeyName;
};
