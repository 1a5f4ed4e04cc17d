// Asks the accessibility layer, at the moment a suggestion is wanted, for the element that has
// the keyboard in the application in front: whether autocomplete may act on it (an editable text
// role, not a password field) and where the dropdown goes (its caret, else its bounds). Every
// read also says what it did, for the event log.
#pragma once

#include <QRectF>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <variant>

class FocusedElementReader;
class WindowControl;
class Workspace;

class FocusedTextFieldReader
{
public:
    enum class FieldRole { textField, textArea, comboBox, unknown };
    enum class AnchorSource { caret, fieldBounds, windowFrame, fallbackBanner };

    struct FocusInfo {
        // Desktop coordinates: origin top left, y downwards.
        QRectF anchorScreenRect;
        AnchorSource anchorSource = AnchorSource::caret;
        FieldRole role = FieldRole::textField;
        bool isSecure = false;
        QString querySource;
    };

    struct ReadFailure {
        enum class Kind {
            noFocusedElement,
            roleUnavailable,
            nonTextRole,
            rangeUnavailable,
            rangeBoundsUnavailable,
            secureField,
            noWindowFrame,
        };
        Kind kind = Kind::noFocusedElement;
        qint32 systemWideErr = 0;
        std::optional<qint32> appElementErr;
        qint32 accessibilityError = 0;
        QString roleString;

        // "secureField", "nonTextRole(roleString: AXButton)", "noFocusedElement(systemWideErr: …)".
        [[nodiscard]] QString printed() const;
        friend bool operator==(const ReadFailure &, const ReadFailure &) = default;
    };

    struct ReadDiagnostics {
        QString querySource = QStringLiteral("system_wide");
        std::optional<QString> focusedElementError;
        std::optional<qint32> focusedAppPid;
        std::optional<QString> role;
        std::optional<QString> subrole;
        bool caretAttempted = false;
        bool caretSucceeded = false;
        bool fieldBoundsAttempted = false;
        bool fieldBoundsSucceeded = false;
        bool windowFrameAttempted = false;
        bool windowFrameSucceeded = false;
        std::optional<QRectF> anchorRect;
        std::optional<AnchorSource> anchorSource;
        bool isSecure = false;

        // The ten "ax_" keys always; pid, error and anchor only when present.
        [[nodiscard]] QVariantMap payload() const;
    };

    struct ReadOutcome {
        // Never left empty by a read.
        std::variant<std::monostate, FocusInfo, ReadFailure> result;
        ReadDiagnostics diagnostics;

        [[nodiscard]] const FocusInfo *info() const { return std::get_if<FocusInfo>(&result); }
        [[nodiscard]] const ReadFailure *failure() const { return std::get_if<ReadFailure>(&result); }
    };

    // Accessibility error codes, named as the log names them.
    static constexpr qint32 kSuccess = 0;
    static constexpr qint32 kFailure = -25200;
    static constexpr qint32 kCannotComplete = -25204;
    static constexpr qint32 kApiDisabled = -25211;
    static constexpr qint32 kNoValue = -25212;

    FocusedTextFieldReader(Workspace &workspace, FocusedElementReader &accessibility, WindowControl &windows);

    // Synchronous, on the GUI thread; never fails outward and never retries.
    [[nodiscard]] ReadOutcome read();

    [[nodiscard]] static FieldRole mapRole(const std::optional<QString> &role);
    [[nodiscard]] static QString accessibilityErrorName(qint32 code);
    [[nodiscard]] static QString rawValue(AnchorSource source);

private:
    Workspace &m_workspace;
    FocusedElementReader &m_accessibility;
    WindowControl &m_windows;
};
