// The tickets of the always-on processing tasks under way: the newest one, the cap that cancels
// the oldest past twenty, and the cancellation of all of them. A cancelled ticket no longer
// counts as work; its task still ends through its own clean-up.
#pragma once

#include "Voice/Roads/Continuous/KeptUtterance.h"

#include <QList>

#include <functional>
#include <memory>

class ProcessingTickets
{
public:
    using Ticket = std::shared_ptr<ProcessingTicket>;

    static constexpr int cap = 20;

    // Called with the count left each time the cap cancels the oldest ticket.
    explicit ProcessingTickets(std::function<void(int remaining)> overflowed);

    // A new ticket, the newest.
    [[nodiscard]] Ticket issue();
    // Lets go of cancelled tickets, then cancels and lets go of the oldest ones past the cap.
    void enforceCap();
    // The task of `ticket` ended.
    void release(const Ticket &ticket);
    void cancelAll();

    // Tickets kept, cancelled or not.
    [[nodiscard]] int size() const { return int(m_tickets.size()); }
    [[nodiscard]] int liveCount() const;

private:
    std::function<void(int)> m_overflowed;
    Ticket m_newest;
    QList<Ticket> m_tickets;
};
