// Small reads of local files and folders for the code without Qt, through POSIX calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The C++ streams and std::filesystem would do the same, but each wakes a part of the standard
// library that nothing else in the window uses: together about half a megabyte more resident.
namespace kolpin {

// Whether `path` names a regular file, following links.
bool is_regular_file(const std::string& path);

// The size in bytes of the file at `path`, following links; none when it cannot be read.
std::optional<uint64_t> file_size(const std::string& path);

// The names in `folder`, without "." and ".."; none when it cannot be read.
std::vector<std::string> folder_entries(const std::string& folder);

// The first `most` + 1 bytes of the file at `path` (all of it when it is shorter), so that a
// caller sees a file larger than `most` without reading it whole; none when it cannot be
// opened or read.
std::optional<std::vector<char>> read_file(const std::string& path, size_t most);

}  // namespace kolpin
