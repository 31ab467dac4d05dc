// SPDX-License-Identifier: MIT
// How the program ends from an error report, the failed start-up, and the
// debug log; each scenario runs in a child process.

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "child_scenarios.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace {
struct Ended {
    int exitCode = -1;
    QString output;
    QString errors;
};

Ended RunScenario(
    const QString& scenario, const QStringList& arguments = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& workingDirectory = {}) {
    QProcess child;
    child.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty()) child.setWorkingDirectory(workingDirectory);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{"--child", scenario} + arguments);
    if (!child.waitForFinished(60000)) {
        qWarning("scenario %s did not end within 60 s", qPrintable(scenario));
        child.kill();
        child.waitForFinished();
        return {};
    }
    if (child.exitStatus() != QProcess::NormalExit) {
        qWarning("scenario %s crashed", qPrintable(scenario));
        return {};
    }
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

// What a scenario prints for a report: the caption, then the text.
QString PrintedReport(const QString& message) {
    return QStringLiteral("kalkulacka\n") + ReportText(message) + QLatin1Char('\n');
}

const QString kAbcReport = PrintedReport(QStringLiteral("\"abc\" is an invalid float."));

// Every file below path, however deep.
QStringList FilesBelow(const QString& path) {
    QStringList files;
    QDirIterator found(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (found.hasNext()) files.append(found.next());
    return files;
}

const QString kAbcLogLine = QStringLiteral("TApplication.HandleException \"abc\" is an invalid float");

// What is there to read at the descriptor now, without waiting.
QString Unread(int descriptor) {
    QByteArray read;
    char buffer[4096];
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        read.append(buffer, count);
    return QString::fromUtf8(read);
}

// A path to write a log to, with the descriptor of what reads it, if any.
struct LogTarget {
    QString path;
    int reader = -1;  // read once the child has ended
    int keptOpen = -1;
};

void Close(const LogTarget& target) {
    for (const int descriptor : {target.reader, target.keptOpen})
        if (descriptor >= 0) ::close(descriptor);
}

LogTarget ReadFifo(const QString& path) {
    if (mkfifo(path.toLocal8Bit().constData(), 0600) != 0) return {};
    return {path, ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK)};
}

// A pseudo-terminal, as a user running the program in a terminal has one.
LogTarget Terminal() {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return {};
    const QString path = QString::fromLocal8Bit(ptsname(terminal));
    // Held open, so what the program wrote stays to be read after it ended.
    return {path, terminal, ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY)};
}
}  // namespace

