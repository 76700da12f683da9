# Cross build for 64-bit Windows with Debian's MinGW-w64 (the -posix variant: std::thread).
# The libraries the game links come from VS_WINDOWS_PREFIX, built by scripts/build-windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VS_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VS_MINGW_TRIPLET}-windres)

# The prefix comes as -DVS_WINDOWS_PREFIX=DIR, or from the environment while the libraries build.
if(NOT VS_WINDOWS_PREFIX AND DEFINED ENV{VS_WINDOWS_PREFIX})
  set(VS_WINDOWS_PREFIX $ENV{VS_WINDOWS_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VS_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH ${VS_WINDOWS_PREFIX} /usr/${VS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe per program: the C and C++ runtimes and winpthreads linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
