// SPDX-License-Identifier: MIT
#include "dispatch.h"

#include "hostedcontrol.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QWindow>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

// Converts a caller's value to what the member expects: numbers to numbers
// with a range check, text to numbers when it reads as one, so callers that
// only hold text or doubles can still reach typed members.
Result<QVariant> coerce(const QVariant &value, QMetaType target)
{
    if (value.metaType() == target)
        return value;

    const int id = target.id();
    // The value as a number within [min, max], rounded (half to even) for
    // whole-number targets; checked before any conversion.
    auto checkedNumber = [&](double min, double max) -> Result<double> {
        bool ok = false;
        double d = value.toDouble(&ok);
        if (!ok && value.metaType().id() == QMetaType::Bool) {
            d = value.toBool() ? -1 : 0;
            ok = true;
        }
        if (!ok)
            return Result<double>(HostError::TypeMismatch);
        if (id != QMetaType::Float && id != QMetaType::Double)
            d = std::nearbyint(d);
        if (!std::isfinite(d) || d < min || d > max)
            return Result<double>(HostError::Overflow);
        return d;
    };
    auto numericRange = [&](double min, double max) -> Result<QVariant> {
        const auto d = checkedNumber(min, max);
        if (!d)
            return d.failure();
        QVariant v(d.value());
        v.convert(target);
        return v;
    };

    switch (id) {
    case QMetaType::Short: return numericRange(-32768, 32767);
    case QMetaType::UShort: return numericRange(0, 65535);
    case QMetaType::Int: return numericRange(-2147483648.0, 2147483647.0);
    case QMetaType::UInt: {
        // Colours travel as unsigned 32 bits; a negative Long is the same bits.
        const auto d = checkedNumber(-2147483648.0, 4294967295.0);
        if (!d)
            return d.failure();
        return QVariant::fromValue(quint32(quint64(qint64(d.value())) & 0xFFFFFFFFu));
    }
    case QMetaType::LongLong: return numericRange(-9.2e18, 9.2e18);
    case QMetaType::Float: return numericRange(-double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max()));
    case QMetaType::Double: return numericRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    case QMetaType::Bool: {
        // Numbers (non-zero is True) and the words True and False; any other
        // text is no Boolean, rather than quietly True.
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok)
            return QVariant(std::isnan(d) || d != 0);
        if (value.metaType().id() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return QVariant(true);
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return QVariant(false);
        }
        return Result<QVariant>(HostError::TypeMismatch);
    }
    default:
        break;
    }
    if (target.flags() & QMetaType::IsEnumeration) {
        const auto d = checkedNumber(-2147483648.0, 2147483647.0);
        if (!d)
            return d.failure();
        QVariant v(int(d.value()));
        v.convert(target);
        return v;
    }
    QVariant v = value;
    if (!v.convert(target))
        return Result<QVariant>(HostError::TypeMismatch);
    return v;
}

// Qt gives no meta-type for a reference parameter; the referred type does.
QMetaType parameterType(const QMetaMethod &method, int index)
{
    const QMetaType type = method.parameterMetaType(index);
    if (type.isValid())
        return type;
    QByteArray name = method.parameterTypes().value(index);
    if (name.endsWith('&'))
        name.chop(1);
    return QMetaType::fromName(name);
}

// The library (or program) a class was compiled into: its meta-object is
// static data of that library.
const void *libraryOf(const QMetaObject *meta)
{
#ifdef DLFO_STRUCT_HAS_EH_DBASE
    // The loader's own lookup by address; dladdr() would also search the
    // library's symbols for the nearest name, which is not wanted here.
    dl_find_object found;
    return _dl_find_object(const_cast<QMetaObject *>(meta), &found) == 0 ? static_cast<const void *>(found.dlfo_link_map)
                                                                          : nullptr;
#else
    Dl_info info;
    return dladdr(meta, &info) != 0 ? info.dli_fbase : nullptr;
#endif
}

// Where a class comes from, by the library its meta-object lies in. Every
// property a form sets asks for each class of the control's chain, so each
// class is asked about once. Qt's libraries and this one stay loaded while
// the program runs, so the answer for an address never changes, even if a
// component's library were unloaded and another mapped in its place.
struct ClassOrigin
{
    bool qt;
    bool host;
};

