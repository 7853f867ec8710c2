#pragma once

// Put before every window test's source on Windows (add_window_test): the
// test ends with _Exit once its results are written. There, mingw-w64's
// threads library can hang in a static destructor at exit (pthread_key_delete
// waiting on a lock that a thread of the run left taken), seen under wine in
// one run of several.
#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                               \
    int main(int argc, char** argv) {                                                                        \
        int status = 0;                                                                                      \
        {                                                                                                    \
            QApplication app(argc, argv);                                                                    \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                         \
            TestObject tc;                                                                                   \
            QTEST_SET_MAIN_SOURCE_PATH                                                                       \
            status = QTest::qExec(&tc, argc, argv);                                                          \
        }                                                                                                    \
        std::fflush(nullptr);                                                                                \
        std::_Exit(status);                                                                                  \
    }
