/*
 * Turns host errors into the text a caller is shown. describe(HostError) gives the fixed wording
 * of each known code, and describe(Failure) appends the failure's detail after a colon when there
 * is one.
 */
#include "hostresult.h"

namespace Platform {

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
    }
    // A value outside the listed cases, such as one cast from an unlisted number, falls out of the
    // switch and is shown by its number: 7 gives "Error 7".
    return QStringLiteral("Error %1").arg(int(error));
}

QString describe(const Failure &failure)
{
    // Overflow with detail "key x" reads "Overflow: key x"; an empty detail leaves the bare
    // wording.
    return failure.detail.isEmpty() ? describe(failure.code)
                                    : describe(failure.code) + QLatin1String(": ") + failure.detail;
}

} // namespace Platform
