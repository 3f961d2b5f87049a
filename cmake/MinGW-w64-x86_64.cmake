# Cross-build for 64-bit Windows with the Debian MinGW-w64 compilers (packages
# g++-mingw-w64-x86-64; the -posix variant, whose C++ library has std::thread and std::mutex).
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake \
#         -DVORLAN_GUI=OFF
# Programs built for Windows run here under Wine (tests/windows/wine-run.sh): ctest starts
# them through it, with a Wine prefix of the build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORLAN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORLAN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORLAN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VORLAN_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VORLAN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime (libgcc, libstdc++, winpthread) goes into every program and the engine
# DLL, so they need nothing beside them but Windows' own libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run.sh)

# No Qt, no Google Benchmark and no Python module for Windows here.
set(VORLAN_GUI OFF CACHE BOOL "Build the Qt parts")
set(VORLAN_BENCH OFF CACHE BOOL "Build the benchmarks")
set(VORLAN_PYTHON OFF CACHE BOOL "Build the Python module")
