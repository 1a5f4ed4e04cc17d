#include "Voice/Roads/Continuous/ProcessingTickets.h"

#include <algorithm>
#include <utility>

ProcessingTickets::ProcessingTickets(std::function<void(int remaining)> overflowed)
    : m_overflowed(std::move(overflowed))
{
}

ProcessingTickets::Ticket ProcessingTickets::issue()
{
    auto ticket = std::make_shared<ProcessingTicket>();
    m_newest = ticket;
    m_tickets.append(ticket);
    return ticket;
}

void ProcessingTickets::enforceCap()
{
    m_tickets.removeIf([](const Ticket &ticket) { return ticket->isCancelled(); });
    while (m_tickets.size() > cap) {
        m_tickets.takeFirst()->cancel();
        m_overflowed(int(m_tickets.size()));
    }
}

void ProcessingTickets::release(const Ticket &ticket)
{
    m_tickets.removeAll(ticket);
    if (m_newest == ticket)
        m_newest.reset();
}

void ProcessingTickets::cancelAll()
{
    if (m_newest)
        std::exchange(m_newest, nullptr)->cancel();
    for (const Ticket &ticket : std::as_const(m_tickets))
        ticket->cancel();
    m_tickets.clear();
}

int ProcessingTickets::liveCount() const
{
    return int(std::count_if(m_tickets.cbegin(), m_tickets.cend(),
                             [](const Ticket &ticket) { return !ticket->isCancelled(); }));
}
