// The autocomplete coordinator over scripted desktop facilities, the real settings store, paste
// service and dropdown panel, and the loopback backend streaming its suggestions: engagement per
// application, the typing road to a shown dropdown, acceptance and dismissal by key, and the
// cancellations, each read back from the event log.
#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "DesignSystem/NolvarFonts.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContext.h"
#include "Platform/Keys/KeyTable.h"
#include "TextDelivery/FocusedAppService.h"
#include "support/AutocompleteBackend.h"
#include "support/DeliveryFixture.h"
#include "support/DeliveryRoadStack.h"
#include "support/ScriptedHotkeyGrabber.h"
#include "support/ScriptedKeyboardLevels.h"
#include "support/ScriptedRawInput.h"
#include "support/ScriptedWindowControl.h"
#include "support/TemporaryStore.h"

#include <QTest>
#include <QUuid>
#include "support/qml/DesignSystem.h"
#include "support/qml/Autocomplete.h"

using namespace Qt::StringLiterals;

namespace
{
using Reply = LoopbackBackend::Reply;
using AutocompleteBackend::alt;
using AutocompleteBackend::done;
const QString kCompletionPath = AutocompleteBackend::path;
const QRectF caretRect(210, 140, 0, 18);
constexpr quint16 tabKey = 48;
constexpr quint16 escapeKey = 53;
}

class TestAutocompleteCoordinator : public QObject
{
    Q_OBJECT

    struct Rig {
        BackendHarness backend;
        DeliveryFixture desktop;
        DeliveryRoadStack delivery{desktop.workspace, desktop.paste, desktop.settings, desktop.clock};
        ScriptedRawInput rawInput;
        ScriptedKeyboardLevels levels;
        ScriptedHotkeyGrabber tapGrabber;
        ScriptedWindowControl windows;
        AutocompleteSettingsService settings{desktop.settings, desktop.eventLog};
        FocusedAppService focusedApp{desktop.workspace, u"app.nolvar.Nolvar"_s, desktop.eventLog, desktop.faultReporter};
        PermissionSnapshot permissions{PermissionStatus::Granted, PermissionStatus::Granted, PermissionStatus::Granted,
                                       PermissionStatus::Granted};
        int refreshes = 0;
        std::unique_ptr<AutocompleteService> service;
        SuggestionDropdownPanel panel;
        std::unique_ptr<TemporaryStore> store;
        std::unique_ptr<AutocompleteCoordinator> coordinator;

        bool start()
        {
            if (!backend.start())
                return false;
            service = AutocompleteBackend::service(backend, desktop.settings);
            settings.setGlobalEnabled(true);
            desktop.accessibility.setPlacement(DeliveryFixture::editorPid, editorField());
            build();
            return true;
        }

        void build(ModelContainer *models = nullptr)
        {
            coordinator.reset();
            AutocompleteCoordinator::Desktop facilities{rawInput, levels, tapGrabber, desktop.workspace,
                                                        desktop.accessibility, windows, [] { return false; }};
            AutocompleteCoordinator::Permissions gate{
                [this] { ++refreshes; },
                [this](Permission permission) { return permissions.status(permission); },
                [this] { return permissions; },
                [this] { return permissions.inputMonitoring == PermissionStatus::Granted; }};
            coordinator = std::make_unique<AutocompleteCoordinator>(settings, focusedApp, desktop.eventLog, models,
                                                                    facilities, gate, *service, panel, delivery.road,
                                                                    backend.clock);
        }

        static FocusedElementPlacement editorField(const QString &subrole = {})
        {
            FocusedElementPlacement field;
            field.status = FocusedElementPlacement::Status::found;
            field.kind.role = u"AXTextField"_s;
            if (!subrole.isEmpty())
                field.kind.subrole = subrole;
            field.caretRect = caretRect;
            return field;
        }

        // Enabled and settled on the application in front.
        void enable()
        {
            coordinator->enable();
            QCoreApplication::processEvents();
        }