ClassOrigin originOf(const QMetaObject *meta)
{
    static const std::array<const void *, 3> qtLibraries{libraryOf(&QObject::staticMetaObject),
                                                         libraryOf(&QWindow::staticMetaObject),
                                                         libraryOf(&QWidget::staticMetaObject)};
    static const void *const hostLibrary = libraryOf(&HostedControl::staticMetaObject);
    thread_local QHash<const QMetaObject *, ClassOrigin> known;
    if (const auto found = known.constFind(meta); found != known.cend())
        return *found;
    const void *library = libraryOf(meta);
    const ClassOrigin origin{library && std::find(qtLibraries.cbegin(), qtLibraries.cend(), library) != qtLibraries.cend(),
                             library && library == hostLibrary};
    known.insert(meta, origin);
    return origin;
}

// Qt's classes are those compiled into Qt's libraries, whatever their names:
// a component's own class may start with Q as well.
bool isQtClass(const QMetaObject *meta)
{
    return originOf(meta).qt;
}

// The host layer's classes: those of this library.
bool isHostClass(const QMetaObject *meta)
{
    return originOf(meta).host;
}

// Classes of Qt and of the host layer; everything below them in a control's
// chain belongs to the component.
bool isFramework(const QMetaObject *meta)
{
    return isQtClass(meta) || isHostClass(meta);
}

// The component's own classes: from the most derived up to the first class
// of Qt or of the host layer. The most derived class is always the
// component's own (the host layer's built-in controls are components too),
// unless it is one of Qt's, which has no members of its own to offer.
struct OwnRange
{
    int firstProperty;
    int firstMethod;
};

OwnRange ownRange(const QMetaObject *meta)
{
    if (isQtClass(meta))
        return {meta->propertyCount(), meta->methodCount()};
    const QMetaObject *own = meta;
    while (own->superClass() && !isFramework(own->superClass()))
        own = own->superClass();
    return {own->propertyOffset(), own->methodOffset()};
}

// What the host layer provides to every control beside its own members. Only
// these few names reach past the component's classes, and only into the host
// layer's: never into Qt's QWidget or QObject, whose slots and properties
// (deleteLater, close, styleSheet, geometry...) are not part of any
// component's interface.
const QStringList &hostProvided()
{
    static const QStringList names{QStringLiteral("hwnd"),  QStringLiteral("Left"),   QStringLiteral("Top"),
                                   QStringLiteral("Width"), QStringLiteral("Height"), QStringLiteral("Visible"),
                                   QStringLiteral("Enabled")};
    return names;
}

bool isHostProvided(const QString &name)
{
    return hostProvided().contains(name, Qt::CaseInsensitive);
}

// The class of the chain that declares property or method `index`.
const QMetaObject *declaringClass(const QMetaObject *meta, int index, bool property)
{
    const QMetaObject *m = meta;
    while (m->superClass() && index < (property ? m->propertyOffset() : m->methodOffset()))
        m = m->superClass();
    return m;
}

