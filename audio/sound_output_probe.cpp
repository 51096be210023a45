// The look for a sound server's socket or a sound card, made without any sound library.
#include "audio/sound_output_probe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/local_files.h"

namespace kolpin {

namespace {

bool is_socket(const std::string& path) {
    struct stat status = {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

// A server address that names only local sockets, none of which exists, reaches nothing; any
// other address (a host, several entries, a form we do not read) is left to the driver.
bool server_reachable(std::string_view address) {
    while (!address.empty()) {
        const size_t end = address.find(' ');
        std::string_view entry = address.substr(0, end);
        address = end == std::string_view::npos ? std::string_view() : address.substr(end + 1);
        if (entry.empty())
            continue;
        if (entry.starts_with("unix:"))
            entry.remove_prefix(5);
        if (!entry.starts_with("/") || is_socket(std::string(entry)))
            return true;
    }
    return false;
}

bool has_playback_device(const std::string& folder) {
    for (const std::string& name : folder_entries(folder)) {
        // ALSA names playback devices pcmC<card>D<device>p.
        if (name.starts_with("pcmC") && name.ends_with("p"))
            return true;
    }
    return false;
}

}  // namespace

SoundPlaces sound_places_from_environment() {
    SoundPlaces places;
    places.pulse_server = std::getenv("PULSE_SERVER");
    places.pulse_runtime_path = std::getenv("PULSE_RUNTIME_PATH");
    places.xdg_runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    return places;
}

bool sound_output_may_exist(const SoundPlaces& places) {
    return sound_server_may_exist(places) || has_playback_device(places.sound_devices);
}

bool sound_server_may_exist(const SoundPlaces& places) {
    if (is_set(places.pulse_server))
        return server_reachable(places.pulse_server);
    if (is_set(places.pulse_runtime_path) &&
        is_socket(std::string(places.pulse_runtime_path) + "/native"))
        return true;
    const std::string runtime = is_set(places.xdg_runtime_dir)
                                    ? std::string(places.xdg_runtime_dir)
                                    : "/run/user/" + std::to_string(::getuid());
    if (is_socket(runtime + "/pulse/native"))
        return true;
    // A server running for the whole system.
    for (const std::string& path : places.system_sockets) {
        if (is_socket(path))
            return true;
    }
    return false;
}

}  // namespace kolpin
