# Compiler cache, linker and debug-information settings of every build,
# whoever calls cmake (make, CI or cmake --build by hand).

# The compiler cache. Its settings travel with each call instead of living in
# the caller's environment:
# - the sources' folder is rewritten to relative paths and the working folder
#   is left out of the hash, so two clones of the tree share cache entries;
# - the precompiled header is created and used with -fpch-preprocess, and the
#   sloppiness below lets the cache trust it (the header is always rebuilt by
#   this build, so its time stamps and __TIME__ say nothing).
option(NX_USE_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(NX_USE_CCACHE AND CCACHE_PROGRAM)
  set(nx_launcher env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=true
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${nx_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${nx_launcher})
  add_compile_options(-fpch-preprocess)
endif()

# A change inside the core library does not relink the programs that use it:
# they bind to it at run time, and only a changed interface changes their own
# objects.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# mold links the 155 MB core library and the twenty programs in a fraction of
# the time of the default linker.
include(CheckLinkerFlag)
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  check_linker_flag(CXX "-fuse-ld=mold" NX_HAVE_MOLD)
  if(NX_HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# Debug information goes to .dwo files beside the objects: the linker neither
# reads nor copies it.
option(NX_SPLIT_DWARF "Keep debug information out of the objects (-gsplit-dwarf)" ON)
if(NX_SPLIT_DWARF)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()
