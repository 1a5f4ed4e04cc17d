// The per-application editor's wake-word section: the application's extra phrases, the add field
// with its refusals, and a live test that watches what the running detector hears. The test never
// starts or stops the detector and writes or logs nothing; it only decides whether the phrase under
// test turned up as whole words in a transcript published after it began.
#pragma once

#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Core/Clock.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class WakeWordDetectorService;

class AppWakeWordsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppSettingsEditorModel *editor READ editor WRITE setEditor NOTIFY editorChanged)
    // The application listens for wake words: only then is the section shown.
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QStringList words READ words NOTIFY changed)
    // The add field's text; an edit by the user clears a shown refusal.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(QString addError READ addError NOTIFY changed)
    // The phrase under test; empty without a test.
    Q_PROPERTY(QString testTarget READ testTarget NOTIFY testChanged)
    // "", "listening", "matched" or "timedOut".
    Q_PROPERTY(QString testState READ testState NOTIFY testChanged)
    Q_PROPERTY(QString testLabel READ testLabel NOTIFY testChanged)
    // What the Heard line shows.
    Q_PROPERTY(QString heardText READ heardText NOTIFY testChanged)
    Q_PROPERTY(bool detectorListening READ detectorListening NOTIFY testChanged)
    // The line under a running test: why nothing may be heard, or how the test watches.
    Q_PROPERTY(QString testHint READ testHint NOTIFY testChanged)
    // The recogniser of this desktop hears English only: said beside the test.
    Q_PROPERTY(QString languageNote READ languageNote NOTIFY changed)

public:
    static constexpr qint64 timeoutMs = 8000;
    static constexpr qint64 matchShownMs = 1800;

    explicit AppWakeWordsModel(QObject *parent = nullptr);
    AppWakeWordsModel(WakeWordDetectorService *detector, Clock &clock, QObject *parent = nullptr);
    ~AppWakeWordsModel() override;

    [[nodiscard]] AppSettingsEditorModel *editor() const { return m_editor; }
    void setEditor(AppSettingsEditorModel *editor);

    [[nodiscard]] bool isShown() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QStringList words() const;
    [[nodiscard]] QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    [[nodiscard]] bool canAdd() const;
    [[nodiscard]] QString addError() const { return m_addError; }

    [[nodiscard]] QString testTarget() const { return m_target; }
    [[nodiscard]] QString testState() const;
    [[nodiscard]] QString testLabel() const;
    [[nodiscard]] QString heardText() const;
    [[nodiscard]] bool detectorListening() const;
    [[nodiscard]] QString testHint() const;
    [[nodiscard]] QString languageNote() const;

    // Checks the draft and, when it passes, stores its normal form and tests it at once.
    Q_INVOKABLE void addDraft();
    Q_INVOKABLE void remove(const QString &word);
    // Starts (or restarts) a test of `word`; none unless the application listens for wake words.
    Q_INVOKABLE void beginTest(const QString &word);
    Q_INVOKABLE void cancelTest();

Q_SIGNALS:
    void editorChanged();
    void changed();
    void testChanged();

private:
    enum class Outcome { listening, matched, timedOut };

    void evaluate(const QString &partial);
    void timeOut();
    void followEditor();

    QPointer<WakeWordDetectorService> m_detector;
    Clock &m_clock;
    QPointer<AppSettingsEditorModel> m_editor;
    QString m_draft;
    QString m_addError;
    QString m_target;
    std::optional<Outcome> m_outcome;
    // The transcript a final outcome carries.
    QString m_resultHeard;
    std::optional<Clock::TimerId> m_timeout;
};
