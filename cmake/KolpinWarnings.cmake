# Warnings in our own code: always shown; errors only in the developers' builds (the presets
# and CI turn KOLPIN_WERROR on), so a packager's newer compiler cannot fail a plain build.
option(KOLPIN_WERROR "Treat compiler warnings as errors" OFF)
function(kolpin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KOLPIN_WERROR}>:-Werror>)
endfunction()
