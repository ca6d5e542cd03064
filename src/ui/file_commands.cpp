// File > Open and File > Save: the two file dialogs and the character file.
#include <QFileDialog>
#include <QStringList>

#include "storage/character_file.h"
#include "ui/error_display.h"
#include "ui/main_window.h"

namespace vsc {

namespace {

QString latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// "Text (*.a)|*.a|All (*.*)|*.*" as Qt's name filters. "*.*" means every file, with or without
// a dot, as it does on the desktop the filter was written for.
QStringList nameFilters(std::string_view filter) {
    const QStringList parts = latin1(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        const qsizetype open = text.lastIndexOf(QLatin1String(" ("));
        if (open >= 0)
            text.truncate(open);
        out << QStringLiteral("%1 (%2)").arg(text, patterns);
    }
    return out;
}

void report(const FileResult& result) {
    if (!result.ok)
        ui::showFileError(latin1(result.caption), latin1(result.message));
}

} // namespace

QFileDialog* TForm1::buildFileDialog(const char* name, int acceptMode) {
    auto* dialog = new QFileDialog(this);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(static_cast<QFileDialog::AcceptMode>(acceptMode));
    // Neither dialog insists that the typed name exists; reading reports a missing file.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(nameFilters(kFileFilter));
    dialog->setDefaultSuffix(latin1(kDefaultExtension));
    dialog->setDirectory(latin1(kInitialFolder));
    return dialog;
}

QFileDialog& TForm1::openDialog() {
    if (!OpenDialog1)
        OpenDialog1 = buildFileDialog("OpenDialog1", QFileDialog::AcceptOpen);
    return *OpenDialog1;
}

QFileDialog& TForm1::saveDialog() {
    if (!SaveDialog1) // the save dialog asks before replacing a file
        SaveDialog1 = buildFileDialog("SaveDialog1", QFileDialog::AcceptSave);
    return *SaveDialog1;
}

QString TForm1::chooseFile(QFileDialog& dialog) {
    if (fileChooser_)
        return fileChooser_(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TForm1::Open1Click() {
    const QString path = chooseFile(openDialog());
    if (!path.isEmpty())
        report(openCharacterFile(*calc_, path));
}

void TForm1::Save1Click() {
    const QString path = chooseFile(saveDialog());
    if (!path.isEmpty())
        report(saveCharacterFile(*calc_, path));
}

} // namespace vsc
