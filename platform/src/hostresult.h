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

// The errors a caller of a hosted component can be handed back. The numbers
// are the automation error numbers by-name callers know, so a caller can
// tell them apart the way it always could.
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

struct Failure
{
    HostError code = HostError::None;
    QString detail;
};

// A value, or the reason there is none. Errors cross the boundary between the
// host and its components this way and never as exceptions.
template<typename T>
class Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}
    Result(HostError code, QString detail = {}) : m_state(Failure{code, std::move(detail)}) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<T>(m_state); }
    T &value() { return std::get<T>(m_state); }
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }
    HostError error() const { return ok() ? HostError::None : std::get<Failure>(m_state).code; }
    const Failure &failure() const { return std::get<Failure>(m_state); }
    QString message() const
    {
        if (ok())
            return {};
        const Failure &f = failure();
        return f.detail.isEmpty() ? describe(f.code) : describe(f.code) + QLatin1String(": ") + f.detail;
    }

private:
    std::variant<T, Failure> m_state;
};

template<>
class Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}
    Result(HostError code, QString detail = {}) : m_failure{code, std::move(detail)} {}

    bool ok() const { return m_failure.code == HostError::None; }
    explicit operator bool() const { return ok(); }
    HostError error() const { return m_failure.code; }
    const Failure &failure() const { return m_failure; }
    QString message() const
    {
        if (ok())
            return {};
        return m_failure.detail.isEmpty() ? describe(m_failure.code)
                                          : describe(m_failure.code) + QLatin1String(": ") + m_failure.detail;
    }

private:
    Failure m_failure;
};

// What a method reached by name returns when it both gives a value and can
// fail: Dispatch hands the caller the value, or the failure as an error result.
struct Outcome
{
    QVariant value;
    Failure failure;

    Outcome() = default;
    Outcome(QVariant v) : value(std::move(v)) {}
    Outcome(Failure f) : failure(std::move(f)) {}
    Outcome(HostError code, QString detail) : failure{code, std::move(detail)} {}

    bool ok() const { return failure.code == HostError::None; }
};

} // namespace Platform

Q_DECLARE_METATYPE(Platform::Outcome)
