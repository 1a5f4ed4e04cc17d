/*
 * Supplies the dictation record writer, whose factory joins the model container with the clock,
 * event log and fault reporter.
 */
#include "App/Container/Container.h"

#include "Voice/Roads/Delivery/DictationRecordWriter.h"

DictationRecordWriter &Container::dictationRecordWriter()
{
    return m_slots.slot<DictationRecordWriter>("dictationRecordWriter", [this] {
        return std::make_unique<DictationRecordWriter>(modelContainer(), clock(), eventLog(), faultReporter());
    });
}
