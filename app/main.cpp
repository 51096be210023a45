// main(): the command line, then the application and its main window.
#include <QApplication>
#include <iostream>

#include "app/command_line.h"
#include "app/main_form.h"

int main(int argc, char** argv) {
    // Read before any window exists, so --help and --version work without a display.
    const kolpin::CommandLine command_line =
        kolpin::read_command_line(argc, argv, std::cout, std::cerr);
    switch (command_line.outcome) {
        case kolpin::CommandLineOutcome::exit_success:
            return 0;
        case kolpin::CommandLineOutcome::exit_usage_error:
            return kolpin::usage_error_status;
        case kolpin::CommandLineOutcome::run_game:
            break;
    }
    QApplication application(argc, argv);
    // The main window ends the program when it closes (see Main_Form::closeEvent).
    QApplication::setQuitOnLastWindowClosed(false);
    // Names the desktop entry, so a dock or task bar shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kolpin.Kolpin"));
    kolpin::use_program_font();
    kolpin::Main_Form form({}, command_line.no_music);
    form.show();
    return application.exec();
}
