// The coordinator's working road: a trigger becomes one suggestion request whose stream fills the
// dropdown, and an accepted suggestion is pasted into the application typed in.
#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"

#include "Autocomplete/Network/AutocompleteError.h"
#include "Autocomplete/Network/AutocompleteService.h"
#include "Autocomplete/Network/AutocompleteStream.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "Core/AppConstants.h"
#include "Core/Clock.h"
#include "Core/GraphemeText.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/TextDeliveryRoad.h"

using namespace Qt::StringLiterals;

namespace
{
struct Anchor {
    DropdownAnchor mode;
    QString name;
};

Anchor anchorFor(const FocusedTextFieldReader::FocusInfo &info)
{
    using Source = FocusedTextFieldReader::AnchorSource;
    switch (info.anchorSource) {
    case Source::caret:
        return {DropdownAnchor::belowCaret(info.anchorScreenRect), u"caret"_s};
    case Source::fieldBounds:
        return {DropdownAnchor::belowFieldBottom(info.anchorScreenRect), u"field_bounds"_s};
    case Source::windowFrame:
        return {DropdownAnchor::aboveWindowTop(info.anchorScreenRect), u"window_frame"_s};
    case Source::fallbackBanner:
        break;
    }
    return {DropdownAnchor::bottomBanner(), u"fallback_banner"_s};
}

bool isCancellation(const AutocompleteError &error)
{
    return error.kind() == AutocompleteError::Kind::transport && error.urlError().code() == UrlError::Code::Cancelled;
}

QString printedKind(AutocompleteError::Kind kind)
{
    switch (kind) {
    case AutocompleteError::Kind::httpStatus: return u"httpStatus"_s;
    case AutocompleteError::Kind::missingAppSecret: return u"missingAppSecret"_s;
    case AutocompleteError::Kind::authenticationUnavailable: return u"authenticationUnavailable"_s;
    case AutocompleteError::Kind::streamingTransportUnavailable: return u"streamingTransportUnavailable"_s;
    case AutocompleteError::Kind::malformedURL: return u"malformedURL"_s;
    case AutocompleteError::Kind::transport: return u"transport"_s;
    }
    return {};
}
}

void AutocompleteCoordinator::handleTriggerFired(const QString &contextSnapshot)
{
    if (m_state.kind != RunState::Kind::engaged)
        return;
    const QString applicationID = m_focusedApp.snapshot();
    if (applicationID.isEmpty())
        return;
    if (!granted(Permission::Accessibility)) {
        transitionToSuspended(applicationID, u"accessibility_missing"_s);
        return;
    }
    m_triggerLogic.onTriggerDispatched();
    cancelInflightRequest();

    const FocusedTextFieldReader::ReadOutcome outcome = m_focusedTextFieldReader.read();
    QVariantMap diagnostics = outcome.diagnostics.payload();
    if (const auto *failure = outcome.failure()) {
        using Kind = FocusedTextFieldReader::ReadFailure::Kind;
        if (failure->kind == Kind::nonTextRole) {
            diagnostics.insert(u"role"_s, failure->roleString);
            log(u"autocomplete_trigger_skipped_non_text_focus"_s,
                u"Autocomplete trigger skipped \u2014 non-text role focused"_s, EventKind::perfStep, diagnostics);
        } else if (failure->kind == Kind::secureField) {
            log(u"autocomplete_trigger_skipped_secure_field"_s,
                u"Autocomplete trigger blocked \u2014 focused element is a password field"_s, EventKind::perfStep,
                diagnostics);
        } else {
            diagnostics.insert(u"ax_failure"_s, failure->printed());
            log(u"autocomplete_trigger_skipped_ax_failure"_s,
                u"Autocomplete trigger skipped \u2014 AX could not prove the field is safe"_s, EventKind::perfStep,
                diagnostics);
        }
        return;
    }

    const Anchor anchor = anchorFor(*outcome.info());
    const std::optional<QString> language = inferLanguageFromContext(contextSnapshot);
    const QStringList examples = m_requestHints.recentExamples(applicationID,
                                                               SuggestionRequestHints::recentExampleLimit);
    const qint64 alternatives = m_settings.settings().alternativesCount;

    QVariantMap fired{
        {u"context_chars"_s, qint64(GraphemeText::count(contextSnapshot))},
        {u"example_count"_s, qint64(examples.size())},
        {u"language"_s, language.value_or(u"?"_s)},
        {u"bundle_id"_s, applicationID},
        {u"anchor_source"_s, anchor.name},
    };
    fired.insert(diagnostics);
    log(u"autocomplete_trigger_fired"_s, u"Autocomplete trigger fired \u2014 dispatching backend"_s,
        EventKind::perfStep, fired);

    m_dropdownPanel.viewModel().clear();
    m_dropdownPanel.viewModel().setLoading(true);
    m_dropdownPanel.show(anchor.mode);
    m_keystrokeMonitor.dropdownVisible = true;

    const bool tapActive = m_eventTap.setActive(true);
    const PermissionSnapshot published = m_permissions.snapshot ? m_permissions.snapshot() : PermissionSnapshot{};
    log(u"autocomplete_event_tap_activate"_s, u"Autocomplete event tap activation attempted"_s, EventKind::perfStep,
        {{u"tap_active"_s, tapActive},
         {u"installed"_s, m_eventTap.isInstalled()},
         {u"input_monitoring_granted"_s, published.inputMonitoring == PermissionStatus::Granted},
         {u"accessibility_granted"_s, published.accessibility == PermissionStatus::Granted}});

    m_lastTriggeredContext = contextSnapshot;
    recordSuggestionShown();

    AutocompleteInput input;
    input.context = contextSnapshot;
    input.hostApplicationID = applicationID;
    input.language = language;
    input.recentExamples = examples;
    input.alternativesCount = alternatives;
    const qint64 startMs = m_clock.monotonicMs();
    const quint64 generation = m_nextGeneration++;
    m_inflightGeneration = generation;
    // Runs on by itself; a newer trigger or a cancellation makes it stop at its next step.
    [[maybe_unused]] auto request = runRequest(std::move(input), applicationID, startMs, generation);
}

