#pragma once

#include <QByteArray>
#include <QTest>
#include <QtGlobal>

// Every bound a test polls or waits within is scaled by OVRI_TEST_TIMEOUT_FACTOR (a number,
// 1 when unset), so that a slow machine or an emulator is given more time by its environment
// alone; on a normal machine the bounds stay what the tests name.
namespace ovri::testing {

[[nodiscard]] inline double timeoutFactor() {
    static const double factor = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("OVRI_TEST_TIMEOUT_FACTOR").toDouble(&ok);
        if (qEnvironmentVariableIsSet("OVRI_TEST_TIMEOUT_FACTOR") && (!ok || value < 1))
            qWarning("OVRI_TEST_TIMEOUT_FACTOR is not a number of at least 1; using 1");
        return ok && value >= 1 ? value : 1.0;
    }();
    return factor;
}

// `milliseconds` scaled by the environment's factor.
[[nodiscard]] inline int scaledTimeout(int milliseconds) {
    return qRound(milliseconds * timeoutFactor());
}

// The bound Qt Test uses when a wait names none.
inline constexpr int defaultTimeout = 5000;

// Qt Test's default bound, scaled.
[[nodiscard]] inline int scaledDefaultTimeout() {
    return scaledTimeout(defaultTimeout);
}

} // namespace ovri::testing
