// The Voice Lab's test dictation in the mode it shows: one button starts a sandboxed session of the
// real pipeline (nothing is pasted into another application), stops it, or waits while it is
// polished. The labels follow the app-wide dictation phase whoever started the session, except
// that a capture of the row's own reads as listening for as long as it records; only a session
// this row started leaves its result or error under the button; its polished text is put on the
// clipboard, as the result says.
#pragma once

#include "AppState/DictationPhase.h"
#include "Health/AlwaysListenMode.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AppState;
class PasteService;
class PermissionWatcherService;
class VoicePipeline;

class VoiceLabTryItModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The listening mode's raw value ("keyboard", "wake_word", "always_on"); anything else reads
    // as keyboard.
    Q_PROPERTY(QString mode READ modeRaw WRITE setModeRaw NOTIFY modeChanged)
    Q_PROPERTY(QString stateLabel READ stateLabel NOTIFY phaseChanged)
    // "fg3", "pink", "cyan" or "purple".
    Q_PROPERTY(QString stateColor READ stateColor NOTIFY phaseChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY phaseChanged)
    Q_PROPERTY(QString buttonGlyph READ buttonGlyph NOTIFY phaseChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY phaseChanged)
    Q_PROPERTY(QString helperCopy READ helperCopy NOTIFY phaseChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY phaseChanged)
    Q_PROPERTY(double level READ level NOTIFY phaseChanged)
    // The first permission the test still needs, as a permission row; empty while none is missing.
    Q_PROPERTY(QVariantMap missingPermission READ missingPermission NOTIFY phaseChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY outcomeChanged)
    Q_PROPERTY(QString heardText READ heardText NOTIFY outcomeChanged)
    Q_PROPERTY(QString polishedText READ polishedText NOTIFY outcomeChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY outcomeChanged)
    Q_PROPERTY(bool ownsSession READ ownsSession NOTIFY ownsSessionChanged)

public:
    explicit VoiceLabTryItModel(QObject *parent = nullptr);
    // Any service may be null in a test that does not need it; without a pipeline nothing starts,
    // without a paste service nothing is copied.
    VoiceLabTryItModel(AppState *appState, VoicePipeline *pipeline, PermissionWatcherService *permissions,
                       PasteService *paste, QObject *parent = nullptr);
    ~VoiceLabTryItModel() override;

    [[nodiscard]] static QString activationSource(AlwaysListenMode mode);

    [[nodiscard]] AlwaysListenMode mode() const { return m_mode; }
    [[nodiscard]] QString modeRaw() const { return rawValue(m_mode); }
    void setModeRaw(const QString &raw);
    [[nodiscard]] QString stateLabel() const;
    [[nodiscard]] QString stateColor() const;
    [[nodiscard]] QString buttonLabel() const;
    [[nodiscard]] QString buttonGlyph() const;
    [[nodiscard]] bool buttonEnabled() const;
    [[nodiscard]] QString helperCopy() const;
    [[nodiscard]] bool listening() const { return shownKind() == DictationPhase::Kind::listening; }
    [[nodiscard]] double level() const { return phase().level(); }
    [[nodiscard]] QVariantMap missingPermission() const;
    [[nodiscard]] bool hasResult() const { return m_lastResult.has_value(); }
    // What was heard and what the polish made of it, each with its placeholder when empty.
    [[nodiscard]] QString heardText() const;
    [[nodiscard]] QString polishedText() const;
    [[nodiscard]] QString errorText() const { return m_lastError.value_or(QString()); }
    [[nodiscard]] bool ownsSession() const { return m_ownsSession; }

    // The button: stops a session of the row's own, starts one when nothing runs. While a
    // session of the row's own listens it is always usable.
    Q_INVOKABLE void handleTap();
    // The row left the screen: a capture or polish of its own is cancelled.
    Q_INVOKABLE void disappeared();
    // Asks for the missing permission the row shows.
    Q_INVOKABLE void requestPermission(int permission);

Q_SIGNALS:
    void modeChanged();
    void phaseChanged();
    void outcomeChanged();
    void ownsSessionChanged();

private:
    [[nodiscard]] DictationPhase phase() const;
    // The phase the row shows: listening while its own capture records, whatever another part
    // published over it (a refusal, a reset for the next dictation), so that Stop stays Stop.
    [[nodiscard]] DictationPhase::Kind shownKind() const;
    // The capture the row started still records.
    [[nodiscard]] bool ownsRunningCapture() const;
    [[nodiscard]] bool permissionsGranted() const;
    // A capture or polish of the row's own is under way.
    [[nodiscard]] bool ownsCaptureUnderWay() const;
    void phaseDidChange(const DictationPhase &next);
    void setOwnsSession(bool owns);

    QPointer<AppState> m_appState;
    QPointer<VoicePipeline> m_pipeline;
    QPointer<PermissionWatcherService> m_permissions;
    PasteService *m_paste = nullptr;
    AlwaysListenMode m_mode = AlwaysListenMode::Keyboard;
    bool m_ownsSession = false;
    QUuid m_sessionToken;
    struct Result {
        QString transcript;
        QString polished;
    };
    std::optional<Result> m_lastResult;
    std::optional<QString> m_lastError;
};