bool AutocompleteCoordinator::requestStillWanted(const QString &applicationID, quint64 generation) const
{
    return generation == m_inflightGeneration && m_contextBuffer.activeApplicationID() == applicationID
        && m_focusedApp.snapshot() == applicationID;
}

QCoro::Task<> AutocompleteCoordinator::runRequest(AutocompleteInput input, QString applicationID, qint64 startMs,
                                                  quint64 generation)
{
    QPointer<AutocompleteCoordinator> self(this);
    std::optional<qint64> firstPieceMs;
    qint64 pieceCount = 0;
    std::shared_ptr<AutocompleteStream> stream;
    std::exception_ptr failure;
    try {
        auto opening = m_autocompleteService.streamAutocomplete(std::move(input));
        stream = co_await opening;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        if (generation == m_inflightGeneration)
            requestFailed(failure);
        co_return;
    }
    // Focus moved or a newer request began while this one opened: it ends without a word.
    if (!requestStillWanted(applicationID, generation)) {
        stream->cancel();
        co_return;
    }
    m_inflightStream = stream;
    m_dropdownPanel.viewModel().setLoading(false);
    m_dropdownPanel.refreshPlacement();

    while (true) {
        const std::optional<AutocompleteEvent> event = co_await stream->next();
        if (!self || !event || generation != m_inflightGeneration)
            co_return;
        if (m_contextBuffer.activeApplicationID() != applicationID || m_focusedApp.snapshot() != applicationID) {
            cancelActiveAutocomplete(u"stream_app_changed"_s);
            co_return;
        }
        const qint64 nowMs = m_clock.monotonicMs();
        switch (event->kind) {
        case AutocompleteEvent::Kind::alternativeToken:
            if (!firstPieceMs) {
                firstPieceMs = nowMs;
                log(u"autocomplete_first_token"_s, u"Autocomplete first token received"_s, EventKind::perfStep,
                    {{u"ttft_ms"_s, nowMs - startMs}, {u"slot"_s, event->index}});
            }
            ++pieceCount;
            m_dropdownPanel.viewModel().appendToken(event->index, event->text);
            m_dropdownPanel.refreshPlacement();
            continue;
        case AutocompleteEvent::Kind::error:
            log(u"autocomplete_stream_error"_s, u"Autocomplete stream errored"_s, EventKind::error,
                {{u"message"_s, event->text}});
            hideDropdown();
            co_return;
        case AutocompleteEvent::Kind::done:
            log(u"autocomplete_stream_done"_s, u"Autocomplete stream completed"_s, EventKind::perfStep,
                {{u"total_ms"_s, nowMs - startMs},
                 {u"ttft_ms"_s, firstPieceMs ? *firstPieceMs - startMs : qint64(-1)},
                 {u"token_count"_s, pieceCount},
                 {u"alt_count"_s, qint64(m_dropdownPanel.viewModel().suggestions().size())}});
            co_return;
        }
    }
}

