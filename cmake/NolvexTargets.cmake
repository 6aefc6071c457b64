# Targets are discovered from the tree: every folder under src/ that holds
# sources becomes one object library, every folder under tests/ one test
# program. Adding a file or a folder needs no edit here.

set(NX_SRC ${CMAKE_SOURCE_DIR}/src)
set(NX_TESTS ${CMAKE_SOURCE_DIR}/tests)

# Folder of a path relative to ROOT, with '/' turned into '_'.
function(nx_target_suffix ROOT DIR OUT)
  file(RELATIVE_PATH rel ${ROOT} ${DIR})
  string(REPLACE "/" "_" rel "${rel}")
  string(REPLACE "-" "_" rel "${rel}")
  set(${OUT} ${rel} PARENT_SCOPE)
endfunction()

# Groups FILES by their folder; sets OUT_DIRS to the sorted folder list.
function(nx_folders_of FILES OUT_DIRS)
  set(dirs "")
  foreach(f IN LISTS FILES)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs)
  set(${OUT_DIRS} ${dirs} PARENT_SCOPE)
endfunction()

# Ninja runs moc's step again only when a file it scanned before changes, so
# a header added to a folder would never be scanned. When a target's file
# list differs from the last configure, its moc step is made stale.
function(nx_rescan_moc_when_files_change TARGET FILES)
  set(list_file ${CMAKE_BINARY_DIR}/CMakeFiles/${TARGET}_files.txt)
  string(SHA1 files_hash "${FILES}")
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL files_hash)
    file(REMOVE ${CMAKE_BINARY_DIR}/${TARGET}_autogen/timestamp)
    file(WRITE ${list_file} ${files_hash})
  endif()
endfunction()

