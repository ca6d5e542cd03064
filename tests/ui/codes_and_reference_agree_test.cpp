// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu in the window and its options in vanthir-sheet: the same copying, pinning,
// comparing and pasting leave the same sheet, the same reference, the same differences and the
// same build code.
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>

#include "ui/document/file_commands.h"
#include "ui/paper_doll_view.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// Finds the action by object name anywhere under the window. A wrong name ends the run with that
// name in the message, instead of a null pointer being used.
void trigger(const TForm1& window, const char* item) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (!action)
        qFatal("no menu item %s", item);
    action->trigger();
}

// Built from pointer and length, so the name needs no terminating zero.
QString fieldName(const FieldInfo& f) { return QString::fromLatin1(f.name.data(), qsizetype(f.name.size())); }

// A difference as the panel writes it: a sign before it, nothing for none.
QString written(qint64 d) {
    // 8 becomes "+8" and 0 an empty text; -1 needs no help, as the number brings its own minus.
    return d == 0 ? QString() : d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d);
}

} // namespace

// The window is driven first, then vanthir-sheet is run with the same steps as options, and its
// JSON answer is compared with the window. The two lists of steps must stay in step: a change to
// one needs the same change, at the same place, in the other.
class CodesAndReferenceAgreeTest : public QObject {
    Q_OBJECT
private slots:
    void copyPinCompareAndPasteAgree() {
        if (QStringLiteral(VSC_SHEET_PROGRAM).isEmpty())
            QSKIP("vanthir-sheet is not built");
        QTemporaryDir dir;
        const QString file = dir.filePath("kitara.vth");
        {
            // The inner block closes the file, so its bytes are written out before the window or
            // the program reads it. The zeros are made by count because a plain C string would end
            // at the first of them.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Kitara\n300\n0\n0\n4\n0\n0\n") + QByteArray("\x02\x04\x04\x01", 4) +
                    QByteArray(11, '\0'));
        }
        MessageRecorder messages;
        auto window = shownWindow();
        // Stands in for the file dialog, so CompareFile1 gets this file without a player.
        window->files().setFileChooser([&](QFileDialog&) { return file; });
        auto* doll = control<ui::PaperDollView>(*window, "Image1");

        typeInto(control<QLineEdit>(*window, "Edit30"), "620");
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(4); // Kitara
        // The hover comes first because the attached menu goes with the part of the doll under the
        // pointer. Index 4 is the fifth item, the program's PopupHelm=4.
        hover(doll, 120, 20);
        doll->attachedMenu()->actions()[4]->trigger();
        click(*window, "Button3");
        click(*window, "Button3");
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox2"), Qt::LeftButton);
        trigger(*window, "CopyCode1");
        // Kept now, at level 620, because the second CopyCode1 overwrites the clipboard.
        const QString code = QGuiApplication::clipboard()->text();
        trigger(*window, "Pin1");
        typeInto(control<QLineEdit>(*window, "Edit30"), "300");
        click(*window, "Button1");
        // Replaces the reference pinned at level 620 with the file's sheet.
        trigger(*window, "CompareFile1");
        release(doll, 120, 280, Qt::LeftButton); // boots off
        trigger(*window, "PasteCode1");          // boots on again, level 620
        click(*window, "Button7");
        trigger(*window, "CopyCode1");
        QVERIFY(messages.messages.empty());

        // Copying has no option here, since the answer carries the final code itself. The pasted
        // code is the one the window copied, so the program must also read what the window writes.
        const QJsonObject sheet = runSheet(
            typedSteps("Level", "620") +
            QStringList{"--type", "Character=Kitara", "--hover", "120,20", "--menu", "PopupHelm=4", "--click",
                        "Button3", "--click", "Button3", "--click", "CheckBox2", "--pin"} +
            typedSteps("Level", "300") +
            QStringList{"--click", "Button1", "--compare", file, "--doll", "120,280", "--paste", code,
                        "--click", "Button7"});
        // Checked before the errors: an empty answer has no "errors" either, and would pass the
        // next line.
        QVERIFY(!sheet.isEmpty());
        QVERIFY(sheet["errors"].toArray().isEmpty());

        const QJsonObject fields = sheet["fields"].toObject();
        const QJsonObject comparison = sheet["comparison"].toObject();
        const QJsonObject reference = comparison["reference"].toObject();
        const QJsonObject delta = comparison["delta"].toObject();
        for (const FieldInfo& f : fieldTable()) {
            // A field absent from the answer reads as an empty string, so it agrees only with an
            // empty field in the window.
            QCOMPARE(QString::fromLatin1(window->calc().text(f.id)), fields[fieldName(f)].toString());
            QCOMPARE(QString::fromLatin1(window->comparison().reference()->fields[index(f.id)]),
                     reference[fieldName(f)].toString());
        }
        // Agreement alone would not show which reference was kept; level 300 is the file's, where
        // the pinned sheet had 620.
        QCOMPARE(reference["Character"].toString(), QStringLiteral("Kitara"));
        QCOMPARE(reference["Level"].toString(), QStringLiteral("300"));
        for (FieldId id : kComparedFields) {
            const QString name = fieldName(fieldInfo(id));
            // Each label is named after its field, as in DifferenceTotalStr, and must show the
            // program's number in the panel's form.
            QCOMPARE(control<QLabel>(*window, qPrintable(QStringLiteral("Difference") + name))->text(),
                     written(delta[name].toInteger()));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), sheet["code"].toString());
        QVERIFY(QGuiApplication::clipboard()->text() != code); // the last "+" is in the code
    }
};

QTEST_MAIN(CodesAndReferenceAgreeTest)
#include "codes_and_reference_agree_test.moc"
