# Fails when a source file includes an SDL header outside the SDL backend folder, or when code
# outside the backend, app/ and the backend's tests includes a backend header.
# Run as: cmake -DROOT=<source dir> -P CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<source dir>")
endif()

set(backend "src/platform/backend/sdl/")
# The measurement floor of bench/ is bare SDL on purpose: it is what the engine is measured against.
set(sdl_allowed "^(${backend}|bench/sdl_floor\\.cpp$)")
set(backend_allowed "^(src/platform/backend/|app/|tests/platform/backend/)")

file(GLOB_RECURSE files RELATIVE "${ROOT}"
     "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/app/*.h" "${ROOT}/app/*.cpp"
     "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp")
if(NOT files)
  message(FATAL_ERROR "no sources found under ${ROOT}")
endif()

set(problems "")
foreach(file IN LISTS files)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(line MATCHES "[<\"](SDL2/)?SDL[_A-Za-z0-9]*\\.h[>\"]" AND NOT file MATCHES "${sdl_allowed}")
      string(APPEND problems "\n  ${file}: ${line} (SDL belongs in ${backend})")
    endif()
    if(line MATCHES "[<\"]platform/backend/" AND NOT file MATCHES "${backend_allowed}")
      string(APPEND problems "\n  ${file}: ${line} (only app/ and the backend's tests name a backend)")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that cross the engine's layers:${problems}")
endif()
list(LENGTH files count)
message(STATUS "${count} files checked: SDL only in ${backend}")
