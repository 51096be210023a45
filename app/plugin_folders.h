// Qt's plugin folders: its own installed ones, never the program's folder or one another user may
// change.
#pragma once

namespace kolpin {

// Before each application object is made: the plugin folders Qt will search, without the
// program's own folder and without any folder that a user other than this one or the
// superuser may change (the folder or one above it), so no file another user put there is
// ever loaded as code.
void keep_plugins_to_trusted_folders();

// Once the application object exists: the same rule, for the plugins loaded from then on, in
// case this Qt added a folder as the object was made.
void check_plugin_folders();

}  // namespace kolpin
