#include "Autocomplete/Accessibility/FocusedTextFieldReader.h"

#include "Platform/Accessibility/FocusedElementReader.h"
#include "Platform/Windows/WindowControl.h"
#include "Platform/Workspace/Workspace.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
qint32 errorOf(FocusedElementPlacement::Status status)
{
    switch (status) {
    case FocusedElementPlacement::Status::found:
        return FocusedTextFieldReader::kSuccess;
    case FocusedElementPlacement::Status::apiDisabled:
        return FocusedTextFieldReader::kApiDisabled;
    case FocusedElementPlacement::Status::cannotComplete:
        return FocusedTextFieldReader::kCannotComplete;
    case FocusedElementPlacement::Status::noFocusedElement:
        return FocusedTextFieldReader::kNoValue;
    }
    return FocusedTextFieldReader::kFailure;
}

FocusedTextFieldReader::ReadFailure failureOf(FocusedTextFieldReader::ReadFailure::Kind kind)
{
    FocusedTextFieldReader::ReadFailure failure;
    failure.kind = kind;
    return failure;
}

// A coordinate that is not finite would not survive the conversion to an integer: logged as 0.
qint64 logged(qreal value)
{
    return std::isfinite(value) ? qint64(value) : 0;
}
}

FocusedTextFieldReader::FocusedTextFieldReader(Workspace &workspace, FocusedElementReader &accessibility,
                                               WindowControl &windows)
    : m_workspace(workspace)
    , m_accessibility(accessibility)
    , m_windows(windows)
{
}

FocusedTextFieldReader::ReadOutcome FocusedTextFieldReader::read()
{
    ReadOutcome outcome;
    ReadDiagnostics &diagnostics = outcome.diagnostics;
    // The desktop has no focus query of its own: the application of the active window is the
    // one asked, and the only road there is.
    const auto front = m_workspace.frontmostApplication();
    FocusedElementPlacement placement;
    if (front) {
        diagnostics.focusedAppPid = qint32(front->processID);
        placement = m_accessibility.focusedElementPlacement(front->processID);
    }
    const qint32 elementError = front ? errorOf(placement.status) : kNoValue;

    if (elementError != kSuccess) {
        diagnostics.windowFrameAttempted = true;
        if (front) {
            if (const auto frame = m_windows.frame(front->window); frame && frame->width() > 0 && frame->height() > 0) {
                diagnostics.windowFrameSucceeded = true;
                diagnostics.anchorRect = QRectF(*frame);
                diagnostics.anchorSource = AnchorSource::windowFrame;
            }
        }
        diagnostics.focusedElementError = accessibilityErrorName(elementError);
        ReadFailure failure = failureOf(ReadFailure::Kind::noFocusedElement);
        failure.systemWideErr = elementError;
        outcome.result = failure;
        return outcome;
    }

    diagnostics.role = placement.kind.role;
    const FieldRole role = mapRole(placement.kind.role);
    if (role == FieldRole::unknown) {
        ReadFailure failure = failureOf(ReadFailure::Kind::nonTextRole);
        failure.roleString = placement.kind.role.value_or(u"unknown"_s);
        if (failure.roleString.isEmpty())
            failure.roleString = u"unknown"_s;
        outcome.result = failure;
        return outcome;
    }
    diagnostics.subrole = placement.kind.subrole;
    if (placement.kind.isSecureTextField()) {
        diagnostics.isSecure = true;
        outcome.result = failureOf(ReadFailure::Kind::secureField);
        return outcome;
    }

    const auto settle = [&](const QRectF &rect, AnchorSource source) {
        diagnostics.anchorRect = rect;
        diagnostics.anchorSource = source;
        outcome.result = FocusInfo{rect, source, role, false, diagnostics.querySource};
    };
    diagnostics.caretAttempted = true;
    if (placement.caretRect) {
        diagnostics.caretSucceeded = true;
        settle(*placement.caretRect, AnchorSource::caret);
        return outcome;
    }
    diagnostics.fieldBoundsAttempted = true;
    if (placement.fieldRect) {
        diagnostics.fieldBoundsSucceeded = true;
        settle(*placement.fieldRect, AnchorSource::fieldBounds);
        return outcome;
    }
    diagnostics.windowFrameAttempted = true;
    outcome.result = failureOf(ReadFailure::Kind::rangeBoundsUnavailable);
    return outcome;
}