function(nx_add_core_library)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
    ${NX_SRC}/*.cpp ${NX_SRC}/*.h)
  list(FILTER all_sources EXCLUDE REGEX "^${NX_SRC}/app/")
  file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/db/*.sql ${CMAKE_SOURCE_DIR}/resources/*)
  list(FILTER resource_files EXCLUDE REGEX "/\\.")

  add_library(nolvex_core SHARED)
  set_target_properties(nolvex_core PROPERTIES AUTOMOC ON)
  target_link_libraries(nolvex_core PUBLIC nx_deps)

  nx_folders_of("${all_sources}" dirs)
  foreach(dir IN LISTS dirs)
    nx_target_suffix(${NX_SRC} ${dir} suffix)
    set(target nx_${suffix})
    set(sources ${all_sources})
    list(FILTER sources INCLUDE REGEX "^${dir}/[^/]+$")
    add_library(${target} OBJECT ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    nx_rescan_moc_when_files_change(${target} "${sources}")
    target_link_libraries(${target} PUBLIC nx_deps)
    target_compile_definitions(${target} PRIVATE ${NX_STRICT_STRINGS})
    target_precompile_headers(${target} REUSE_FROM nx_pch_src)
    target_sources(nolvex_core PRIVATE $<TARGET_OBJECTS:${target}>)
  endforeach()

  # The schema migrations, demo data and program resources travel inside the
  # library, so the program, its database tool and the tests share them.
  if(resource_files)
    qt_add_resources(nolvex_core nolvex_resources
      PREFIX "/"
      BASE ${CMAKE_SOURCE_DIR}
      FILES ${resource_files})
  endif()
endfunction()

# A small object library whose only job is to own the precompiled header
# that the program's sources reuse. The program's own code converts between
# text and bytes only explicitly, so the header is built with the same rule
# (the tests have their own, see nx_add_tests).
set(NX_STRICT_STRINGS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
add_library(nx_pch_src OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(nx_pch_src PUBLIC nx_deps)
target_compile_definitions(nx_pch_src PRIVATE ${NX_STRICT_STRINGS})
target_precompile_headers(nx_pch_src PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)

function(nx_add_programs)
  file(GLOB app_sources CONFIGURE_DEPENDS ${NX_SRC}/app/*.cpp ${NX_SRC}/app/*.h)
  add_executable(nolvex ${app_sources})
  set_target_properties(nolvex PROPERTIES AUTOMOC ON)
  target_link_libraries(nolvex PRIVATE nolvex_core)
  target_compile_definitions(nolvex PRIVATE ${NX_STRICT_STRINGS})

  file(GLOB tool_sources CONFIGURE_DEPENDS ${NX_SRC}/app/dbtool/*.cpp)
  if(tool_sources)
    add_executable(nolvex-db ${tool_sources})
    target_link_libraries(nolvex-db PRIVATE nolvex_core)
    target_compile_definitions(nolvex-db PRIVATE ${NX_STRICT_STRINGS})
  endif()
endfunction()

# NX_SOURCE_DIR and NX_BINARY_DIR, the folders of the tree and of the build,
# for TARGET when one of FILES names them. A test folder whose files start to
# use them needs cmake to run again (adding a file does that by itself).
function(nx_tree_folders TARGET FILES)
  foreach(f IN LISTS FILES)
    file(STRINGS ${f} uses REGEX "NX_(SOURCE|BINARY)_DIR" LIMIT_COUNT 1)
    if(uses)
      target_compile_definitions(${TARGET} PRIVATE
        NX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" NX_BINARY_DIR="${CMAKE_BINARY_DIR}")
      return()
    endif()
  endforeach()
endfunction()

function(nx_add_tests)
  include(GoogleTest)
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS
    ${NX_TESTS}/support/*.cpp ${NX_TESTS}/support/*.h)
  # main() of the test programs stays out of the library so the benchmark
  # program can link the fixtures too.
  list(FILTER support_sources EXCLUDE REGEX "/TestMain\\.cpp$")

  # What every test source compiles with, shared by the test programs and
  # the owner of their precompiled header so that the header stays valid.
  # Nothing here may hold the clone's folder, or no compiled test would serve
  # another clone from the compiler cache: Qt's test library is linked
  # without the folder definitions it adds for QFINDTESTDATA, and the
  # folders come only to the programs that use them (nx_tree_folders).
  add_library(nx_test_deps INTERFACE)
  target_link_libraries(nx_test_deps INTERFACE nx_deps GTest::gtest GTest::gmock $<LINK_ONLY:Qt6::Test>)
  target_include_directories(nx_test_deps INTERFACE ${NX_TESTS}
    $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(nx_test_deps INTERFACE QT_TESTLIB_LIB)

  # The precompiled header of the test programs, with the test frameworks.
  add_library(nx_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(nx_test_pch PUBLIC nx_test_deps)
  target_precompile_headers(nx_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/test_pch.h)

  add_library(nx_testsupport STATIC ${support_sources})
  set_target_properties(nx_testsupport PROPERTIES AUTOMOC ON)
  target_link_libraries(nx_testsupport PUBLIC nolvex_core nx_test_deps)
  target_precompile_headers(nx_testsupport REUSE_FROM nx_test_pch)
  nx_tree_folders(nx_testsupport "${support_sources}")
  nx_rescan_moc_when_files_change(nx_testsupport "${support_sources}")

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${NX_TESTS}/*.cpp)
  list(FILTER test_sources EXCLUDE REGEX "^${NX_TESTS}/support/")
  nx_folders_of("${test_sources}" dirs)
  foreach(dir IN LISTS dirs)
    nx_target_suffix(${NX_TESTS} ${dir} suffix)
    set(target test_${suffix})
    set(sources ${test_sources})
    list(FILTER sources INCLUDE REGEX "^${dir}/[^/]+$")
    add_executable(${target} ${sources} ${NX_TESTS}/support/TestMain.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    nx_rescan_moc_when_files_change(${target} "${sources}")
    target_link_libraries(${target} PRIVATE nx_testsupport)
    target_precompile_headers(${target} REUSE_FROM nx_test_pch)
    file(GLOB folder_files ${dir}/*.h ${dir}/*.cpp)
    nx_tree_folders(${target} "${folder_files}")
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;NX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                 TIMEOUT 300)
  endforeach()
endfunction()

function(nx_add_benchmarks)
  file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  if(bench_sources)
    add_executable(nolvex_bench ${bench_sources})
    target_link_libraries(nolvex_bench PRIVATE nolvex_core benchmark::benchmark)
    if(TARGET nx_testsupport)
      target_link_libraries(nolvex_bench PRIVATE nx_testsupport)
    endif()
  endif()
endfunction()
