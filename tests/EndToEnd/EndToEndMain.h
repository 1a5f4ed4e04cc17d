// The entry of the end-to-end tests: the test process shows real windows on the run's X display
// (the window dictated into) and answers accessibility queries about them, as a desktop
// application would.
#pragma once

#include <QApplication>
#include <QTest>

namespace EndToEnd
{
inline void prepareWindowProcess()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}
}

#define NOLVAR_END_TO_END_MAIN(TestObject)                                                                             \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        EndToEnd::prepareWindowProcess();                                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