        void type(const QString &text)
        {
            for (const QChar character : text)
                rawInput.press(character.unicode());
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }

        // Types, pauses past the debounce and waits for the stream to end.
        bool typeAndPause(const QString &text)
        {
            type(text);
            backend.clock.advance(200);
            return QTest::qWaitFor([&] { return !steps(u"autocomplete_stream_done"_s).isEmpty(); }, 5000);
        }

        void tap(quint16 key, quint64 flags = 0)
        {
            tapGrabber.press(key, flags);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }

        [[nodiscard]] QList<QVariantMap> steps(const QString &step) const
        {
            return AutocompleteBackend::steps(desktop.eventLog, step);
        }
        [[nodiscard]] QStringList stepNames() const
        {
            QStringList names;
            for (const auto &entry : desktop.eventLog.entries()) {
                const QString step = entry.payload.value(u"step"_s).toString();
                if (step.startsWith(u"autocomplete_"_s))
                    names.append(step);
            }
            return names;
        }
        void streamReplies(const QList<QByteArray> &events, bool keepOpen = false)
        {
            AutocompleteBackend::streamReplies(backend, events, keepOpen);
        }
        [[nodiscard]] qsizetype requestCount() const { return AutocompleteBackend::requestCount(backend); }
    };

    std::unique_ptr<Rig> r;

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void init()
    {
        r = std::make_unique<Rig>();
        QVERIFY(r->start());
    }
    void cleanup() { r.reset(); }

    // ---- engagement ----

    void enableEngagesOrSuspendsForTheApplicationInFront_data()
    {
        QTest::addColumn<bool>("masterSwitch");
        QTest::addColumn<int>("appChoice");
        QTest::addColumn<bool>("inputMonitoring");
        QTest::addColumn<bool>("accessibility");
        QTest::addColumn<QString>("state");
        const int useGlobal = int(AutocompletePerAppOverride::useGlobal);
        QTest::newRow("on") << true << useGlobal << true << true << u"engaged"_s;
        QTest::newRow("master switch off") << false << useGlobal << true << true
                                           << u"suspended(reason: \"global_disabled\")"_s;
        QTest::newRow("off for the application") << true << int(AutocompletePerAppOverride::alwaysOff) << true << true
                                                 << u"suspended(reason: \"per_app_disabled\")"_s;
        QTest::newRow("no input monitoring") << true << useGlobal << false << true
                                             << u"suspended(reason: \"input_monitoring_missing\")"_s;
        QTest::newRow("no accessibility") << true << useGlobal << true << false
                                          << u"suspended(reason: \"accessibility_missing\")"_s;
        QTest::newRow("neither") << true << useGlobal << false << false
                                 << u"suspended(reason: \"input_monitoring_missing\")"_s;
    }
    void enableEngagesOrSuspendsForTheApplicationInFront()
    {
        QFETCH(bool, masterSwitch);
        QFETCH(int, appChoice);
        QFETCH(bool, inputMonitoring);
        QFETCH(bool, accessibility);
        QFETCH(QString, state);
        r->settings.setGlobalEnabled(masterSwitch);
        r->settings.setOverride(DeliveryFixture::editor, u"Text Editor"_s, AutocompletePerAppOverride(appChoice));
        r->permissions.inputMonitoring = inputMonitoring ? PermissionStatus::Granted : PermissionStatus::Denied;
        r->permissions.accessibility = accessibility ? PermissionStatus::Granted : PermissionStatus::NotDetermined;
        r->enable();
        QCOMPARE(r->coordinator->state().printed(), state);
        QCOMPARE(r->rawInput.isObserving(), state == u"engaged"_s);
        const auto end = r->steps(u"autocomplete_coordinator_enable_end"_s);
        QCOMPARE(end.size(), 1);
        QCOMPARE(end.at(0).value(u"state"_s).toString(), state);
        QCOMPARE(end.at(0).value(u"global_enabled"_s).toBool(), masterSwitch);
        // The focus replayed one turn later re-evaluates without a second transition.
        QCOMPARE(r->steps(u"autocomplete_coordinator_engage"_s).size() + r->steps(u"autocomplete_coordinator_suspend"_s).size(), 1);
    }

