#pragma once
// The window program's application object: its name, its icon, and the last line of defence
// that keeps an exception from crossing Qt's event loop (every handler is guarded already).
#include <QApplication>

namespace vsc::ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vsc::ui
