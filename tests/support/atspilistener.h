#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

namespace support {

// What a screen reader says without the focus moving: a listener on the session's AT-SPI bus that
// keeps the text of every announcement and the name of every notification or alert shown.
class AtSpiListener : public QObject {
    Q_OBJECT
public:
    AtSpiListener();
    ~AtSpiListener() override;

    // Whether the session has an accessibility bus and the listener is on it.
    bool connected() const { return m_bus.isConnected(); }
    // Waits up to three seconds for `text` to be said.
    bool heard(const QString& text) const;

    QStringList texts;

private slots:
    void heard(const QDBusMessage& message);

private:
    void collect(const QVariant& value);
    void collect(const QDBusArgument& argument);

    QDBusConnection m_bus;
};

// Whether the program's accessibility is on, as it is on an accessibility bus: waits a moment for
// it, and then for the registry to tell the program of the listener's events.
bool accessibilityActive();

} // namespace support
