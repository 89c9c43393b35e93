# One target to a folder. Headers are included by their folder ("net/GMConnection.h"), and a target
# sees only its own folder and those it depends on, so an include against the layering cannot compile.

# vedo_precompile(<name> [HEADERS headers...] [LIBS libs...]): the usual headers and these, compiled once for
# all targets that say PRECOMPILED <name>. Each such set is 100 to 200 MB, so there are few.
function(vedo_precompile name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  set(nothing ${CMAKE_CURRENT_BINARY_DIR}/Nothing.cpp)
  file(CONFIGURE OUTPUT ${nothing} CONTENT "")
  add_library(vedo_pch_${name} OBJECT EXCLUDE_FROM_ALL ${nothing})
  target_link_libraries(vedo_pch_${name} PRIVATE fmt::fmt ${ARG_LIBS})
  target_precompile_headers(vedo_pch_${name} PRIVATE
      <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <string>
      <unordered_map> <vector> <fmt/format.h> ${ARG_HEADERS})
endfunction()

# The folder's C++ files, without those of subfolders that are targets of their own.
function(vedo_glob_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB nested LIST_DIRECTORIES false */CMakeLists.txt)
  foreach(list_file IN LISTS nested)
    get_filename_component(folder ${list_file} DIRECTORY)
    file(GLOB_RECURSE theirs ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${theirs} "")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets the target and its users include the current folder as "<prefix>/...", and nothing beside it.
function(vedo_expose_folder target prefix)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# vedo_library(<target> <OBJECT|STATIC|SHARED> <include prefix> [PRECOMPILED name]
#              [PUBLIC libs...] [PRIVATE libs...])
function(vedo_library target kind prefix)
  cmake_parse_arguments(ARG "" PRECOMPILED "PUBLIC;PRIVATE" PRECOMPILED standard ${ARGN})
  vedo_glob_sources(sources)
  add_library(${target} ${kind} ${sources})
  vedo_expose_folder(${target} ${prefix})
  target_link_libraries(${target} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${target} REUSE_FROM vedo_pch_${ARG_PRECOMPILED})
endfunction()

# vedo_tests([A_PROCESS_EACH | ALSO_WHOLE] <libs>...): the current folder's GoogleTest program, labelled with
# the folder's name. CTest runs every test in a process of its own. A program whose tests need that, as they
# use the services, says A_PROCESS_EACH, and then runs one test or none: asked for more, it says how to run
# them. One that says ALSO_WHOLE is run once more whole, in a shuffled order, so that no test leans on another.
function(vedo_tests)
  cmake_parse_arguments(ARG "A_PROCESS_EACH;ALSO_WHOLE" "" "" ${ARGN})
  set(libs ${ARG_UNPARSED_ARGUMENTS})
  get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  vedo_glob_sources(sources)
  add_executable(test-${label} ${sources})
  set(main vedo_gtest_main)
  if(ARG_A_PROCESS_EACH)
    set(main vedo_gtest_main_apart)
  endif()
  target_link_libraries(test-${label} PRIVATE ${libs} fmt::fmt vedo_gtest ${main})
  if(vedo_test_support IN_LIST libs)
    target_precompile_headers(test-${label} REUSE_FROM vedo_pch_journeys)
  else()
    target_precompile_headers(test-${label} REUSE_FROM vedo_pch_tests)
  endif()
  gtest_discover_tests(test-${label} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${label}.
                       NO_PRETTY_VALUES PROPERTIES LABELS ${label} TIMEOUT 300
                       ENVIRONMENT TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan-suppressions.txt)
  if(ARG_ALSO_WHOLE)
    add_test(NAME ${label}.AllInOneProcessInAnyOrder COMMAND test-${label} --gtest_shuffle)
    set_tests_properties(${label}.AllInOneProcessInAnyOrder PROPERTIES LABELS ${label} TIMEOUT 300
                         ENVIRONMENT TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan-suppressions.txt)
  endif()
endfunction()
