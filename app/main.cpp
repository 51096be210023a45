// main(): the application and its main window.
#include <QApplication>

#include "app/main_form.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kolpin::use_program_font();
    kolpin::Main_Form form;
    form.show();
    return application.exec();
}
