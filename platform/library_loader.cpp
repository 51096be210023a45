// Libraries opened at run time through the dynamic loader, and the tables of their functions.
#include "platform/library_loader.h"

#include <dlfcn.h>

namespace kolpin {

LibraryOpening open_library(const char* file, const std::vector<const char*>& names,
                            std::atomic<void*>* functions) {
    LibraryOpening opening;
    // RTLD_NOW resolves the library's own symbols here, so an unusable one fails at opening
    // instead of at some later call; RTLD_LOCAL keeps its symbols from serving libraries loaded
    // afterwards.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return opening;
    for (size_t i = 0; i < names.size(); ++i) {
        void* function = dlsym(handle, names[i]);
        if (function == nullptr) {
            // Addresses stored for earlier names are not reset, so `functions` may be used only
            // when the returned handle is non-null.
            opening.missing_function = names[i];
            dlclose(handle);
            return opening;
        }
        functions[i].store(function, std::memory_order_relaxed);
    }
    opening.handle = handle;
    return opening;
}

void close_library(void* handle) {
    if (handle != nullptr)
        dlclose(handle);
}

bool library_loaded(const char* file) {
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return false;
    // A successful RTLD_NOLOAD open still takes a reference, which must be given back or the
    // library could never unload.
    dlclose(handle);
    return true;
}

void keep_library_loaded(const char* file) {
    // The reference this takes is never given back, and RTLD_NODELETE outlives even that.
    dlopen(file, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

void* library_function(void* handle, const char* name) {
    return dlsym(handle, name);
}

std::string library_missing_text(const char* file, const LibraryOpening& opening) {
    return std::string(file) + (opening.missing_function.empty()
                                    ? std::string(" not found")
                                    : " has no " + opening.missing_function);
}

void say_library_missing(NoticeKind kind, const std::string& part, const char* file,
                         const LibraryOpening& opening) {
    const std::string detail = library_missing_text(file, opening);
    // The line, not the detail, is what say_once compares, so two parts lacking the same library
    // each get their notice.
    say_once(kind, detail, part + ": " + detail);
}

size_t FunctionTable::add(const char* name) {
    names_.push_back(name);
    return names_.size() - 1;
}

LibraryOpening FunctionTable::open(const char* file) {
    // Checked before any address is written: 64 names fill the array, a 65th would run past it.
    // The empty result reads as "not found".
    if (names_.size() > most_functions)
        return {};
    return open_library(file, names_, functions_);
}

}  // namespace kolpin
