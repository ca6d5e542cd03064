// The calculator's window program.
#include <exception>

#include "ui/application.h"
#include "ui/error_display.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    vsc::ui::Application app(argc, argv);
    int code = 0;
    // Whatever escapes start-up or the event loop is shown like any other error; then we end.
    vsc::ui::guarded([&] {
        vsc::TForm1 form1;
        form1.show();
        code = app.exec();
    });
    return code;
}
