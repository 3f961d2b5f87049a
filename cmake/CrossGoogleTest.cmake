# GoogleTest for a cross-build, compiled from the Debian source package (googletest,
# /usr/src/googletest) with the cross compiler, under the names find_package(GTest) gives.
set(VORLAN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a cross-build")
if(NOT EXISTS ${VORLAN_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${VORLAN_GOOGLETEST_SOURCE} "
                      "(apt-get install googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
add_subdirectory(${VORLAN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  # not our code: its warnings are not ours to fix
  target_compile_options(${library} PRIVATE -w)
  if(NOT TARGET GTest::${library})
    add_library(GTest::${library} ALIAS ${library})
  endif()
endforeach()
