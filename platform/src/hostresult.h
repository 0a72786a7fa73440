#pragma once

#include "platform_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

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

} // namespace Platform