FocusedTextFieldReader::FieldRole FocusedTextFieldReader::mapRole(const std::optional<QString> &role)
{
    if (role == u"AXTextField"_s)
        return FieldRole::textField;
    if (role == u"AXTextArea"_s)
        return FieldRole::textArea;
    if (role == u"AXComboBox"_s)
        return FieldRole::comboBox;
    return FieldRole::unknown;
}

QString FocusedTextFieldReader::accessibilityErrorName(qint32 code)
{
    switch (code) {
    case 0: return u"success"_s;
    case -25200: return u"failure"_s;
    case -25201: return u"illegal_argument"_s;
    case -25202: return u"invalid_ui_element"_s;
    case -25203: return u"invalid_observer"_s;
    case -25204: return u"cannot_complete"_s;
    case -25205: return u"attribute_unsupported"_s;
    case -25206: return u"action_unsupported"_s;
    case -25207: return u"notification_unsupported"_s;
    case -25208: return u"not_implemented"_s;
    case -25209: return u"notification_already_registered"_s;
    case -25210: return u"notification_not_registered"_s;
    case -25211: return u"api_disabled"_s;
    case -25212: return u"no_value"_s;
    case -25213: return u"parameterized_unsupported"_s;
    case -25214: return u"not_enough_precision"_s;
    default: return u"unknown_"_s + QString::number(code);
    }
}

QString FocusedTextFieldReader::rawValue(AnchorSource source)
{
    switch (source) {
    case AnchorSource::caret: return u"caret"_s;
    case AnchorSource::fieldBounds: return u"fieldBounds"_s;
    case AnchorSource::windowFrame: return u"windowFrame"_s;
    case AnchorSource::fallbackBanner: return u"fallbackBanner"_s;
    }
    return {};
}

QString FocusedTextFieldReader::ReadFailure::printed() const
{
    switch (kind) {
    case Kind::noFocusedElement:
        return u"noFocusedElement(systemWideErr: %1, appElementErr: %2)"_s.arg(systemWideErr).arg(
            appElementErr ? QString::number(*appElementErr) : u"none"_s);
    case Kind::roleUnavailable:
        return u"roleUnavailable(axError: %1)"_s.arg(accessibilityError);
    case Kind::nonTextRole:
        return u"nonTextRole(roleString: %1)"_s.arg(roleString);
    case Kind::rangeUnavailable: return u"rangeUnavailable"_s;
    case Kind::rangeBoundsUnavailable: return u"rangeBoundsUnavailable"_s;
    case Kind::secureField: return u"secureField"_s;
    case Kind::noWindowFrame: return u"noWindowFrame"_s;
    }
    return {};
}

QVariantMap FocusedTextFieldReader::ReadDiagnostics::payload() const
{
    QVariantMap payload{
        {u"ax_query_source"_s, querySource},
        {u"ax_role"_s, role.value_or(QString())},
        {u"ax_subrole"_s, subrole.value_or(QString())},
        {u"ax_caret_attempted"_s, caretAttempted},
        {u"ax_caret_succeeded"_s, caretSucceeded},
        {u"ax_field_attempted"_s, fieldBoundsAttempted},
        {u"ax_field_succeeded"_s, fieldBoundsSucceeded},
        {u"ax_window_attempted"_s, windowFrameAttempted},
        {u"ax_window_succeeded"_s, windowFrameSucceeded},
        {u"ax_is_secure"_s, isSecure},
    };
    if (focusedAppPid)
        payload.insert(u"ax_pid"_s, *focusedAppPid);
    if (focusedElementError)
        payload.insert(u"ax_focused_err"_s, *focusedElementError);
    if (anchorRect) {
        payload.insert(u"ax_anchor_x"_s, logged(anchorRect->x()));
        payload.insert(u"ax_anchor_y"_s, logged(anchorRect->y()));
        payload.insert(u"ax_anchor_w"_s, logged(anchorRect->width()));
        payload.insert(u"ax_anchor_h"_s, logged(anchorRect->height()));
    }
    if (anchorSource)
        payload.insert(u"ax_anchor_source"_s, rawValue(*anchorSource));
    return payload;
}
