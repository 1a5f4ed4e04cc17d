// The After paste pane: the clipboard switches and the history count, the global post-paste key
// with its delay, each read from and written to the user's settings at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class NolvarClipboardService;
class SettingsStore;

class AfterPastePaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // key ("preserve", "pasteLast", "captureSelection" or "clear"), title, subtitle and trailing
    // of each clipboard row, in order.
    Q_PROPERTY(QVariantList clipboardRows READ clipboardRows NOTIFY changed)
    // raw, title, subtitle and selected of each post-paste action, in order.
    Q_PROPERTY(QVariantList actionRows READ actionRows NOTIFY changed)
    Q_PROPERTY(QString delayLabel READ delayLabel NOTIFY changed)
    // Where the slider's thumb stands: 900 while automatic, else the stored value, unclamped.
    Q_PROPERTY(double delaySliderValue READ delaySliderValue NOTIFY changed)

public:
    static constexpr qint64 automaticDelayMs = 900;

    explicit AfterPastePaneModel(QObject *parent = nullptr);
    AfterPastePaneModel(SettingsStore *settings, NolvarClipboardService *clipboard, QObject *parent = nullptr);

    [[nodiscard]] QVariantList clipboardRows() const;
    [[nodiscard]] QVariantList actionRows() const;
    [[nodiscard]] QString delayLabel() const;
    [[nodiscard]] double delaySliderValue() const;

    // A click on a clipboard row: flips its switch, or clears the history (the view asks first).
    Q_INVOKABLE void activate(const QString &key);
    // Stores the action and mirrors it into the legacy flag; an unknown raw value does nothing.
    Q_INVOKABLE void chooseAction(const QString &raw);
    // The slider moved: the value rounded to whole milliseconds, halves away from zero.
    Q_INVOKABLE void setDelay(double value);
    Q_INVOKABLE void resetDelay();

Q_SIGNALS:
    void changed();

private:
    QPointer<SettingsStore> m_settings;
    QPointer<NolvarClipboardService> m_clipboard;
};