class EndingTest : public QObject {
    Q_OBJECT

private slots:
    void answerToReport_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("OK goes on") << "report-ok" << kReturnedToWindow;
        QTest::newRow("Cancel ends") << "report-cancel" << 0;
        QTest::newRow("Esc ends") << "report-escape" << 0;
        QTest::newRow("closing the box ends") << "report-close" << 0;
    }
    void answerToReport() {
        QFETCH(QString, scenario);
        QFETCH(int, exitCode);
        const Ended ended = RunScenario(scenario);
        QCOMPARE(ended.exitCode, exitCode);
        QCOMPARE(ended.output, kAbcReport);
    }

    void closingTheWindowEnds() {
        QCOMPARE(RunScenario(QStringLiteral("close-window")).exitCode, 0);
    }

    void secondErrorDuringReportEnds() {
        const Ended ended = RunScenario(QStringLiteral("second-error"));
        QCOMPARE(ended.exitCode, 0);
        QCOMPARE(ended.output, kAbcReport);  // the second error is not reported
    }

    void missingStoredDescription_data() {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("OK") << "startup-missing-ok";
        QTest::newRow("Cancel") << "startup-missing-cancel";
    }
    void missingStoredDescription() {
        QFETCH(QString, scenario);
        const Ended ended = RunScenario(scenario);
        QCOMPARE(ended.exitCode, 217);
        QCOMPARE(ended.output,
                 PrintedReport(QStringLiteral(
                     "Form resource TMissing not found. For resourceless forms CreateNew "
                     "constructor must be used. See the global variable "
                     "RequireDerivedFormResource.")));
    }

    // A description that lacks a component the class declares stops the
    // start-up with an error that names it.
    void storedDescriptionLackingAComponent() {
        const Ended ended = RunScenario(QStringLiteral("startup-lacking-ok"));
        QCOMPARE(ended.exitCode, 217);
        QCOMPARE(ended.output,
                 PrintedReport(QStringLiteral("Invalid description of TLacking: <widget "
                                              "name=\"Label3\">: missing; TLacking declares it.")));
    }

    // Qt's own options on the command line change nothing; the platform is
    // still chosen by QT_QPA_PLATFORM (offscreen here, also against -platform).
    void onlyTheProgramsOwnOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList();
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Other"};
        QTest::newRow("-platform") << QStringList{"-platform", "minimal"};
        QTest::newRow("all, and the debug log")
            << QStringList{"-reverse", "--debug-log=/dev/null", "-qwindowtitle", "Other",
                           "-platform", "minimal"};
    }
    void onlyTheProgramsOwnOption() {
        QFETCH(QStringList, arguments);
        const Ended ended = RunScenario(QStringLiteral("show-window"), arguments);
        QCOMPARE(ended.exitCode, kReturnedToWindow);
        QCOMPARE(ended.output, QStringLiteral("offscreen\nleft-to-right\nKalkulacka\n"));
    }

    void debugLogOnlyWhenAsked() {
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString byOption = directory.filePath("option.log");
        const QString byVariable = directory.filePath("variable.log");
        const QString byBoth = directory.filePath("both-variable.log");
        QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
        plain.remove(QStringLiteral("kalkulacka_debuglog"));
        QProcessEnvironment withVariable = plain;

        // Unasked, no log is written: not in the working directory, the home
        // folder or the temporary folder, all of them in an empty folder here.
        // Caches written by the libraries stay where they were.
        QTemporaryDir unasked;
        QVERIFY(unasked.isValid());
        QProcessEnvironment quiet = plain;
        quiet.insert(QStringLiteral("XDG_CACHE_HOME"),
                     QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
        for (const char* variable : {"HOME", "TMPDIR"}) {
            const QString folder = unasked.filePath(QString::fromLatin1(variable).toLower());
            QVERIFY(QDir().mkpath(folder));
            quiet.insert(QString::fromLatin1(variable), folder);
        }
        QCOMPARE(RunScenario("report-ok", {}, quiet, unasked.path()).exitCode, kReturnedToWindow);
        QCOMPARE(FilesBelow(unasked.path()), QStringList());

        QCOMPARE(RunScenario("report-ok", {"--debug-log=" + byOption}, plain).exitCode,
                 kReturnedToWindow);
        withVariable.insert(QStringLiteral("kalkulacka_debuglog"), byVariable);
        QCOMPARE(RunScenario("report-ok", {}, withVariable).exitCode, kReturnedToWindow);
        withVariable.insert(QStringLiteral("kalkulacka_debuglog"), byBoth);
        QCOMPARE(RunScenario("report-ok", {"--debug-log=" + byOption}, withVariable).exitCode,
                 kReturnedToWindow);
        QVERIFY(!QFile::exists(byBoth));  // the option wins

        // The longest message, NUL byte and all, goes to the log whole.
        const QString longest = directory.filePath("longest.log");
        QCOMPARE(RunScenario("report-longest-ok", {"--debug-log=" + longest}, plain).exitCode,
                 kReturnedToWindow);
        QFile longestLog(longest);
        QVERIFY(longestLog.open(QIODevice::ReadOnly));
        QByteArray amount(32767, 'x');
        amount[1] = '\0';
        const QByteArray reported = "TApplication.HandleException \"" + amount + "\" is an invalid float\n";
        QVERIFY(longestLog.readAll().startsWith(reported));

        for (const QString& path : {byOption, byVariable}) {
            QFile log(path);
            QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(path));
            const QStringList lines =
                QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
            const QString reported =
                QStringLiteral("TApplication.HandleException \"abc\" is an invalid float");
            QCOMPARE(lines.count(reported), path == byOption ? 2 : 1);
            QVERIFY(lines.size() > 2 * lines.count(reported));  // each followed by its back-trace
            QVERIFY(lines.first() == reported);
        }
    }

    // Whatever the debug log's path names, the report shows and the program
    // goes on, or ends with its usual code; the failing log says nothing and
    // never holds the window up. (A FIFO no one reads would block an open
    // that waits.)
    void debugLogThatCannotBeWritten_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("exitCode");
        QVERIFY(folder_.isValid());
        const QString fifo = folder_.filePath(QStringLiteral("unread.fifo"));
        QVERIFY(mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
        // Root writes any file of its own: a file of the kernel's then.
        QString unwritable = QStringLiteral("/proc/version");
        if (getuid() != 0) {
            unwritable = folder_.filePath(QStringLiteral("read-only.log"));
            QFile file(unwritable);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner));
        }
        const QString tooLong = folder_.filePath(QString(300, QLatin1Char('x')) + ".log");
        for (const QString& scenario : {QStringLiteral("report-ok"), QStringLiteral("report-cancel")}) {
            const int exitCode = scenario == "report-ok" ? kReturnedToWindow : 0;
            const auto row = [&](const char* name, const QString& path) {
                QTest::addRow("%s, %s", name, qPrintable(scenario)) << path << scenario << exitCode;
            };
            row("a folder", folder_.path());
            row("a FIFO no one reads", fifo);
            row("an unwritable file", unwritable);
            row("a full disk", QStringLiteral("/dev/full"));
            row("a name too long", tooLong);
            row("a missing folder", folder_.filePath(QStringLiteral("missing/kalkulacka.log")));
        }
    }
    void debugLogThatCannotBeWritten() {
        QFETCH(QString, path);
        QFETCH(QString, scenario);
        QFETCH(int, exitCode);
        const Ended ended = RunScenario(scenario, {"--debug-log=" + path});
        QCOMPARE(ended.exitCode, exitCode);
        QCOMPARE(ended.output, kAbcReport);
        // Qt's own notes only, as without a log.
        QCOMPARE(ended.errors, RunScenario(scenario).errors);
    }

    // The places a user may mean keep getting the log.
    void debugLogWhereTheUserMeans() {
        QVERIFY(folder_.isValid());
        const Ended toNothing = RunScenario(QStringLiteral("report-ok"), {"--debug-log=/dev/null"});
        QCOMPARE(toNothing.exitCode, kReturnedToWindow);
        QCOMPARE(toNothing.output, kAbcReport);

        const Ended toErrors = RunScenario(QStringLiteral("report-ok"), {"--debug-log=/dev/stderr"});
        QCOMPARE(toErrors.exitCode, kReturnedToWindow);
        QVERIFY2(toErrors.errors.contains(kAbcLogLine + '\n'), qPrintable(toErrors.errors));

        const LogTarget pipe = ReadFifo(folder_.filePath(QStringLiteral("read.fifo")));
        const LogTarget terminal = Terminal();
        for (const LogTarget* each : {&pipe, &terminal}) {
            const LogTarget& target = *each;
            QVERIFY2(target.reader >= 0, qPrintable(target.path));
            const Ended ended = RunScenario(QStringLiteral("report-ok"), {"--debug-log=" + target.path});
            const QString read = Unread(target.reader);
            Close(target);
            QCOMPARE(ended.exitCode, kReturnedToWindow);
            QCOMPARE(ended.output, kAbcReport);
            // A terminal ends its lines with a carriage return too.
            QVERIFY2(read.startsWith(kAbcLogLine + (each == &terminal ? "\r\n" : "\n")),
                     qPrintable(target.path + ": " + read));
        }
    }

    // A log whose reader stops taking what is written, while the longest
    // report (about 98 kB, more than a pipe holds) is written: the report
    // still shows, and OK still goes back to the window.
    void debugLogThatStalls_data() {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("a FIFO whose reader stopped reading") << false;
        QTest::newRow("a terminal on hold (Ctrl-S)") << true;
    }
    void debugLogThatStalls() {
        QFETCH(bool, terminal);
        QVERIFY(folder_.isValid());
        const LogTarget target =
            terminal ? Terminal() : ReadFifo(folder_.filePath(QStringLiteral("stalled.fifo")));
        QVERIFY2(target.reader >= 0, qPrintable(target.path));
        // Output on hold, as Ctrl-S in the terminal puts it.
        if (terminal) QCOMPARE(tcflow(target.keptOpen, TCOOFF), 0);
        const Ended ended =
            RunScenario(QStringLiteral("report-longest-euros-ok"), {"--debug-log=" + target.path});
        const QString read = Unread(target.reader);
        Close(target);
        QCOMPARE(ended.exitCode, kReturnedToWindow);
        // A terminal on hold takes nothing at all.
        if (!terminal)
            QVERIFY2(read.startsWith(QStringLiteral("TApplication.HandleException \"\u20ac")),
                     qPrintable(read.left(80)));
    }

private:
    QTemporaryDir folder_;
};

static const bool registered = RegisterTest<EndingTest>();

#include "ending_test.moc"
