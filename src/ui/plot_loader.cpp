// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the progression plot's library. It is looked for where an installed program keeps it
// (../lib/vanthir-stat-calc/plot beside the program's folder), then beside the program, then where
// the build put it.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/plot_interface.h"

namespace vsc::ui {

namespace {

constexpr char kLibraryName[] = "vanthir-progression-plot";

QStringList libraryPlaces() {
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList places{
        program.filePath(QStringLiteral("../lib/vanthir-stat-calc/plot/lib%1").arg(kLibraryName)),
        program.filePath(QStringLiteral("lib%1").arg(kLibraryName))};
#ifdef VSC_PLOT_LIBRARY
    places << QStringLiteral(VSC_PLOT_LIBRARY);
#endif
    return places;
}

MakePlot findPlotLibrary(QString& error) {
    for (const QString& place : libraryPlaces()) {
        QLibrary library(place);
        if (!library.load()) {
            error = library.errorString();
            continue;
        }
        if (auto make = reinterpret_cast<MakePlot>(library.resolve(kMakePlotSymbol)))
            return make; // the library stays loaded for the rest of the run
        error = library.errorString();
    }
    return nullptr;
}

// Where the plot would be: the page works on without it.
class MissingPlot : public QLabel, public PlotInterface {
public:
    MissingPlot(const QString& error, QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("ProgressionPlot"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setTextFormat(Qt::PlainText); // the loader's message names paths as they are
        setText(QStringLiteral("The plot cannot be shown: its library (lib%1) could not be loaded.\n%2")
                    .arg(QLatin1String(kLibraryName), error));
    }
    QWidget* widget() override { return this; }
    QWidget* area() override { return this; }
    void setLevels(const std::vector<LevelFigures>&) override {}
    void setSheetLevel(int) override {}
    void setHoverLevel(int) override {}
    void setSeriesShown(FieldId, bool) override {}
    void setLogarithmic(bool) override {}
    void setLeftInset(int pixels) override { inset_ = pixels; }
    std::pair<double, double> plotSpan() const override { return {inset_, width()}; }

private:
    int inset_ = 0;
};

struct PlotLibrary {
    QString error;
    MakePlot make = findPlotLibrary(error);
};

} // namespace

PlotInterface* makeProgressionPlot(QWidget* parent) {
    static const PlotLibrary library;
    if (library.make)
        return library.make(parent);
    return new MissingPlot(library.error, parent);
}

} // namespace vsc::ui