// The component's own members shadow the host's: a control's "Enabled" or
// "Caption" is its own. So search from the most derived class.
int findProperty(const QMetaObject *meta, const QString &name)
{
    const int ownStart = ownRange(meta).firstProperty;
    const bool provided = isHostProvided(name);
    for (int i = meta->propertyCount() - 1; i >= 0; --i) {
        if (QString::fromLatin1(meta->property(i).name()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (i >= ownStart)
            return i;
        if (provided && isHostClass(declaringClass(meta, i, true)))
            return i;
    }
    return -1;
}

// The invokable or slot of that name taking that many arguments, among the
// component's own; -2 when the name exists with another count, -1 when it
// does not exist at all.
int findMethod(const QMetaObject *meta, const QString &name, qsizetype argumentCount)
{
    int found = -1;
    for (int i = meta->methodCount() - 1; i >= ownRange(meta).firstMethod; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Method && m.methodType() != QMetaMethod::Slot)
            continue;
        if (QString::fromLatin1(m.name()).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (m.parameterCount() == argumentCount)
            return i;
        found = -2;
    }
    return found;
}

Result<QVariant> invoke(QObject *object, int index, QVariantList &arguments)
{
    const QMetaMethod method = object->metaObject()->method(index);
    QVariantList converted;
    converted.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        auto c = coerce(arguments[i], parameterType(method, int(i)));
        if (!c)
            return Result<QVariant>(c.error(), QStringLiteral("argument %1 of %2").arg(i + 1).arg(QString::fromLatin1(method.name())));
        converted.append(c.value());
    }

    QVariant returned;
    const QMetaType returnType = method.returnMetaType();
    if (returnType.isValid() && returnType.id() != QMetaType::Void)
        returned = QVariant(returnType);

    std::vector<void *> argv(size_t(converted.size()) + 1, nullptr);
    argv[0] = returned.isValid() ? returned.data() : nullptr;
    for (qsizetype i = 0; i < converted.size(); ++i)
        argv[size_t(i) + 1] = converted[i].data();
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, index, argv.data());

    // By reference: what the member wrote into its arguments goes back to the caller.
    const QList<QByteArray> types = method.parameterTypes();
    for (qsizetype i = 0; i < converted.size(); ++i) {
        if (types.value(i).endsWith('&'))
            arguments[i] = converted[i];
    }
    if (returned.metaType() == QMetaType::fromType<Outcome>()) {
        Outcome outcome = returned.value<Outcome>();
        if (!outcome.ok()) {
            if (outcome.failure.detail.isEmpty())
                outcome.failure.detail = QString::fromLatin1(method.name());
            return Result<QVariant>(outcome.failure);
        }
        return outcome.value;
    }
    if (returned.metaType() == QMetaType::fromType<HostError>()) {
        const HostError error = returned.value<HostError>();
        if (error != HostError::None)
            return Result<QVariant>(error, QString::fromLatin1(method.name()));
        return QVariant();
    }
    return returned;
}

// Receives one signal of a component through a slot that has no declaration:
// the meta-call arrives here with the raw argument pointers, so a handler's
// write-back lands in the raiser's variables.
class EventSink : public QObject
{
public:
    EventSink(const QMetaMethod &signal, Dispatch::EventHandler handler, QObject *parent)
        : QObject(parent), m_signal(signal), m_handler(std::move(handler))
    {
    }

    int qt_metacall(QMetaObject::Call call, int id, void **argv) override
    {
        id = QObject::qt_metacall(call, id, argv);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id == 0)
            deliver(argv);
        return id - 1;
    }

private:
    void deliver(void **argv)
    {
        QVariantList arguments;
        for (int i = 0; i < m_signal.parameterCount(); ++i)
            arguments.append(QVariant(parameterType(m_signal, i), argv[i + 1]));
        m_handler(arguments);
        const QList<QByteArray> types = m_signal.parameterTypes();
        for (int i = 0; i < m_signal.parameterCount() && i < arguments.size(); ++i) {
            if (!types.value(i).endsWith('&'))
                continue;
            const QMetaType type = parameterType(m_signal, i);
            auto value = coerce(arguments[i], type);
            if (!value)
                continue;
            type.destruct(argv[i + 1]);
            type.construct(argv[i + 1], value.value().constData());
        }
    }

    QMetaMethod m_signal;
    Dispatch::EventHandler m_handler;
};

} // namespace

Result<QVariant> Dispatch::get(QObject *object, const QString &name, QVariantList indexes)
{
    if (!object)
        return Result<QVariant>(HostError::ObjectRequired, name);
    const QMetaObject *meta = object->metaObject();
    if (indexes.isEmpty()) {
        const int p = findProperty(meta, name);
        if (p >= 0 && meta->property(p).isReadable())
            return meta->property(p).read(object);
    }
    const int m = findMethod(meta, name, indexes.size());
    if (m == -2)
        return Result<QVariant>(HostError::WrongArgumentCount, name);
    if (m < 0)
        return Result<QVariant>(HostError::MemberNotFound, name);
    return invoke(object, m, indexes);
}

