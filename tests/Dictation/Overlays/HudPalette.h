// The heads-up display's colours as the tests expect to read them back from its models.
#pragma once

#include <QColor>

inline const QColor amber(0xF2, 0xC9, 0x4C);
inline const QColor green(0x6F, 0xCF, 0x97);
inline const QColor orange(0xF2, 0x99, 0x4A);
inline const QColor red(0xEB, 0x57, 0x57);
