// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu: its items, the build code through the clipboard (copy, paste, codes that are not
// codes), and the reference pinned from the sheet, a character file or a build code.
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <array>
#include <string>

#include "ui/document/file_commands.h"
#include "ui/paper_doll_view.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// The build code of the sheet the program opens with: Philar at level 1, nothing allocated,
// every position worn, no booster, the weapon variant 1.
const QString kStartUpCode =
    QStringLiteral("VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF");

void trigger(const TForm1& window, const char* item) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (!action)
        qFatal("no menu item %s", item);
    action->trigger();
}

QAction* menuItem(const TForm1& window, const char* name) { return window.findChild<QAction*>(name); }

void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString clipboard() { return QGuiApplication::clipboard()->text(); }

using Fields = std::array<std::string, kFieldCount>;

// Kitara at level 300 with four points in Spirit; ring 1 on Spirit, rings 2 and 3 on Power,
// weapon type 1, every option 0.
const QByteArray kKitaraFile =
    QByteArray("Kitara\n300\n0\n0\n4\n0\n0\n") + QByteArray("\x02\x04\x04\x01", 4) + QByteArray(11, '\0');

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class EditMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setClipboard(QString());
        window = shownWindow();
    }
    void cleanup() { window.reset(); }

    void theEditMenuStandsBetweenFileAndHelp() {
        QStringList titles;
        for (QAction* a : window->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
        auto* edit = control<QMenu>(*window, "EditMenu1");
        QCOMPARE(window->menuBar()->actions()[1]->menu(), edit);
        QStringList items;
        QStringList names;
        for (QAction* a : edit->actions()) {
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            names << a->objectName();
        }
        QCOMPARE(items, (QStringList{"&Undo", "&Redo", "-", "&Copy Build Code", "&Paste Build Code", "-",
                                     "P&in as Reference", "Compare with &File...", "Compare with &Build Code",
                                     "C&lear Reference"}));
        QCOMPARE(names, (QStringList{"Undo1", "Redo1", "N3", "CopyCode1", "PasteCode1", "N2", "Pin1",
                                     "CompareFile1", "CompareCode1", "ClearReference1"}));
        // No name is taken twice: the fields are Edit1 to Edit33.
        for (const QString& name : names + QStringList{"EditMenu1"})
            QCOMPARE(window->findChildren<QObject*>(name).size(), 1);
    }

    void theStartUpSheetsCodeGoesToTheClipboard() {
        MessageRecorder messages;
        trigger(*window, "CopyCode1");
        QCOMPARE(clipboard(), kStartUpCode);
        QVERIFY(messages.messages.empty());
    }

    // Copy, change the sheet in every way a code keeps, paste back: the sheet is as it was, on
    // this window and on another.
    void aCopiedCodePastesBackTheSameSheet() {
        retype(control<QLineEdit>(*window, "Edit30"), "620");
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(4); // Kitara
        retype(control<QLineEdit>(*window, "Edit17"), "3");
        click(*window, "Button3");
        click(*window, "Button3");
        click(*window, "Button7");
        QTest::mouseClick(control<QRadioButton>(*window, "RadioButton3"), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox2"), Qt::LeftButton);
        window->popupMenu("PopupHelm")->actions()[4]->trigger();                          // Sigrium
        release(control<ui::PaperDollView>(*window, "Image1"), 120, 280, Qt::LeftButton); // boots off
        const Fields before = window->calc().state().fields;
        QCOMPARE(QString::fromStdString(before[index(FieldId::Character)]), QStringLiteral("Kitara"));
        trigger(*window, "CopyCode1");
        const QString code = clipboard();
        QVERIFY(code.startsWith(QStringLiteral("VTH1:")));
        QVERIFY(code != kStartUpCode);

        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(0); // Vuduz
        retype(control<QLineEdit>(*window, "Edit30"), "12");
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox2"), Qt::LeftButton);
        release(control<ui::PaperDollView>(*window, "Image1"), 120, 280, Qt::LeftButton);
        QVERIFY(window->calc().state().fields != before);

        MessageRecorder messages;
        trigger(*window, "PasteCode1");
        QVERIFY(messages.messages.empty());
        QCOMPARE(window->calc().state().fields, before);
        QVERIFY(widgetsShowCore(*window));
        QVERIFY(!window->calc().worn(Worn::Boots));
        QVERIFY(window->calc().booster(2));
        QVERIFY(control<QCheckBox>(*window, "CheckBox2")->isChecked());
        QCOMPARE(window->calc().option(OptionId::Helm), 4);

        auto other = shownWindow();
        trigger(*other, "PasteCode1");
        QCOMPARE(other->calc().state().fields, before);
        QVERIFY(widgetsShowCore(*other));
        QCOMPARE(clipboard(), code); // pasting leaves the clipboard alone
    }

    // A code copied out of a chat line keeps its line breaks and blanks: they do not count.
    void blanksAndLineBreaksAroundACodeDoNotCount() {
        retype(control<QLineEdit>(*window, "Edit30"), "77");
        setClipboard(
            QStringLiteral("  VTH1:UGhpbGFyCjEKMAowCjAK\r\nMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF\n"));
        MessageRecorder messages;
        trigger(*window, "PasteCode1");
        QVERIFY(messages.messages.empty());
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
    }

    void textsThatAreNotCodesChangeNothing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        const QString wrongCrc = kStartUpCode.left(kStartUpCode.size() - 1) + QLatin1Char('E');
        const QString otherPrefix = QStringLiteral("VTH2:") + kStartUpCode.mid(5);
        const QString cut = kStartUpCode.left(kStartUpCode.size() - 4);
        const QString accented = kStartUpCode + QStringLiteral("\u00e9");
        for (const char* item : {"PasteCode1", "CompareCode1"}) {
            const auto row = [item](const char* what, const QString& text) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(item), QLatin1String(what))))
                    << QString::fromLatin1(item) << text;
            };
            row("empty clipboard", QString());
            row("a sentence", QStringLiteral("hello there"));
            row("a character file's text", QStringLiteral("Philar\n1\n0\n0\n0\n0\n0\n"));
            row("a changed checksum", wrongCrc);
            row("another prefix", otherPrefix);
            row("cut short", cut);
            row("a letter after it", accented);
        }
    }

    void textsThatAreNotCodesChangeNothing() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        retype(control<QLineEdit>(*window, "Edit30"), "250");
        click(*window, "Button1");
        trigger(*window, "Pin1");
        const Fields pinned = window->comparison().reference()->fields;
        retype(control<QLineEdit>(*window, "Edit30"), "300");
        const Fields before = window->calc().state().fields;
        setClipboard(text);

        MessageRecorder messages;
        trigger(*window, qPrintable(item));
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Build Code Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Not a valid build code"));
        QCOMPARE(window->calc().state().fields, before);
        QVERIFY(window->comparison().reference());
        QCOMPARE(window->comparison().reference()->fields, pinned);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("300"));
        QCOMPARE(clipboard(), text);
    }

    // Another program's text may be of any size: up to 64 KiB characters a code may have blanks
    // and line breaks around it, a longer text is no code, whatever it holds.
    void aTextPastTheBoundIsNoCode_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        for (const char* item : {"PasteCode1", "CompareCode1"}) {
            const auto row = [item](const char* what, int length, bool taken) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(item), QLatin1String(what))))
                    << QString::fromLatin1(item) << length << taken;
            };
            row("65,536 characters", 65536, true);
            row("65,537 characters", 65537, false);
            row("four million characters", 4 * 1024 * 1024, false);
        }
    }
    void aTextPastTheBoundIsNoCode() {
        QFETCH(QString, item);
        QFETCH(int, length);
        QFETCH(bool, taken);
        retype(control<QLineEdit>(*window, "Edit30"), "77");
        const Fields before = window->calc().state().fields;
        // The start-up sheet's code on a line of its own, then blanks up to the length.
        QString text = kStartUpCode + QLatin1Char('\n');
        text += QString(length - text.size(), QLatin1Char(' '));
        QCOMPARE(text.size(), length);
        setClipboard(text);

        MessageRecorder messages;
        trigger(*window, qPrintable(item));
        const bool pasting = item == QLatin1String("PasteCode1");
        if (taken) {
            QVERIFY(messages.messages.empty());
            if (pasting) {
                QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));
            } else {
                QVERIFY(window->comparison().reference());
                QCOMPARE(window->comparison().reference()->fields[index(FieldId::Level)], std::string("1"));
            }
            return;
        }
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Build Code Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Not a valid build code"));
        QCOMPARE(window->calc().state().fields, before);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("77"));
        QVERIFY(!window->comparison().reference());
    }

    // A line feed in a field would end its line early in the code as in a file.
    void aSheetThatCannotBeSavedHasNoCode() {
        window->calc().typeText(FieldId::Character, "Phi\nlar");
        copyingGivesNoCode();
    }

    // A name of 131,000 letters pasted into the box (which keeps Qt's 32,767 of them) would make a
    // code of tens of thousands of characters, more than any reader takes.
    void aSheetWhoseCodeIsTooLongHasNoCode() {
        QLineEdit* box = control<QComboBox>(*window, "ComboBox1")->lineEdit();
        setClipboard(QString(131000, 'a'));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(window->calc().state().fields[index(FieldId::Character)].size() > 3030);
        copyingGivesNoCode();
    }

    void pinningKeepsTheSheetAsItStoodAndClearingGreysTheItem() {
        QAction* clear = menuItem(*window, "ClearReference1");
        QVERIFY(!window->comparison().reference());
        QVERIFY(!clear->isEnabled());
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        trigger(*window, "Pin1");
        QVERIFY(clear->isEnabled());
        const auto& reference = window->comparison().reference();
        QVERIFY(reference);
        QCOMPARE(reference->fields[index(FieldId::Level)], std::string("40"));
        QCOMPARE(reference->fields[index(FieldId::BonusPointsLeft)], std::string("80"));
        retype(control<QLineEdit>(*window, "Edit30"), "41"); // later edits do not reach it
        QCOMPARE(reference->fields[index(FieldId::Level)], std::string("40"));
        trigger(*window, "ClearReference1");
        QVERIFY(!window->comparison().reference());
        QVERIFY(!clear->isEnabled());
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("41")); // the sheet is left alone
    }

    // The reference is the sheet opening the file makes: the same fields a window shows after
    // File > Open of that file. The sheet itself is left alone.
    void comparingWithAFilePinsWhatOpeningItMakes() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kitara.vth");
        QVERIFY(writeFile(path, kKitaraFile));
        QStringList asked;
        window->files().setFileChooser([&](QFileDialog& d) {
            asked << d.objectName();
            return path;
        });
        retype(control<QLineEdit>(*window, "Edit30"), "9");
        const Fields before = window->calc().state().fields;
        MessageRecorder messages;
        trigger(*window, "CompareFile1");
        QVERIFY(messages.messages.empty());
        QCOMPARE(asked, QStringList{"OpenDialog1"});
        QCOMPARE(window->calc().state().fields, before);
        QVERIFY(menuItem(*window, "ClearReference1")->isEnabled());
        const Fields& reference = window->comparison().reference()->fields;
        QCOMPARE(reference[index(FieldId::Character)], std::string("Kitara"));
        QCOMPARE(reference[index(FieldId::Level)], std::string("300"));
        QCOMPARE(reference[index(FieldId::AllocSpr)], std::string("4"));

        auto opened = shownWindow();
        opened->files().setFileChooser([&](QFileDialog&) { return path; });
        trigger(*opened, "Open1");
        QCOMPARE(reference, opened->calc().state().fields);
    }

    void aFileThatCannotBeReadLeavesTheReference_data() {
        QTest::addColumn<QByteArray>("bytes"); // nothing: no such file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("ending early") << kKitaraFile.left(kKitaraFile.size() - 1);
        QTest::newRow("empty") << QByteArray("", 0);
    }

    void aFileThatCannotBeReadLeavesTheReference() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("sheet.vth");
        if (!bytes.isNull())
            QVERIFY(writeFile(path, bytes));
        window->files().setFileChooser([&](QFileDialog&) { return path; });
        trigger(*window, "Pin1");
        const Fields pinned = window->comparison().reference()->fields;
        retype(control<QLineEdit>(*window, "Edit30"), "500");
        MessageRecorder messages;
        trigger(*window, "CompareFile1");
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("File Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Error reading from file"));
        QCOMPARE(window->comparison().reference()->fields, pinned);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("500"));
    }

    void cancellingTheFileDialogChangesNothing() {
        MessageRecorder messages;
        window->files().setFileChooser([](QFileDialog&) { return QString(); });
        trigger(*window, "CompareFile1");
        QVERIFY(messages.messages.empty());
        QVERIFY(!window->comparison().reference());
        QVERIFY(!menuItem(*window, "ClearReference1")->isEnabled());
    }

    // The reference is the sheet pasting the code makes; the sheet itself is left alone.
    void comparingWithACodePinsWhatPastingItMakes() {
        retype(control<QLineEdit>(*window, "Edit30"), "620");
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2); // Destino
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox1"), Qt::LeftButton);
        trigger(*window, "CopyCode1");
        const Fields copied = window->calc().state().fields;

        auto other = shownWindow();
        retype(control<QLineEdit>(*other, "Edit30"), "15");
        const Fields before = other->calc().state().fields;
        MessageRecorder messages;
        trigger(*other, "CompareCode1");
        QVERIFY(messages.messages.empty());
        QCOMPARE(other->calc().state().fields, before);
        QVERIFY(other->comparison().reference());
        QCOMPARE(other->comparison().reference()->fields, copied);
        QVERIFY(menuItem(*other, "ClearReference1")->isEnabled());
    }

private:
    // Copy Build Code on a sheet that has no code: the one message, and the clipboard as it was.
    void copyingGivesNoCode() {
        setClipboard(QStringLiteral("kept"));
        MessageRecorder messages;
        trigger(*window, "CopyCode1");
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Build Code Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Cannot make a build code of this sheet"));
        QCOMPARE(clipboard(), QStringLiteral("kept"));
    }

    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
