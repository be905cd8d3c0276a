#pragma once

#include <QTest>

// QVERIFY and QCOMPARE after waiting, with events handled, until the condition
// holds or the time (in milliseconds, 5 s unless given) runs out: what Qt's
// QTRY_* macros do. Tests use these in their place because from Qt 6.8 on the
// expansion of QTRY_* narrows its std::chrono count to an int, which
// -Wconversion reports at every use in our code.
#define WAIT_VERIFY_WITH_TIMEOUT(condition, timeoutMs)                                                                 \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, timeoutMs));                                \
        QVERIFY(condition);                                                                                            \
    } while (false)

#define WAIT_VERIFY(condition) WAIT_VERIFY_WITH_TIMEOUT(condition, 5000)

#define WAIT_COMPARE_WITH_TIMEOUT(actual, expected, timeoutMs)                                                         \
    do {                                                                                                               \
        static_cast<void>(QTest::qWaitFor([&] { return bool((actual) == (expected)); }, timeoutMs));                   \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)

#define WAIT_COMPARE(actual, expected) WAIT_COMPARE_WITH_TIMEOUT(actual, expected, 5000)
