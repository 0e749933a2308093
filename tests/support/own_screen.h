#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

// A test function that needs a screen of a given size runs its data row again in a copy of its
// program whose offscreen platform has just that screen.

// Set in the copy of the program that runs on a screen of its own.
constexpr char OnItsOwnScreen[] = "KICKTALK_TEST_OWN_SCREEN";

inline bool onItsOwnScreen() {
    return qEnvironmentVariableIsSet(OnItsOwnScreen);
}

// Runs the current test function with its data row again, in a copy of this program whose
// offscreen platform has one screen of `size` pixels at `scale` percent, the system's scaling
// (as logical dots per inch, or as QT_SCALE_FACTOR).
inline bool passesOnItsOwnScreen(const QSize &size, int scale, bool scaleFactor, QString *output) {
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    const int dpi = scaleFactor ? 96 : 96 * scale / 100;
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QStringLiteral(R"({"screens": [{"name": "laptop", "width": %1, "height": %2,
                                        "logicalDpi": %3, "logicalBaseDpi": 96}]})")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(dpi)
                         .toUtf8()) < 0 ||
        !config.flush())
        qFatal("cannot write the screen's configuration");
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform's options are parted by colons, which a Windows path holds: the child runs
    // in the folder of its configuration and names it alone.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=screen.json"));
    if (scaleFactor)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale / 100.0));
    environment.insert(QLatin1String(OnItsOwnScreen), QStringLiteral("1"));
    QProcess child;
    child.setWorkingDirectory(dir.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                             QLatin1String(QTest::currentDataTag()))});
    const bool ended = child.waitForFinished(60000);
    *output = QString::fromLocal8Bit(child.readAll());
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}
