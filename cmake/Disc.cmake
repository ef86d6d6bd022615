# Helpers shared by every folder's CMakeLists.txt.
include_guard(GLOBAL)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# Whether `target` is the form layer or links it, directly or through other targets.
function(disc_uses_vcl target result)
  set(${result} FALSE PARENT_SCOPE)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL "vcl")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(links ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      if(link AND NOT link MATCHES "^\\$<|^-")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
endfunction()

# disc_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# One GoogleTest program; each test case runs as its own CTest test, headless, with a fresh
# registry root, data folder and clock (the test main of platform/testing sees to that). A test
# of anything that uses the form layer also gets the form layer's test support.
function(disc_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} disc_testing GTest::gmock)
  foreach(lib IN LISTS ARG_LIBS)
    disc_uses_vcl(${lib} uses)
    if(uses AND TARGET vcl_testing)
      target_link_libraries(${name} PRIVATE vcl_testing)
      break()
    endif()
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# disc_stage_program(<name> TARGET <executable> [ASSETS <folder>...] [MODULES <targets>...])
# Builds target stage_<name>: the program folder under programs/<name>, the executable with its
# shipped files beside it, as the program expects its own folder to look.
function(disc_stage_program name)
  cmake_parse_arguments(ARG "" "TARGET" "ASSETS;MODULES" ${ARGN})
  set(folder ${CMAKE_BINARY_DIR}/programs/${name})
  set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
               COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${ARG_TARGET}> ${folder}/)
  foreach(module IN LISTS ARG_MODULES)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${module}> ${folder}/)
  endforeach()
  foreach(assets IN LISTS ARG_ASSETS)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${assets} ${folder}/)
  endforeach()
  add_custom_target(stage_${name} ALL ${commands} DEPENDS ${ARG_TARGET} ${ARG_MODULES} VERBATIM)
endfunction()

# disc_add_benchmark(<name> SOURCES <files...> [LIBS <targets...>])
# A Google Benchmark program. Built with everything else so that it keeps compiling; it is not a
# test and CI does not run it. Figures worth quoting come from a release build:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && ninja -C build/release <name>
function(disc_add_benchmark name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
endfunction()

# disc_add_com_module(<name> OUTPUT_NAME <file name> SOURCES <files...> [LIBS <targets...>])
# An in-process COM server: a shared library that the COM run time loads with dlopen, named as the
# system names the module (OUTPUT_NAME PicReader gives "PicReader.so"), staged beside the programs.
# It exports only its entry points (STDAPI: DllGetClassObject and its companions); everything else
# is hidden, so that its classes and its module (com/ComModule.h) stay its own.
function(disc_add_com_module name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE com ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${ARG_OUTPUT_NAME}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE "LINKER:--no-undefined")
endfunction()

# disc_add_fuzzer(<name> SOURCES <files...> [LIBS <targets...>])
# A fuzz target: its sources define LLVMFuzzerTestOneInput. Configured with clang and
# -DDISC_FUZZ=ON it is a libFuzzer program (run it with a corpus folder and -max_total_time=N);
# otherwise a plain driver (platform/testing/FuzzMain.cpp) runs it over the files it is given, so
# that the target keeps building everywhere and a crashing input can be replayed under any compiler.
option(DISC_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
function(disc_add_fuzzer name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(DISC_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/testing/FuzzMain.cpp)
  endif()
endfunction()
