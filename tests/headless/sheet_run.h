// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built vanthir-sheet in a scratch working folder and reads back what it printed.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "support/picture_copy.h"

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }
inline void PrintTo(const QJsonObject& o, std::ostream* os) {
    *os << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonArray& a, std::ostream* os) {
    *os << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}
inline void PrintTo(const QJsonValue& v, std::ostream* os) {
    *os << QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
}

namespace vsc::test {

// A file's bytes, empty when it cannot be read.
inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SheetResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // The JSON document on standard output (empty when it does not parse).
    QJsonObject json() const {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return doc.object();
    }
    QStringList errLines() const { return QString::fromUtf8(err).split('\n', Qt::SkipEmptyParts); }
};

// The keys of the object at `path` (nested object keys from the top), in the order written.
QStringList orderedKeys(const QByteArray& raw, const QStringList& path);

// A scratch folder to run in: the program finds no pictures there, and relative file names of
// --save and --open land in it.
class SheetFolder {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    // `waitMs` only guards against a run that hangs: the run is killed and the test fails.
    SheetResult run(const QStringList& arguments, int waitMs = 60000) const {
        return start(QStringLiteral(VSC_SHEET_PROGRAM), arguments, waitMs);
    }
    // Runs the program from a shell after the shell's own commands (such as `umask 027`).
    SheetResult runAfter(const QString& shellCommands, const QStringList& arguments) const {
        return start(
            QStringLiteral("/bin/sh"),
            QStringList{"-c", shellCommands + "; exec \"$0\" \"$@\"", QStringLiteral(VSC_SHEET_PROGRAM)} +
                arguments,
            60000);
    }
    // Runs with --json and expects no error.
    QJsonObject json(QStringList arguments) const {
        arguments << "--json";
        const SheetResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.json();
    }

private:
    SheetResult start(const QString& program, const QStringList& arguments, int waitMs) const {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.setProgram(program);
        p.setArguments(arguments);
        p.start();
        SheetResult r;
        if (!p.waitForFinished(waitMs)) {
            ADD_FAILURE() << "vanthir-sheet did not finish";
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    QTemporaryDir dir_;
};

// The sheet's part of a document: everything but what a run reports about itself (the hint, the
// errors, the build code and the comparison).
inline QJsonObject sheetPart(QJsonObject j) {
    for (const char* key : {"hint", "errors", "code", "comparison"})
        j.remove(key);
    return j;
}

} // namespace vsc::test
