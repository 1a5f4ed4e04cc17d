/*
 * Picks the one missing permission the banner shows and turns it into texts, a tint and a request.
 * Nothing is cached: each property read goes through currentIssue(), which asks the watcher again
 * for the current mode, and the signals of watcher and controller are only passed on as changed()
 * so that the views read again. Both are held by QPointer and may be null or go away first;
 * without a watcher there is no issue and the banner stays hidden.
 */
#include "Companion/Shared/PermissionBannerModel.h"

#include "Companion/Shared/CompanionSharedServices.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/DictationModeController.h"

using namespace Qt::StringLiterals;

PermissionBannerModel::PermissionBannerModel(QObject *parent)
    : PermissionBannerModel(CompanionSharedServices::permissionWatcher(), CompanionSharedServices::modeController(),
                            parent)
{
}

PermissionBannerModel::PermissionBannerModel(PermissionWatcherService *watcher, DictationModeController *modes,
                                             QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
    , m_modes(modes)
{
    if (m_watcher)
        connect(m_watcher, &PermissionWatcherService::snapshotChanged, this, &PermissionBannerModel::changed);
    if (m_modes) {
        connect(m_modes, &DictationModeController::effectiveModeChanged, this, &PermissionBannerModel::changed);
        connect(m_modes, &DictationModeController::pausedChanged, this, &PermissionBannerModel::changed);
    }
}

PermissionBannerModel::Issue PermissionBannerModel::issue(const PermissionRowState &row)
{
    // Title and button text come from the row, while detail and tint are chosen by permission. A
    // permission without a case here would leave those two empty.
    Issue result;
    result.permission = row.permission;
    result.title = tr("%1 is required.").arg(row.title);
    result.ctaTitle = row.actionLabel();
    switch (row.permission) {
    case Permission::Microphone:
        result.detail = tr("Without it Nolvar can’t transcribe a single word.");
        result.tint = u"pink"_s;
        break;
    case Permission::SpeechRecognition:
        result.detail = tr("Speech Recognition is required for wake words and end-word auto-stop.");
        result.tint = u"purple"_s;
        break;
    case Permission::Accessibility:
        result.detail = tr("Accessibility is required to insert polished text into the focused app.");
        result.tint = u"pink"_s;
        break;
    case Permission::InputMonitoring:
        result.detail = tr("Keyboard access is required for the global hotkey to work while other apps are focused.");
        result.tint = u"amber"_s;
        break;
    }
    return result;
}

std::optional<PermissionBannerModel::Issue> PermissionBannerModel::currentIssue() const
{
    if (!m_watcher)
        return std::nullopt;
    // Without a controller the banner falls back to what keyboard mode requires.
    const AlwaysListenMode mode = m_modes ? m_modes->permissionMode() : AlwaysListenMode::Keyboard;
    const auto row = m_watcher->runtimeFirstMissingRequiredRow(mode);
    if (!row)
        return std::nullopt;
    return issue(*row);
}

int PermissionBannerModel::permission() const
{
    const auto current = currentIssue();
    // -1 means that nothing is missing, so a view must not take it for a permission.
    return current ? static_cast<int>(current->permission) : -1;
}

// The pointer to member lets the four text getters share one lookup: title() passes &Issue::title.
// Each getter looks the issue up afresh.
QString PermissionBannerModel::text(QString Issue::*field) const
{
    const auto current = currentIssue();
    return current ? (*current).*field : QString();
}

void PermissionBannerModel::request()
{
    // Looked up again at the click, so the request goes to the permission missing now, even if the
    // card was drawn for another.
    const auto current = currentIssue();
    if (!m_watcher || !current)
        return;
    QCoro::Task<> asking = m_watcher->requestIfPossible(current->permission);
    Q_UNUSED(asking);
}
