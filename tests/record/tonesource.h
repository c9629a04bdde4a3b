#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

// A source of the test's own on the sound server, a sine tone fed by the server itself, gone with
// the object. Not loaded without pactl or a server.
class ToneSource {
public:
    explicit ToneSource(int hertz)
        : m_pactl(QStandardPaths::findExecutable(QStringLiteral("pactl"))),
          m_name("quiz_tone_" + QByteArray::number(QCoreApplication::applicationPid()))
    {
        if (m_pactl.isEmpty())
            return;
        QProcess load;
        load.start(m_pactl, {QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                             QStringLiteral("source_name=") + QString::fromLatin1(m_name),
                             QStringLiteral("frequency=%1").arg(hertz), QStringLiteral("rate=22050")});
        if (load.waitForFinished(60000) && load.exitStatus() == QProcess::NormalExit && load.exitCode() == 0)
            m_module = QString::fromLatin1(load.readAllStandardOutput().trimmed());
    }
    ~ToneSource()
    {
        if (!m_module.isEmpty())
            QProcess::execute(m_pactl, {QStringLiteral("unload-module"), m_module});
    }
    ToneSource(const ToneSource&) = delete;
    ToneSource& operator=(const ToneSource&) = delete;

    bool loaded() const { return !m_module.isEmpty(); }
    const QByteArray& name() const { return m_name; }

private:
    QString m_pactl;
    QByteArray m_name;
    QString m_module;
};
