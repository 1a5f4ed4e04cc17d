/*
 * Builds the dictation record writer in its slot from the model container, the clock, the event
 * log and the fault reporter.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Delivery/DictationRecordWriter.h"

DictationRecordWriter &VoicePartSlots::dictationRecordWriter()
{
    return m_slots.slot<DictationRecordWriter>("dictationRecordWriter", [this] {
        return std::make_unique<DictationRecordWriter>(modelContainer(), clock(), eventLog(), faultReporter());
    });
}
