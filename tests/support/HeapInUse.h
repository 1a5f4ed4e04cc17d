// The bytes the test program's heap holds now, for a test that a piece of work gives back what it
// took. Under the sanitizers the heap is theirs, and only they can say what it holds.
#pragma once

#include <QtGlobal>

#include <malloc.h>

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

inline qint64 heapInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return qint64(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}
