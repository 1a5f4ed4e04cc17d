// The companion window ("companion"): one QML window that later features fill, kept across
// language changes and re-rendered in the new interface language.
#pragma once

#include <QObject>

#include <memory>

class LocalizationController;
class QQmlApplicationEngine;
class QQuickWindow;

class CompanionWindow final : public QObject
{
    Q_OBJECT

public:
    static constexpr char identifier[] = "companion";

    explicit CompanionWindow(LocalizationController &localization, QObject *parent = nullptr);
    ~CompanionWindow() override;

    // Built on first use: a launch that never opens the window pays nothing for it.
    [[nodiscard]] QQuickWindow *window();
    // Shows the window and brings it to the front.
    void open();

private:
    void ensureLoaded();

    LocalizationController &m_localization;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
