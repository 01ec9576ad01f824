# Writes the header that names the game's version and the commit it was built from. Run at every
# build; the header is only rewritten when its text changes, so nothing recompiles otherwise.
# cmake -DSOURCE=<tree> -DVERSION=<x.y.z> -DOUT=<header> -P WriteVersion.cmake
set(commit unknown)
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE head RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND head MATCHES "^[0-9a-f]+$")
    set(commit ${head})
    # Local changes on top of the commit: the build is not exactly that commit.
    execute_process(COMMAND ${GIT} -C ${SOURCE} diff-index --quiet HEAD --
                    RESULT_VARIABLE changed OUTPUT_QUIET ERROR_QUIET)
    if(changed)
      string(APPEND commit "-modified")
    endif()
  endif()
endif()
set(text "#pragma once\n// Written by cmake/WriteVersion.cmake at build time.\n#define SF_VERSION \"${VERSION}\"\n#define SF_COMMIT \"${commit}\"\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
