// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <utility>
#include <variant>

namespace Platform {
Q_NAMESPACE_EXPORT(PLATFORM_EXPORT)

// The errors a caller of a hosted component can be handed back. Each has a
// fixed number, so a caller that compares or shows numbers gets stable ones.
enum class HostError : int {
    None = 0,
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    InvalidPropertyValue = 380,
    InvalidPropertyArrayIndex = 381,
    ObjectRequired = 424,
    CannotCreateObject = 429,
    MemberNotFound = 438,
    WrongArgumentCount = 450,
    // Files and databases a component works on for its caller.
    FileNotFound = 53,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    DatabaseIOError = 3043,
    DatabaseLocked = 3262,
    // A wrong password, a damaged file and a file that is no database look the
    // same to an encrypted engine, so they share one error.
    DatabaseUnrecognised = 3343,
    DatabaseError = 3146,
};
Q_ENUM_NS(HostError)

PLATFORM_EXPORT QString describe(HostError error);

// Why there is no value. A failure always carries a real error: one made
// with HostError::None becomes InvalidProcedureCall, so that no failure can
// pass for a success.
struct Failure
{
    HostError code = HostError::InvalidProcedureCall;
    QString detail;

    Failure() = default;
    Failure(HostError error, QString text = {})
        : code(error == HostError::None ? HostError::InvalidProcedureCall : error), detail(std::move(text))
    {
    }
};

PLATFORM_EXPORT QString describe(const Failure &failure);

// A value, or the reason there is none. Errors cross the boundary between the
// host and its components this way and never as exceptions; a result that is
// dropped unread is a warning.
template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}
    Result(HostError code, QString detail = {}) : m_state(Failure(code, std::move(detail))) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<T>(m_state); }
    T &value() { return std::get<T>(m_state); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }
    HostError error() const { return ok() ? HostError::None : std::get<Failure>(m_state).code; }
    // Only meaningful when !ok().
    Failure failure() const { return ok() ? Failure() : std::get<Failure>(m_state); }
    QString message() const { return ok() ? QString() : describe(std::get<Failure>(m_state)); }

private:
    std::variant<T, Failure> m_state;
};

template<>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)), m_failed(true) {}
    Result(HostError code, QString detail = {}) : m_failure(code, std::move(detail)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    HostError error() const { return m_failed ? m_failure.code : HostError::None; }
    // Only meaningful when !ok().
    const Failure &failure() const { return m_failure; }
    QString message() const { return m_failed ? describe(m_failure) : QString(); }

private:
    Failure m_failure;
    bool m_failed = false;
};

// What a method reached by name returns when it both gives a value and can
// fail: Dispatch hands the caller the value, or the failure as an error result.
struct Outcome
{
    QVariant value;
    Failure failure;
    bool failed = false;

    Outcome() = default;
    Outcome(QVariant v) : value(std::move(v)) {}
    Outcome(Failure f) : failure(std::move(f)), failed(true) {}
    // HostError::None here means no failure: the outcome carries an empty value.
    Outcome(HostError code, QString detail) : failure(code, std::move(detail)), failed(code != HostError::None) {}

    bool ok() const { return !failed; }
};

} // namespace Platform

Q_DECLARE_METATYPE(Platform::Outcome)

// Passing a failure on. Inside a function that returns any Result or an
// Outcome, these stop at the first failed step and hand its failure to the
// caller unchanged; each expression is evaluated once.
//
//   QUILLORA_TRY(statement.bind(1, key));
//       goes on when the step succeeded, whatever value it had;
//   QUILLORA_TRY_ASSIGN(const qint64 length, source.size(path));
//       declares `length` from the value of a successful step.
#define QUILLORA_TRY(expr)                                                                                             \
    do {                                                                                                               \
        if (auto &&quilloraTried_ = (expr); !quilloraTried_)                                                           \
            return quilloraTried_.failure();                                                                           \
    } while (false)

#define QUILLORA_TRY_CONCAT_(a, b) a##b
#define QUILLORA_TRY_NAME_(line) QUILLORA_TRY_CONCAT_(quilloraTried_, line)
#define QUILLORA_TRY_ASSIGN(declaration, expr) QUILLORA_TRY_ASSIGN_(declaration, expr, QUILLORA_TRY_NAME_(__LINE__))
#define QUILLORA_TRY_ASSIGN_(declaration, expr, tried)                                                                 \
    auto &&tried = (expr);                                                                                             \
    if (!tried)                                                                                                        \
        return tried.failure();                                                                                        \
    declaration = std::move(tried.value())
