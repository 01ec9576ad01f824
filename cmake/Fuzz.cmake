# The fuzz targets' entry points (fuzz/FuzzTargets.h) are one library: the test suite runs the
# stored inputs through it in every build, and with SF_FUZZ (clang only, the `fuzz` preset) each
# target also becomes a libFuzzer program, fuzz_settings, fuzz_content and fuzz_script
# (tools/fuzz.sh runs them; docs/robustness.md).
add_library(sffuzztargets STATIC fuzz/Check.cpp fuzz/FuzzFolder.cpp fuzz/SettingsTarget.cpp fuzz/ContentTarget.cpp
                                 fuzz/ScriptTarget.cpp)
target_include_directories(sffuzztargets PUBLIC fuzz)
target_link_libraries(sffuzztargets PUBLIC sfgame sfexamples)
target_compile_definitions(sffuzztargets PRIVATE SF_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")

if(SF_FUZZ)
  foreach(target Settings Content Script)
    string(TOLOWER ${target} name)
    add_executable(fuzz_${name} fuzz/FuzzMain.cpp)
    target_compile_definitions(fuzz_${name} PRIVATE SF_FUZZ_ENTRY=${target})
    target_link_libraries(fuzz_${name} PRIVATE sffuzztargets)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
