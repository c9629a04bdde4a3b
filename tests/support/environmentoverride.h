#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace support {

// Sets an environment variable for as long as it lives; libpulse reads its server, sink and source there.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QByteArray& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_before = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (m_before)
            qputenv(m_name, *m_before);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<QByteArray> m_before;
};

} // namespace support
