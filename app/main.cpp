// main(): the command line, then the application and its main window, made again at a
// new zoom when the player changes the size at the start screen.
#include <QApplication>
#include <QPixmapCache>
#include <cstdio>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/language.h"
#include "app/main_form.h"
#include "app/plugin_folders.h"
#include "app/settings.h"
#include "app/window_size.h"
#include "qt_platform/program_place.h"

int main(int argc, char** argv) {
    // Read before any window exists, so --help and --version work without a display; an
    // application without windows gives the answers their translations.
    const kolpin::CommandLine command_line = [&] {
        if (argc <= 1) {
            return kolpin::CommandLine{};
        }
        kolpin::keep_plugins_to_trusted_folders();
        const QCoreApplication texts(argc, argv);
        kolpin::use_language();
        // The help names the keys as the player set them.
        std::vector<std::string> key_names;
        if (kolpin::asks_for_help(argc, argv)) {
            const kolpin::Settings settings;
            for (const int key : kolpin::read_controls(settings).keys) {
                key_names.push_back(kolpin::ControlTexts::key_name(key).toStdString());
            }
        }
        const kolpin::CommandLine read = kolpin::read_command_line(argc, argv, key_names);
        std::fputs(read.output.c_str(), stdout);
        std::fputs(read.error_output.c_str(), stderr);
        kolpin::use_language(QLocale::c());
        return read;
    }();
    switch (command_line.outcome) {
        case kolpin::CommandLineOutcome::exit_success:
            return 0;
        case kolpin::CommandLineOutcome::exit_usage_error:
            return kolpin::usage_error_status;
        case kolpin::CommandLineOutcome::run_game:
            break;
    }
    // The zoom is Qt's scale factor, read when the application is made: the size kept in
    // the settings is set before. A size that depends on the screen (fit, fullscreen) is
    // checked once the screen is known, and the application made again if it differs.
    {
        const kolpin::Settings settings;
        const int choice = settings.size_choice();
        kolpin::set_next_zoom(choice == kolpin::fit_to_screen || settings.fullscreen()
                                  ? settings.fit_zoom()
                                  : choice / 100.0);
    }
    // The program's folder, found and held open now, before anything could be swapped on
    // its way.
    kolpin::find_program_place();
    bool screen_checked = false;
    for (;;) {
        // Plugins only from Qt's own folders: never from the program's folder, where another
        // user may have put one if the folder is shared.
        kolpin::keep_plugins_to_trusted_folders();
        QApplication application(argc, argv);
        // Qt's pixmap cache keeps the name of every picture it was given for the life of the
        // process, even once the picture is gone: each window made again adds dozens of names
        // (the style's pictures and the icon's sizes carry the new palette's and icon's serial
        // numbers), some kilobytes a change of the size. An insert that does not fit takes its
        // name out again; our few controls draw as fast without the cache.
        QPixmapCache::setCacheLimit(0);
        kolpin::check_plugin_folders();
        // The main window ends the program when it closes (see Main_Form::closeEvent).
        QApplication::setQuitOnLastWindowClosed(false);
        // Names the desktop entry, so a dock or task bar shows its name and icon for the window.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.kolpin.Kolpin"));
        kolpin::use_language();
        kolpin::use_program_font();
        if (!screen_checked) {
            screen_checked = true;
            kolpin::Settings settings;
            const double wanted =
                kolpin::wanted_zoom(settings.size_choice(), settings.fullscreen(),
                                    QGuiApplication::primaryScreen(), kolpin::current_zoom());
            if (wanted != kolpin::current_zoom()) {
                settings.set_fit_zoom(wanted);
                kolpin::set_next_zoom(wanted);
                continue;
            }
        }
        kolpin::Main_Form form({}, command_line.no_music);
        form.show_as_kept();
        const int status = application.exec();
        if (!form.restart_wanted() || form.platform().ending()) {
            return status;
        }
        const kolpin::Settings& kept = form.settings();
        if (kept.fullscreen() || kept.size_choice() == kolpin::fit_to_screen) {
            form.settings().set_fit_zoom(form.next_zoom());
        }
        kolpin::set_next_zoom(form.next_zoom());
    }
}