    void enablingTwiceAndDisablingFromIdle()
    {
        r->coordinator->disable();
        QCOMPARE(r->stepNames(), QStringList({u"autocomplete_coordinator_disable_begin"_s,
                                              u"autocomplete_coordinator_disable_end"_s}));
        QCOMPARE(r->desktop.eventLog.entries().last().message, u"Autocomplete coordinator disabled"_s);
        QCOMPARE(r->steps(u"autocomplete_coordinator_disable_begin"_s).size(), 1);
        r->enable();
        r->coordinator->enable();
        QCOMPARE(r->steps(u"autocomplete_coordinator_enable_noop"_s).size(), 1);
        QCOMPARE(r->steps(u"autocomplete_coordinator_enable_begin"_s).size(), 1);
        r->coordinator->disable();
        QCOMPARE(r->coordinator->state().printed(), u"idle"_s);
        QVERIFY(!r->rawInput.isObserving());
    }

    void permissionChangesSuspendAndResume()
    {
        r->enable();
        r->permissions.accessibility = PermissionStatus::Denied;
        r->coordinator->permissionSnapshotChanged(r->permissions);
        QCoreApplication::processEvents();
        QCOMPARE(r->coordinator->state().printed(), u"suspended(reason: \"accessibility_missing\")"_s);
        // A change of another permission re-evaluates nothing; the same suspension twice logs once.
        r->permissions.microphone = PermissionStatus::Denied;
        r->coordinator->permissionSnapshotChanged(r->permissions);
        r->settings.setAlternativesCount(2);
        QCoreApplication::processEvents();
        QCOMPARE(r->steps(u"autocomplete_coordinator_suspend"_s).size(), 1);
        QCOMPARE(r->steps(u"autocomplete_active_surface_cancelled"_s).size(), 2);
        r->permissions.accessibility = PermissionStatus::Granted;
        r->coordinator->permissionSnapshotChanged(r->permissions);
        QCoreApplication::processEvents();
        QCOMPARE(r->coordinator->state().printed(), u"engaged"_s);
    }

    // ---- the typing road ----

    void aPauseInTypingShowsTheStreamedAlternativesBelowTheCaret()
    {
        r->streamReplies({alt(0, u"ld"_s), alt(0, u" peace"_s), alt(2, u"k"_s), done});
        r->enable();
        QVERIFY(r->typeAndPause(u"hello wor"_s));
        QCOMPARE(r->requestCount(), 1);
        const QJsonObject body = r->backend.backend.requests("POST", kCompletionPath).last().json();
        QCOMPARE(body.value(u"context"_s).toString(), u"hello wor"_s);
        QCOMPARE(body.value(u"hostBundleID"_s).toString(), DeliveryFixture::editor);

        QCOMPARE(r->stepNames().mid(r->stepNames().indexOf(u"autocomplete_trigger_fired"_s)),
                 QStringList({u"autocomplete_trigger_fired"_s, u"autocomplete_event_tap_activate"_s,
                              u"autocomplete_first_token"_s, u"autocomplete_stream_done"_s}));
        const QVariantMap fired = r->steps(u"autocomplete_trigger_fired"_s).first();
        QCOMPARE(fired.value(u"context_chars"_s).toLongLong(), 9);
        QCOMPARE(fired.value(u"anchor_source"_s).toString(), u"caret"_s);
        QCOMPARE(fired.value(u"ax_anchor_source"_s).toString(), u"caret"_s);
        QCOMPARE(fired.value(u"suggestions_shown"_s).toLongLong(), 0);
        const QVariantMap tap = r->steps(u"autocomplete_event_tap_activate"_s).first();
        QVERIFY(tap.value(u"tap_active"_s).toBool());
        QVERIFY(tap.value(u"installed"_s).toBool());
        const QVariantMap finished = r->steps(u"autocomplete_stream_done"_s).first();
        QCOMPARE(finished.value(u"token_count"_s).toLongLong(), 3);
        QCOMPARE(finished.value(u"alt_count"_s).toLongLong(), 3);
        QCOMPARE(finished.value(u"suggestions_shown"_s).toLongLong(), 1);

        QVERIFY(r->panel.isVisible());
        QCOMPARE(r->panel.viewModel().suggestions(), QStringList({u"ld peace"_s, QString(), u"k"_s}));
        QVERIFY(!r->panel.viewModel().isLoading());
        QVERIFY(!r->tapGrabber.grabbed().isEmpty());
    }

