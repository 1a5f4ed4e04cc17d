// The timeline of a QML decoration: `time` moves on every `interval` seconds while the decoration
// is on screen, the application active and motion allowed (`open`), and stands still otherwise.
// With no interval it only reports the gate, for decorations that tick on timers of their own.
#pragma once

#include "DesignSystem/FrameTicker.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class DecorationTimeline : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(double time READ time NOTIFY timeChanged)
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY gateChanged)
    Q_PROPERTY(bool appActive READ appActive NOTIFY gateChanged)
    Q_PROPERTY(bool open READ open NOTIFY gateChanged)

public:
    explicit DecorationTimeline(QQuickItem *parent = nullptr);

    [[nodiscard]] double interval() const { return m_ticker.interval(); }
    void setInterval(double seconds);
    [[nodiscard]] double time() const { return m_ticker.time(); }
    [[nodiscard]] bool onScreen() const { return m_ticker.onScreen(); }
    [[nodiscard]] bool appActive() const { return m_ticker.appActive(); }
    [[nodiscard]] bool open() const { return m_ticker.running(); }

Q_SIGNALS:
    void intervalChanged();
    void timeChanged();
    void gateChanged();

private:
    FrameTicker m_ticker;
};
