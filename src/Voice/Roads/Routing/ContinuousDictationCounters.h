// What the always-on road has counted since the process started, for the voice lab, the
// diagnostics overlay and the bug report. Every count only grows, except the queue length.
#pragma once

struct ContinuousDictationCounters {
    // Voiced events that passed the engagement gate.
    int voicedEvents = 0;
    // Captures started, also those whose recording then failed to open.
    int captureStarts = 0;
    int captureFinishes = 0;
    // Captures dropped by their length: too short and too long alike.
    int droppedTooShort = 0;
    int droppedLocalSilent = 0;
    int droppedNotEnrolled = 0;
    int droppedNotOwner = 0;
    int droppedTranscribeFail = 0;
    int droppedEmpty = 0;
    int droppedNotDirected = 0;
    // Flushes that ended in a delivery.
    int committed = 0;
    // Transcribed utterances waiting to be joined; assigned, not counted.
    int pendingInBuffer = 0;

    friend bool operator==(const ContinuousDictationCounters &, const ContinuousDictationCounters &) = default;
};
