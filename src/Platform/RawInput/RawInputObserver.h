// Every key and pointer button the desktop sees, observed without taking it from the application
// in front: the events still reach whoever they were meant for.
#pragma once

#include <QObject>
#include <QPoint>

class RawInputObserver : public QObject
{
    Q_OBJECT

public:
    ~RawInputObserver() override = default;

    // Counted: each successful start is matched by one stop, and observation ends with the last.
    // False when the display cannot report raw input; nothing is then observed.
    virtual bool start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isObserving() const = 0;

Q_SIGNALS:
    // Keys by their keysym at the base level (no shift applied); auto-repeat sends presses again.
    void keyPressed(quint32 keysym);
    void keyReleased(quint32 keysym);
    // Pointer buttons by X button number (1 left, 2 middle, 3 right), at the pointer's desktop
    // position.
    void buttonPressed(int button, QPoint position);
    void buttonReleased(int button, QPoint position);
    void pointerMoved(QPoint position);

protected:
    explicit RawInputObserver(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
