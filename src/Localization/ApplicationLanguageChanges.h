// Tells an object each time the application's language changes (a catalogue installed or
// removed), for texts worked out in C++ and kept rather than looked up where they are shown.
#pragma once

#include <QObject>

#include <functional>

class ApplicationLanguageChanges final : public QObject
{
public:
    // Calls `changed` after every language change for as long as `owner` lives; the follower is
    // the owner's child.
    static void follow(QObject &owner, std::function<void()> changed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ApplicationLanguageChanges(QObject &owner, std::function<void()> changed);

    std::function<void()> m_changed;
};