    void tabPastesTheSelectionAndItBecomesTypedText()
    {
        r->streamReplies({alt(0, u"ld peace"_s), alt(1, u"rk"_s), done});
        r->desktop.setEditorValue(u"hello wor"_s);
        r->enable();
        QVERIFY(r->typeAndPause(u"hello wor"_s));
        r->tap(tabKey);
        QVERIFY(!r->panel.isVisible());
        QVERIFY(r->tapGrabber.grabbed().isEmpty());
        const QVariantMap accepted = r->steps(u"autocomplete_accepted"_s).value(0);
        QCOMPARE(accepted.value(u"accept_via"_s).toString(), u"tab"_s);
        QCOMPARE(accepted.value(u"chars"_s).toLongLong(), 8);
        QCOMPARE(r->coordinator->suggestionsAcceptedCount(), 1);

        QVERIFY(QTest::qWaitFor([&] {
            r->desktop.clock.advance(10);
            return !r->steps(u"autocomplete_paste_complete"_s).isEmpty();
        }, 5000));
        QCOMPARE(r->desktop.editorValue(), u"hello world peace"_s);
        const QVariantMap pasted = r->steps(u"autocomplete_paste_complete"_s).first();
        QCOMPARE(pasted.value(u"suggestions_accepted"_s).toLongLong(), 1);
        QVERIFY(pasted.keys().filter(u"paste"_s).size() > 1);
        // Where the user types: nothing is brought forward, and the record says the text landed.
        QCOMPARE(pasted.value(u"delivered"_s), QVariant(true));
        QCOMPARE(r->desktop.workspace.activationCount(), 0);

        // The pasted text continues the context, and the next pause asks again.
        r->backend.clock.advance(200);
        QTRY_COMPARE(r->requestCount(), 2);
        QCOMPARE(AutocompleteBackend::lastContext(r->backend),
                 u"hello world peace"_s);
    }

