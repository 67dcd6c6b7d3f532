#pragma once

#include <QApplication>
#include <QtTest>

#include "support/TestEnvironment.h"

// Like QTEST_MAIN, with the private test environment set up first.
#define QUILLOR_TEST_MAIN(TestObject) QUILLOR_TEST_MAIN_WITH_LOCALE(TestObject, nullptr)

// The same with a known system locale (LC_ALL, such as "es_ES.UTF-8"), which Qt reads
// once, when the application object is made.
#define QUILLOR_TEST_MAIN_WITH_LOCALE(TestObject, locale)                              \
    int main(int argc, char *argv[])                                                   \
    {                                                                                  \
        TestEnvironment::prepare();                                                    \
        if (const char *systemLocale = locale)                                         \
            qputenv("LC_ALL", systemLocale);                                           \
        QApplication app(argc, argv);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                       \
        TestObject tc;                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                     \
        return QTest::qExec(&tc, argc, argv);                                          \
    }
