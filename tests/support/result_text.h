#pragma once

#include "common/result.h"

// A result's problem for a test's failure message, or nothing when it holds a value. QVERIFY2
// builds its message even when the check passes.
template <typename T> QString whyNot(const Result<T> &result) {
    return result.ok() ? QString() : result.problem();
}
