#pragma once

#include <QApplication>
#include <QtTest>

#include "support/TestEnvironment.h"

// Like QTEST_MAIN, with the private test environment set up first.
#define QUILLOR_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char *argv[])                                                   \
    {                                                                                  \
        TestEnvironment::prepare();                                                    \
        QApplication app(argc, argv);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                       \
        TestObject tc;                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                     \
        return QTest::qExec(&tc, argc, argv);                                          \
    }
