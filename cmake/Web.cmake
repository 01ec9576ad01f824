# The browser build's libraries: static ones that tools/web.sh built with emscripten into its cache
# folder (SF_WEB_PREFIX), under the target names the desktop build gets from the system. Each is
# linked by its full path: a plain -lSDL2_mixer makes emcc reach for its own port, which downloads.
if(NOT SF_WEB_PREFIX OR NOT EXISTS "${SF_WEB_PREFIX}/lib")
  message(FATAL_ERROR "The web build needs -DSF_WEB_PREFIX=<the libraries' folder>; tools/web.sh build sets it")
endif()

function(sf_web_library target)
  set(paths)
  foreach(name IN LISTS ARGN)
    set(file "${SF_WEB_PREFIX}/lib/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: tools/web.sh build makes it")
    endif()
    list(APPEND paths "${file}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SF_WEB_PREFIX}/include;${SF_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${paths}")
endfunction()

# In link order: each before what it needs.
sf_web_library(PkgConfig::SDL2_EXTRA SDL2_image SDL2_ttf SDL2_mixer harfbuzz freetype vorbisfile vorbis ogg)
sf_web_library(PkgConfig::SDL2 SDL2)
sf_web_library(PkgConfig::PNG png16)
sf_web_library(ZLIB::ZLIB z)
sf_web_library(box2d::box2d box2d)
set_property(TARGET PkgConfig::SDL2_EXTRA APPEND PROPERTY INTERFACE_LINK_LIBRARIES PkgConfig::SDL2 PkgConfig::PNG ZLIB::ZLIB)
set_property(TARGET PkgConfig::PNG APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)

# Header-only libraries, copied from Debian's -dev packages into the same folder.
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11 Threads::Threads CURL::libcurl)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
endforeach()
set_target_properties(nlohmann_json::nlohmann_json glm::glm CLI11::CLI11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SF_WEB_PREFIX}/include")
set(TWEENY_INCLUDE_DIR "${SF_WEB_PREFIX}/include")

# The whole program uses C++ exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# What emscripten's C++ library lacks: floating-point to_chars/from_chars, <coroutine> and
# <source_location>.
add_compile_options(-include "${CMAKE_SOURCE_DIR}/web/compat/charconv_fallback.h")
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
# Its coroutine types live under std::experimental, which this clang names as going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
