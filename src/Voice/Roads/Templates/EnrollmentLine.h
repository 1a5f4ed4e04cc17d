// One sentence the owner reads aloud while enrolling their voice, with the feature it is about.
#pragma once

#include <QString>

struct EnrollmentLine {
    // The line's position in its script, from 0.
    int id = 0;
    QString tag;
    QString sentence;

    friend bool operator==(const EnrollmentLine &, const EnrollmentLine &) = default;
};