void AutocompleteCoordinator::requestFailed(const std::exception_ptr &failure)
{
    QString text;
    QString domain = u"AutocompleteError"_s;
    qint64 code = 0;
    try {
        std::rethrow_exception(failure);
    } catch (const AutocompleteError &error) {
        if (isCancellation(error))
            return;
        text = error.errorDescription();
        if (text.isEmpty())
            text = printedKind(error.kind());
        if (error.kind() == AutocompleteError::Kind::transport) {
            domain = u"UrlError"_s;
            code = qint64(error.urlError().code());
        } else {
            code = qint64(error.kind());
        }
    } catch (const std::exception &error) {
        text = QString::fromUtf8(error.what());
        domain = u"std::exception"_s;
    } catch (...) {
        text = u"unknown"_s;
        domain = u"unknown"_s;
    }
    log(u"autocomplete_request_failed"_s, u"Autocomplete request failed before stream open"_s, EventKind::error,
        {{u"error"_s, text},
         {u"error_domain"_s, domain},
         {u"error_code"_s, code},
         {u"error_underlying"_s, QString()},
         {u"input_monitoring_granted"_s, granted(Permission::InputMonitoring)},
         {u"accessibility_granted"_s, granted(Permission::Accessibility)},
         {u"app_secret_length"_s, qint64(AppConstants::aiAppSecret().size())},
         {u"backend_base_url"_s, AppConstants::backendBaseURL().toString()}});
    hideDropdown();
}

void AutocompleteCoordinator::cancelInflightRequest()
{
    m_inflightGeneration = 0;
    if (const auto stream = std::exchange(m_inflightStream, nullptr))
        stream->cancel();
}

void AutocompleteCoordinator::hideDropdown()
{
    m_dropdownPanel.hide();
    m_keystrokeMonitor.dropdownVisible = false;
    m_eventTap.setActive(false);
}

void AutocompleteCoordinator::acceptCurrentSuggestion(const QString &via)
{
    const std::optional<QString> text = m_dropdownPanel.viewModel().currentSelection();
    if (!text || text->isEmpty()) {
        log(u"autocomplete_accept_no_selection"_s, u"Accept fired but no suggestion selected"_s, EventKind::perfStep,
            {{u"accept_via"_s, via}});
        dismissDropdown(u"accept_no_selection_"_s + via);
        return;
    }
    const QString applicationID = m_focusedApp.snapshot();
    if (applicationID != m_contextBuffer.activeApplicationID()) {
        log(u"autocomplete_accept_app_mismatch"_s, u"Autocomplete accept blocked because focus moved to another app"_s,
            EventKind::perfStep,
            {{u"focused_bundle_id"_s, applicationID},
             {u"active_bundle_id"_s, m_contextBuffer.activeApplicationID()},
             {u"accept_via"_s, via}});
        dismissDropdown(u"accept_app_mismatch"_s);
        return;
    }
    const qint64 chars = GraphemeText::count(*text);
    log(u"autocomplete_accepted"_s, u"User accepted autocomplete suggestion"_s, EventKind::perfStep,
        {{u"chars"_s, chars},
         {u"selected_index"_s, m_dropdownPanel.viewModel().selectedIndex()},
         {u"accept_via"_s, via},
         {u"bundle_id"_s, applicationID}});
    recordSuggestionAccepted();
    hideDropdown();
    const std::optional<QString> host = applicationID.isEmpty() ? std::nullopt : std::optional<QString>(applicationID);
    // Runs on by itself and is never cancelled.
    [[maybe_unused]] auto paste = pasteAccepted(*text, host, via);
}

QCoro::Task<> AutocompleteCoordinator::pasteAccepted(QString text, std::optional<QString> host, QString via)
{
    QPointer<AutocompleteCoordinator> self(this);
    // Into the field being typed in.
    QCoro::Task<TextDeliveryOutcome> delivering = m_road.deliver(
        TextDeliveryRequest::inPlace(text, host.value_or(QString()), NolvarClipboardService::Source::dictation));
    const TextDeliveryOutcome outcome = co_await std::move(delivering);
    if (!self || outcome.abandoned)
        co_return;
    QVariantMap payload{
        {u"accept_via"_s, via},
        {u"chars"_s, qint64(GraphemeText::count(text))},
        {u"bundle_id"_s, host.value_or(QString())},
    };
    payload.insert(outcome.recordPayload());
    log(u"autocomplete_paste_complete"_s, u"Autocomplete paste delivery finished"_s, EventKind::perfStep, payload);
    // The accepted text is typed text from now on, whatever the delivery reported.
    m_contextBuffer.appendString(text);
    m_triggerLogic.onCharacterTyped(m_contextBuffer.currentContext());
}

void AutocompleteCoordinator::acceptByDigit(int digit)
{
    if (m_dropdownPanel.viewModel().selectIndex(digit - 1)) {
        acceptCurrentSuggestion(u"cmd_"_s + QString::number(digit));
        return;
    }
    log(u"autocomplete_cmd_digit_no_slot"_s, u"Cmd+N pressed but no suggestion at slot"_s, EventKind::perfStep,
        {{u"digit"_s, digit}, {u"slot"_s, digit - 1}});
}

void AutocompleteCoordinator::dismissDropdown(const QString &reason)
{
    if (!m_dropdownPanel.isVisible())
        return;
    log(u"autocomplete_dropdown_dismissed"_s, u"Autocomplete dropdown dismissed"_s, EventKind::perfStep,
        {{u"reason"_s, reason}});
    hideDropdown();
    m_triggerLogic.onUserDismissedDropdown();
}
