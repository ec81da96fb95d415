// Checks on what failed: an action that must fail with a given kind and
// facts, or the failure it fails with for a closer look.
#pragma once

#include "convert/failure.h"
#include "convert/messages.h"
#include "convert/system_result.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

// The text a failure of `kind` with `facts` is shown with.
inline std::string textOf(quenby::FailureKind kind, const quenby::FailureFacts &facts)
{
    return quenby::msg::failureText(quenby::Failure(kind, facts));
}

// The quenby::Failure `action` throws, or nothing where it returns.
template <typename Action> std::optional<quenby::Failure> failureOf(Action &&action)
{
    try {
        action();
    } catch (const quenby::Failure &failure) {
        return failure;
    }
    return std::nullopt;
}

// Passes when `action` throws a quenby::Failure of `kind` with exactly `facts`.
// The system's error is checked by the reason it gives, since each system has
// codes of its own; without a `reason`, it is not checked.
template <typename Action>
testing::AssertionResult failsAs(Action &&action, quenby::FailureKind kind, quenby::FailureFacts facts,
                                 std::optional<quenby::msg::Reason> reason = std::nullopt)
{
    const std::optional<quenby::Failure> failure = failureOf(action);
    if (!failure)
        return testing::AssertionFailure() << "no failure";
    quenby::FailureFacts named = failure->facts();
    const int error = std::exchange(named.error, 0);
    facts.error = 0;
    if (failure->kind() != kind || named != facts || (reason && quenby::sys::reasonOf(error) != *reason))
        return testing::AssertionFailure()
               << "failed as:   " << quenby::msg::failureText(*failure)
               << "\nnot as:      " << quenby::msg::failureText(quenby::Failure(kind, facts)) << "\n(error "
               << error << ")";
    return testing::AssertionSuccess();
}
