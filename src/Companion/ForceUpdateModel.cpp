/*
 * Derives the card's texts and switches from the updater's state each time they are read, and
 * relays the updater's two signals as one `changed`. The only state of its own is whether the
 * button was pressed, which keeps the spinner going between the updater's statuses.
 */
#include "Companion/ForceUpdateModel.h"

#include "Companion/Shared/CompanionServices.h"

using namespace Qt::StringLiterals;
using Status = CompanionUpdates::Status;

ForceUpdateModel::ForceUpdateModel(QObject *parent)
    : ForceUpdateModel(CompanionServices::updates(), parent)
{
}

ForceUpdateModel::ForceUpdateModel(CompanionUpdates *updates, QObject *parent)
    : QObject(parent)
    , m_updates(updates)
{
    if (m_updates) {
        connect(m_updates, &CompanionUpdates::statusChanged, this, &ForceUpdateModel::changed);
        connect(m_updates, &CompanionUpdates::gateChanged, this, &ForceUpdateModel::changed);
    }
}

Status ForceUpdateModel::status() const
{
    return m_updates ? m_updates->status() : Status::idle;
}

bool ForceUpdateModel::showsSpinner() const
{
    switch (status()) {
    case Status::updateAvailable:
    case Status::downloaded:
    case Status::checking:
        return true;
    // After a press, a check that falls back to idle still shows the spinner while the updater is
    // ready; if it is not ready the spinner stops.
    default:
        // Once pressed with a working updater the spinner stays, whatever the check ended in.
        return m_didRequestUpdate && m_updates && m_updates->isReadyToCheck();
    }
}

// Follows the status alone, so it can read "Update now" again while the spinner still turns
// because of an earlier press.
QString ForceUpdateModel::buttonLabel() const
{
    switch (status()) {
    case Status::updateAvailable:
        return tr("Downloading\u2026");
    case Status::downloaded:
        return tr("Ready \u2014 relaunching\u2026");
    case Status::checking:
        return tr("Checking for update\u2026");
    default:
        return tr("Update now");
    }
}

QString ForceUpdateModel::installedText() const
{
    if (!m_updates)
        return {};
    // The build number comes first; the version label stands in when there is none.
    if (const auto build = m_updates->currentBuild())
        return tr("Build %1").arg(*build);
    return m_updates->currentVersionLabel();
}

QString ForceUpdateModel::requiredText() const
{
    if (m_updates) {
        if (const auto build = m_updates->requiredBuild())
            return tr("Build %1").arg(*build);
    }
    return u"\u2014"_s;
}

bool ForceUpdateModel::showsFallbackLink() const
{
    // Needs both an address to offer and an updater that cannot check.
    return m_updates && m_updates->downloadURL() && !m_updates->isReadyToCheck();
}

QString ForceUpdateModel::fallbackLinkText() const
{
    const auto url = m_updates ? m_updates->downloadURL() : std::nullopt;
    return url ? tr("Download from %1").arg(url->host()) : QString();
}

QString ForceUpdateModel::fallbackURL() const
{
    const auto url = m_updates ? m_updates->downloadURL() : std::nullopt;
    return url ? url->toString() : QString();
}

void ForceUpdateModel::pressUpdate()
{
    // The press is recorded and announced before the updater is asked, so the view can react ahead
    // of any status change. Later presses skip the signal but still ask the updater.
    if (!m_didRequestUpdate) {
        m_didRequestUpdate = true;
        Q_EMIT changed();
    }
    if (m_updates)
        m_updates->triggerUpdate();
}

void ForceUpdateModel::openFallback()
{
    if (m_updates)
        m_updates->openDownloadFallback();
}
