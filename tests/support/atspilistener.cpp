#include "tests/support/atspilistener.h"

#include <QAccessible>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTest>

namespace support {

namespace {

const QString kConnection = QStringLiteral("quiz-atspi-listener");
// What a screen reader speaks when it appears, wherever the focus is.
const QStringList kSpokenWhenShown = {QStringLiteral("notification"), QStringLiteral("alert")};

QString busAddress()
{
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    return address.isValid() ? address.value() : QString();
}

} // namespace

AtSpiListener::AtSpiListener() : m_bus(QDBusConnection::connectToBus(busAddress(), kConnection))
{
    if (!m_bus.isConnected())
        return;
    for (const char* member : {"StateChanged", "Announcement"})
        m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                      QString::fromLatin1(member), this, SLOT(heard(QDBusMessage)));
    for (const char* event : {"object:state-changed:showing", "object:announcement"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        call << QString::fromLatin1(event) << QStringList() << QString();
        m_bus.call(call);
    }
}

AtSpiListener::~AtSpiListener()
{
    QDBusConnection::disconnectFromBus(kConnection);
}

bool AtSpiListener::heard(const QString& text) const
{
    return QTest::qWaitFor([&] { return texts.contains(text); }, 30000);
}

void AtSpiListener::heard(const QDBusMessage& message)
{
    if (message.member() == QStringLiteral("Announcement")) {
        for (const QVariant& argument : message.arguments())
            collect(argument);
        return;
    }
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments[0].toString() != QStringLiteral("showing") ||
        arguments[1].toInt() != 1)
        return;
    // Asked without waiting: the program that answers runs in this thread.
    const QString service = message.service();
    const QString path = message.path();
    const auto ask = [this, service, path](const QString& interface, const QString& method,
                                           const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        return new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    };
    QDBusPendingCallWatcher* role =
        ask(QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"), {});
    connect(role, &QDBusPendingCallWatcher::finished, this, [this, ask](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QString> roleName = *answered;
        if (roleName.isError() || !kSpokenWhenShown.contains(roleName.value()))
            return;
        QDBusPendingCallWatcher* name =
            ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        connect(name, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* named) {
            named->deleteLater();
            for (const QVariant& argument : named->reply().arguments())
                collect(argument);
        });
    });
}

// The texts of an event's arguments, however deep its variants and structures wrap them.
void AtSpiListener::collect(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        collect(value.value<QDBusVariant>().variant());
    else if (value.userType() == qMetaTypeId<QDBusArgument>())
        collect(value.value<QDBusArgument>());
    else if (value.userType() == QMetaType::QString)
        texts << value.toString();
}
void AtSpiListener::collect(const QDBusArgument& argument)
{
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType:
        collect(argument.asVariant());
        return;
    case QDBusArgument::StructureType:
        argument.beginStructure();
        while (!argument.atEnd())
            collect(argument);
        argument.endStructure();
        return;
    case QDBusArgument::ArrayType:
        argument.beginArray();
        while (!argument.atEnd())
            collect(argument);
        argument.endArray();
        return;
    case QDBusArgument::MapType:
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            collect(argument);
            collect(argument);
            argument.endMapEntry();
        }
        argument.endMap();
        return;
    default:
        return;
    }
}

bool accessibilityActive()
{
    // Qt's offscreen platform has no bridge to the bus: nothing to wait for.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000))
        return false;
    QTest::qWait(500);
    return true;
}

} // namespace support