Result<void> Dispatch::set(QObject *object, const QString &name, const QVariant &value, QVariantList indexes)
{
    if (!object)
        return Result<void>(HostError::ObjectRequired, name);
    const QMetaObject *meta = object->metaObject();
    if (indexes.isEmpty()) {
        const int p = findProperty(meta, name);
        if (p >= 0 && meta->property(p).isWritable()) {
            const QMetaProperty property = meta->property(p);
            auto converted = coerce(value, property.metaType());
            if (!converted)
                return Result<void>(converted.error(), name);
            if (!property.write(object, converted.value()))
                return Result<void>(HostError::InvalidPropertyValue, name);
            return {};
        }
    }
    QVariantList arguments = indexes;
    arguments.append(value);
    const int m = findMethod(meta, QLatin1String("set") + name, arguments.size());
    if (m == -2)
        return Result<void>(HostError::WrongArgumentCount, name);
    if (m < 0)
        return Result<void>(HostError::MemberNotFound, name);
    QUILLORA_TRY(invoke(object, m, arguments));
    return {};
}

Result<QVariant> Dispatch::call(QObject *object, const QString &name, QVariantList &arguments)
{
    if (!object)
        return Result<QVariant>(HostError::ObjectRequired, name);
    const int m = findMethod(object->metaObject(), name, arguments.size());
    if (m == -2)
        return Result<QVariant>(HostError::WrongArgumentCount, name);
    if (m < 0)
        return Result<QVariant>(HostError::MemberNotFound, name);
    return invoke(object, m, arguments);
}

Result<QVariant> Dispatch::call(QObject *object, const QString &name, const QVariantList &arguments)
{
    QVariantList copy = arguments;
    return call(object, name, copy);
}

Result<QMetaObject::Connection> Dispatch::connectEvent(QObject *source, const QString &event,
                                                       QObject *context, EventHandler handler)
{
    if (!source)
        return Result<QMetaObject::Connection>(HostError::ObjectRequired, event);
    const QMetaObject *meta = source->metaObject();
    for (int i = ownRange(meta).firstMethod; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Signal
            || QString::fromLatin1(m.name()).compare(event, Qt::CaseInsensitive) != 0)
            continue;
        auto *sink = new EventSink(m, std::move(handler), context ? context : source);
        const QMetaObject::Connection c = QMetaObject::connect(
            source, i, sink, QObject::staticMetaObject.methodCount(), Qt::DirectConnection);
        return c;
    }
    return Result<QMetaObject::Connection>(HostError::MemberNotFound, event);
}

QStringList Dispatch::memberNames(const QObject *object)
{
    QStringList names;
    if (!object)
        return names;
    const QMetaObject *meta = object->metaObject();
    const OwnRange own = ownRange(meta);
    const auto add = [&names](const QString &name) {
        if (!names.contains(name))
            names.append(name);
    };
    QStringList properties, methods, events;
    for (int i = own.firstProperty; i < meta->propertyCount(); ++i)
        properties.append(QString::fromLatin1(meta->property(i).name()));
    for (int i = own.firstMethod; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        QString name = QString::fromLatin1(m.name());
        if (m.methodType() != QMetaMethod::Signal && name.size() > 3 && name.startsWith(QLatin1String("set"))
            && name.at(3).isUpper()) {
            // A property's own setter, invokable so that it can refuse a
            // value, is part of the property, not a member of its own.
            if (properties.contains(name.mid(3)))
                continue;
            // Without a property beside it, it is the setter of a write-only
            // property (with indexes, perhaps), named as the property.
            name = name.mid(3);
        }
        (m.methodType() == QMetaMethod::Signal ? events : methods).append(name);
    }
    // A class whose interface interleaves properties and methods says so;
    // only its own members count.
    const int order = meta->indexOfClassInfo("MemberOrder");
    if (order >= 0) {
        const QString declared = QString::fromLatin1(meta->classInfo(order).value());
        for (const QString &name : declared.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString member = name.trimmed();
            if (properties.contains(member) || methods.contains(member))
                add(member);
        }
    }
    // The dispatch interface (properties, then methods), then the events.
    for (const QStringList *group : {&properties, &methods, &events})
        for (const QString &name : *group)
            add(name);
    return names;
}

QStringList Dispatch::hostMemberNames()
{
    return hostProvided();
}

} // namespace Platform
