// SPDX-License-Identifier: MIT
#include "hostresult.h"

namespace Platform {

// Each named error gets its fixed message. A number outside the named set, such as HostError(7)
// made by a cast, skips every case and falls through to the numbered fallback below, so this never
// returns an empty string.
QString describe(HostError error)
{
    switch (error) {
    case HostError::None: return QStringLiteral("No error");
    case HostError::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case HostError::Overflow: return QStringLiteral("Overflow");
    case HostError::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case HostError::TypeMismatch: return QStringLiteral("Type mismatch");
    case HostError::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case HostError::InvalidPropertyArrayIndex: return QStringLiteral("Invalid property array index");
    case HostError::ObjectRequired: return QStringLiteral("Object required");
    case HostError::CannotCreateObject: return QStringLiteral("Component can't create object");
    case HostError::MemberNotFound: return QStringLiteral("Object doesn't support this property or method");
    case HostError::WrongArgumentCount: return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case HostError::FileNotFound: return QStringLiteral("File not found");
    case HostError::DiskFull: return QStringLiteral("Disk full");
    case HostError::PermissionDenied: return QStringLiteral("Permission denied");
    case HostError::PathFileAccessError: return QStringLiteral("Path/File access error");
    case HostError::DatabaseIOError: return QStringLiteral("Disk or network error");
    case HostError::DatabaseLocked: return QStringLiteral("Database is locked by another user");
    case HostError::DatabaseUnrecognised: return QStringLiteral("Not a valid password, or not a database this engine recognises");
    case HostError::DatabaseError: return QStringLiteral("Database engine error");
    }
    // Fallback for unnamed codes: HostError(7) gives "Error 7", so the caller still sees the
    // number it was handed.
    return QStringLiteral("Error %1").arg(int(error));
}

// The failure's detail follows the code's message after a colon, when there is one: TypeMismatch
// with detail "Width" gives "Type mismatch: Width". With an empty detail, the result is the bare
// message from describe(HostError).
QString describe(const Failure &failure)
{
    return failure.detail.isEmpty() ? describe(failure.code)
                                    : describe(failure.code) + QLatin1String(": ") + failure.detail;
}

} // namespace Platform
