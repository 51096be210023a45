// The kept game's file: written through the Hall of Fame's file layer, read with its checks.
#include "kept_game/kept_game_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace kolpin {

namespace {
std::string path_in(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// Moves the file that cannot be used out of the way, replacing an older one set aside.
bool set_aside(FileLayer& files, const std::string& folder) {
    FilePlace aside;
    if (files.open_place(path_in(folder, set_aside_file_name), aside) != 0) {
        return false;
    }
    return files.rename_file(aside, kept_game_file_name) == 0;
}
}  // namespace

int save_kept_game(FileLayer& files, const std::string& data_folder, const KeptGame& game) {
    int error = files.create_folders(data_folder);
    if (error != 0) {
        return error;
    }
    FilePlace place;
    error = files.open_place(path_in(data_folder, kept_game_file_name), place);
    if (error != 0) {
        return error;
    }
    files.remove_stale_temp_files(place);
    std::string temp_name;
    error = files.write_temp_file(place, encode_kept_game(game), temp_name);
    if (error != 0) {
        return error;
    }
    error = files.rename_file(place, temp_name);
    if (error != 0) {
        files.remove_file(place, temp_name);
    }
    return error;
}

TakenGame take_kept_game(FileLayer& files, const std::string& data_folder) {
    TakenGame taken;
    const std::string path = path_in(data_folder, kept_game_file_name);
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0) {
        // No kept game (or no data folder): the start screen is the usual one.
        if (errno != ENOENT && errno != ENOTDIR) {
            taken.outcome = TakenGame::Outcome::set_aside;
            taken.error = errno;
        }
        return taken;
    }
    const auto refuse = [&](int error, KeptGameProblem problem) {
        taken.outcome = TakenGame::Outcome::set_aside;
        taken.error = error;
        taken.problem = problem;
        taken.moved = set_aside(files, data_folder);
        return taken;
    };
    // The game wrote a plain file: a link there is someone else's doing, never followed.
    if (S_ISLNK(info.st_mode)) {
        return refuse(link_not_followed, KeptGameProblem::none);
    }
    FilePlace place;
    int error = files.open_place(path, place);
    if (error != 0) {
        return refuse(error, KeptGameProblem::none);
    }
    std::string bytes;
    FileId id;
    error = files.read_file_at_most(place, kept_game_largest_file, bytes, id);
    if (error == EFBIG) {
        return refuse(0, KeptGameProblem::oversized);
    }
    if (error != 0) {
        return refuse(error, KeptGameProblem::none);
    }
    const KeptGameProblem problem = decode_kept_game(bytes, taken.game);
    if (problem != KeptGameProblem::none) {
        return refuse(0, problem);
    }
    taken.outcome = TakenGame::Outcome::taken;
    taken.error = files.remove_file(place, place.name);
    return taken;
}

int drop_kept_game(FileLayer& files, const std::string& data_folder) {
    FilePlace place;
    const int error = files.open_place(path_in(data_folder, kept_game_file_name), place);
    if (error != 0) {
        return error;
    }
    const int removed = files.remove_file(place, place.name);
    return removed == ENOENT ? 0 : removed;
}

}  // namespace kolpin