    void controlDigitsPickASlot_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("Control+2") << 2 << u"rk"_s;
        QTest::newRow("Control+3 of two") << 3 << QString();
    }
    void controlDigitsPickASlot()
    {
        QFETCH(int, digit);
        QFETCH(QString, pasted);
        r->streamReplies({alt(0, u"ld"_s), alt(1, u"rk"_s), done});
        r->enable();
        QVERIFY(r->typeAndPause(u"hello wor"_s));
        r->tap(quint16(17 + digit), KeyFlag::command);
        if (pasted.isEmpty()) {
            const QVariantMap missing = r->steps(u"autocomplete_cmd_digit_no_slot"_s).value(0);
            QCOMPARE(missing.value(u"digit"_s).toInt(), 3);
            QCOMPARE(missing.value(u"slot"_s).toInt(), 2);
            QVERIFY(r->panel.isVisible());
            return;
        }
        const QVariantMap accepted = r->steps(u"autocomplete_accepted"_s).value(0);
        QCOMPARE(accepted.value(u"accept_via"_s).toString(), u"cmd_2"_s);
        QCOMPARE(accepted.value(u"selected_index"_s).toInt(), 1);
        QVERIFY(QTest::qWaitFor([&] {
            r->desktop.clock.advance(10);
            return !r->steps(u"autocomplete_paste_complete"_s).isEmpty();
        }, 5000));
        QVERIFY(r->desktop.editorValue().endsWith(pasted));
    }

    void escapeAndReturnCloseTheDropdown_data()
    {
        QTest::addColumn<bool>("throughTheTap");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Escape taken by the tap") << true << u"event_tap_escape"_s;
        QTest::newRow("Return seen by the monitor") << false << u"user_pressed_return"_s;
    }
    void escapeAndReturnCloseTheDropdown()
    {
        QFETCH(bool, throughTheTap);
        QFETCH(QString, reason);
        r->streamReplies({alt(0, u"ld"_s), done});
        r->enable();
        QVERIFY(r->typeAndPause(u"hello wor"_s));
        if (throughTheTap) {
            // The monitor sees the key beside the tap: its copy is ignored while the tap is on.
            r->rawInput.press(0xff1b);
            r->tap(escapeKey);
        } else {
            r->rawInput.press(0xff0d);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        const auto dismissed = r->steps(u"autocomplete_dropdown_dismissed"_s);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(dismissed.at(0).value(u"reason"_s).toString(), reason);
        QVERIFY(!r->panel.isVisible());
        QVERIFY(r->tapGrabber.grabbed().isEmpty());
        // A second dismissal of a hidden dropdown does nothing.
        r->tap(escapeKey);
        QCOMPARE(r->steps(u"autocomplete_dropdown_dismissed"_s).size(), 1);
    }

    void aPasswordFieldRecordsAndShowsNothing()
    {
        r->streamReplies({done});
        r->desktop.accessibility.setPlacement(DeliveryFixture::editorPid, Rig::editorField(u"AXSecureTextField"_s));
        r->enable();
        r->type(u"hunter22"_s);
        r->backend.clock.advance(1000);
        QCoreApplication::processEvents();
        QCOMPARE(r->requestCount(), 0);
        QVERIFY(!r->panel.isVisible());
        QVERIFY(r->steps(u"autocomplete_trigger_fired"_s).isEmpty());
        // Had anything been kept, the field turning plain would send it at the next pause.
        r->desktop.accessibility.setPlacement(DeliveryFixture::editorPid, Rig::editorField());
        QVERIFY(r->typeAndPause(u"ok "_s));
        QCOMPARE(AutocompleteBackend::lastContext(r->backend), u"ok "_s);
    }

    void switchingApplicationsMidStreamCancels_data()
    {
        QTest::addColumn<QString>("switchedTo");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("state");
        QTest::newRow("another editor") << u"org.gnome.gedit"_s << u"app_changed"_s << u"engaged"_s;
        QTest::newRow("a terminal") << DeliveryFixture::terminal << u"system_locked_app"_s
                                    << u"suspended(reason: \"system_locked_app\")"_s;
    }
    void switchingApplicationsMidStreamCancels()
    {
        QFETCH(QString, switchedTo);
        QFETCH(QString, reason);
        QFETCH(QString, state);
        r->desktop.workspace.addApplication({u"org.gnome.gedit"_s, u"gedit"_s, 300, 3});
        r->streamReplies({alt(0, u"ld"_s)}, true);
        r->enable();
        r->type(u"hello wor"_s);
        r->backend.clock.advance(200);
        QVERIFY(QTest::qWaitFor([&] { return !r->steps(u"autocomplete_first_token"_s).isEmpty(); }, 5000));
        QVERIFY(r->panel.isVisible());
        r->desktop.workspace.bringToFront(switchedTo);
        QTRY_VERIFY(!r->panel.isVisible());
        QVERIFY(r->tapGrabber.grabbed().isEmpty());
        const auto cancelled = r->steps(u"autocomplete_active_surface_cancelled"_s);
        QCOMPARE(cancelled.last().value(u"reason"_s).toString(), reason);
        QCOMPARE(r->coordinator->state().printed(), state);
        QVERIFY(r->steps(u"autocomplete_stream_done"_s).isEmpty());
    }

    // Tab reaches the coordinator before it has heard that another application came to the front:
    // the suggestion belongs to the field left behind and must not be typed into the new one.
    void acceptingAfterTheFocusMovedTypesNothing()
    {
        r->desktop.workspace.addApplication({u"org.gnome.gedit"_s, u"gedit"_s, 300, 3});
        r->streamReplies({alt(0, u"ld"_s), done});
        r->desktop.setEditorValue(u"hello wor"_s);
        r->enable();
        QVERIFY(r->typeAndPause(u"hello wor"_s));
        QVERIFY(r->panel.isVisible());
        const std::optional<QString> clipboardBefore = r->desktop.pasteboard.text();

        // The other window comes to the front right behind the key, so the key is handled first.
        r->tapGrabber.press(tabKey, 0);
        QMetaObject::invokeMethod(
            &r->desktop.workspace, [&] { r->desktop.workspace.bringToFront(u"org.gnome.gedit"_s); },
            Qt::QueuedConnection);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();

        const QVariantMap mismatch = r->steps(u"autocomplete_accept_app_mismatch"_s).value(0);
        QCOMPARE(mismatch.value(u"focused_bundle_id"_s).toString(), u"org.gnome.gedit"_s);
        QCOMPARE(mismatch.value(u"active_bundle_id"_s).toString(), DeliveryFixture::editor);
        QCOMPARE(mismatch.value(u"accept_via"_s).toString(), u"tab"_s);
        const auto dismissed = r->steps(u"autocomplete_dropdown_dismissed"_s);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(dismissed.first().value(u"reason"_s).toString(), u"accept_app_mismatch"_s);
        QVERIFY(!r->panel.isVisible());
        QVERIFY(r->tapGrabber.grabbed().isEmpty());

        // Give a paste every chance to run before looking for it.
        for (int i = 0; i < 100; ++i) {
            r->desktop.clock.advance(10);
            QCoreApplication::processEvents();
        }
        QVERIFY(r->steps(u"autocomplete_accepted"_s).isEmpty());
        QVERIFY(r->steps(u"autocomplete_paste_complete"_s).isEmpty());
        QVERIFY(r->desktop.keys.posted().isEmpty());
        QVERIFY(r->desktop.pasteboard.text() == clipboardBefore);
        QCOMPARE(r->desktop.editorValue(), u"hello wor"_s);
        QCOMPARE(r->coordinator->suggestionsAcceptedCount(), 0);
    }

    void theMasterSwitchOffEndsEverything()
    {
        r->streamReplies({alt(0, u"ld"_s)}, true);
        r->enable();
        r->type(u"hello wor"_s);
        r->backend.clock.advance(200);
        QVERIFY(QTest::qWaitFor([&] { return r->panel.isVisible(); }, 5000));
        r->settings.setGlobalEnabled(false);
        QTRY_COMPARE(r->coordinator->state().printed(), u"idle"_s);
        QVERIFY(!r->panel.isVisible());
        QVERIFY(!r->rawInput.isObserving());
        // Nothing is heeded any more.
        r->settings.setGlobalEnabled(true);
        QCoreApplication::processEvents();
        QCOMPARE(r->coordinator->state().printed(), u"idle"_s);
    }

    void aFailedRequestHidesTheDropdown()
    {
        r->backend.backend.setReply("POST", kCompletionPath, Reply::error(500, u"boom"_s, u"down"_s));
        r->enable();
        r->type(u"hello wor"_s);
        r->backend.clock.advance(200);
        QVERIFY(QTest::qWaitFor([&] { return !r->steps(u"autocomplete_request_failed"_s).isEmpty(); }, 5000));
        const QVariantMap failed = r->steps(u"autocomplete_request_failed"_s).first();
        // The secret's length only, never the secret.
        QCOMPARE(failed.value(u"app_secret_length"_s).typeId(), QMetaType::LongLong);
        QVERIFY(failed.contains(u"backend_base_url"_s));
        QVERIFY(!failed.value(u"error"_s).toString().isEmpty());
        QVERIFY(failed.value(u"accessibility_granted"_s).toBool());
        QVERIFY(!r->panel.isVisible());
        QVERIFY(r->tapGrabber.grabbed().isEmpty());
    }

    void triggerSkipsAFieldThatIsNotText()
    {
        FocusedElementPlacement button = Rig::editorField();
        r->enable();
        r->type(u"hello"_s);
        button.kind.role = u"push button"_s;
        r->desktop.accessibility.setPlacement(DeliveryFixture::editorPid, button);
        r->backend.clock.advance(200);
        QCoreApplication::processEvents();
        const auto skipped = r->steps(u"autocomplete_trigger_skipped_non_text_focus"_s);
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(skipped.at(0).value(u"role"_s).toString(), u"push button"_s);
        QCOMPARE(r->requestCount(), 0);
    }

    // ---- what fills the request ----

    void languageFromTheFirstTellingScript_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("language");
        QTest::newRow("Cyrillic") << u"\u041f\u0440\u0438\u0432\u0435\u0442"_s << u"ru"_s;
        QTest::newRow("Latin then ideographs") << u"hello \u4f60\u597d"_s << u"zh"_s;
        QTest::newRow("kana before ideographs") << u"\u3053\u3093\u4eca"_s << u"ja"_s;
        QTest::newRow("Hangul") << u"\uc548\ub155"_s << u"ko"_s;
        QTest::newRow("Hebrew") << u"\u05e9\u05dc\u05d5\u05dd"_s << u"he"_s;
        QTest::newRow("Arabic") << u"\u0645\u0631\u062d\u0628\u0627"_s << u"ar"_s;
    }
    void languageFromTheFirstTellingScript()
    {
        QFETCH(QString, context);
        QFETCH(QString, language);
        QCOMPARE(AutocompleteCoordinator::inferLanguageFromContext(context), std::optional<QString>(language));
    }

    void recentDictationsOfTheApplicationGoAlongAsExamples()
    {
        r->store = std::make_unique<TemporaryStore>();
        QVERIFY(r->store->isOpen());
        ModelContext &context = r->store->container().mainContext();
        const QDateTime start = r->backend.clock.now().addDays(-1);
        for (int i = 0; i < 40; ++i) {
            const QString polished = i >= 37 ? QString() : u"example %1"_s.arg(i);
            context.insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), u"t"_s, polished,
                                                               DeliveryFixture::editor, u"casual"_s, u"en"_s,
                                                               start.addSecs(i), 1, 1.0));
        }
        context.insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), u"t"_s, u"elsewhere"_s,
                                                           DeliveryFixture::terminal, u"casual"_s, u"en"_s,
                                                           start.addSecs(100), 1, 1.0));
        QVERIFY(context.save());
        r->build(&r->store->container());
        r->streamReplies({done});
        r->enable();
        QVERIFY(r->typeAndPause(u"hello wor"_s));
        QCOMPARE(r->steps(u"autocomplete_trigger_fired"_s).first().value(u"example_count"_s).toInt(), 27);
        const QJsonArray sent = r->backend.backend.requests("POST", kCompletionPath).last().json().value(u"recentExamples"_s).toArray();
        // The newest first; the service sends twelve of them.
        QCOMPARE(sent.first().toString(), u"example 36"_s);
    }
};

QTEST_MAIN(TestAutocompleteCoordinator)
#include "tst_autocomplete_coordinator.moc"
