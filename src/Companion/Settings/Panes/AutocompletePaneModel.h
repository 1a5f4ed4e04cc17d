// The Smart Typing pane: the autocomplete master switch, the behaviour per application with the
// security applications locked off, the suggestion count, trigger delay and verbose logging, and
// the reset. It keeps no copy: every value is read from the settings service as published and every
// change goes through the service's setters.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AutocompleteSettingsService;

class AutocompletePaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool globalEnabled READ globalEnabled NOTIFY changed)
    // The master switch's second line.
    Q_PROPERTY(QString masterSubtitle READ masterSubtitle NOTIFY changed)
    // applicationID, displayName, override (raw value), label, glyph, locked and subtitle of each
    // application row, in the service's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int alternativesCount READ alternativesCount NOTIFY changed)
    Q_PROPERTY(int debounceMs READ debounceMs NOTIFY changed)
    Q_PROPERTY(bool verboseLogging READ verboseLogging NOTIFY changed)
    // value and label of each entry of a row's menu, of "Alternatives shown" and of "Trigger delay".
    Q_PROPERTY(QVariantList overrideOptions READ overrideOptions CONSTANT)
    Q_PROPERTY(QVariantList alternativesOptions READ alternativesOptions CONSTANT)
    Q_PROPERTY(QVariantList delayOptions READ delayOptions CONSTANT)

public:
    explicit AutocompletePaneModel(QObject *parent = nullptr);
    explicit AutocompletePaneModel(AutocompleteSettingsService *service, QObject *parent = nullptr);

    [[nodiscard]] bool globalEnabled() const;
    [[nodiscard]] QString masterSubtitle() const;
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] int alternativesCount() const;
    [[nodiscard]] int debounceMs() const;
    [[nodiscard]] bool verboseLogging() const;
    [[nodiscard]] static QVariantList overrideOptions();
    [[nodiscard]] static QVariantList alternativesOptions();
    [[nodiscard]] static QVariantList delayOptions();

    Q_INVOKABLE void setGlobalEnabled(bool enabled);
    // A row's menu; an unknown raw value does nothing, and the service refuses locked applications.
    Q_INVOKABLE void setOverride(const QString &applicationID, const QString &displayName, const QString &raw);
    Q_INVOKABLE void removeApp(const QString &applicationID);
    Q_INVOKABLE void setAlternativesCount(int count);
    Q_INVOKABLE void setDebounceMs(int milliseconds);
    Q_INVOKABLE void setVerboseLogging(bool verbose);
    // Only after the user confirmed it.
    Q_INVOKABLE void resetAll();

Q_SIGNALS:
    void changed();

private:
    QPointer<AutocompleteSettingsService> m_service;
};
