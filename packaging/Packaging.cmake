# Installing and packaging, included by the top-level CMakeLists.txt after every area. The
# installed layout, which the programs' run-time lookups follow:
#   <prefix>/bin/vorlan2012, vorlan-run, vorlan-plots
#   <prefix>/lib/vorlan/Vorlan2012_DLL.so        (programs look beside themselves, then here)
#   <prefix>/share/doc/vorlan/technical-manual.html, user-manual/
#   <prefix>/share/applications/vorlan2012.desktop
#   <prefix>/share/icons/hicolor/{scalable,64x64}/apps/vorlan2012.{svg,png}
#   <prefix>/share/mime/packages/vorlan2012.xml  (*.vrd documents)
# The manuals also go to <build>/share/doc/vorlan, so that <bin>/../share/doc/vorlan works
# from build/bin as it does from an installation.
include(GNUInstallDirs)

set(VORLAN_DOC_SUBDIR share/doc/vorlan)
set(VORLAN_BUILD_DOC_DIR ${CMAKE_BINARY_DIR}/${VORLAN_DOC_SUBDIR})
set(VORLAN_ENGINE_INSTALL_DIR lib/vorlan)

# The manuals: the technical manual rendered from Markdown, the user's manual copied as it is.
set(manual_outputs)
set(technical_manual ${CMAKE_SOURCE_DIR}/docs/technical-manual.md)
if(EXISTS ${technical_manual})
  # cmark-gfm renders the manual's tables; plain cmark shows them as text.
  find_program(VORLAN_MARKDOWN NAMES cmark-gfm cmark)
  if(VORLAN_MARKDOWN)
    set(rendered ${VORLAN_BUILD_DOC_DIR}/technical-manual.html)
    add_custom_command(OUTPUT ${rendered}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VORLAN_BUILD_DOC_DIR}
      COMMAND ${CMAKE_COMMAND} -DCMARK=${VORLAN_MARKDOWN} -DINPUT=${technical_manual}
              -DOUTPUT=${rendered} "-DTITLE=Vorlan 2012 Technical Manual"
              -P ${CMAKE_CURRENT_LIST_DIR}/render-markdown.cmake
      DEPENDS ${technical_manual} ${CMAKE_CURRENT_LIST_DIR}/render-markdown.cmake
      COMMENT "Rendering the technical manual")
    list(APPEND manual_outputs ${rendered})
  else()
    message(WARNING "cmark-gfm not found: the technical manual is not rendered "
                    "(apt-get install cmark-gfm)")
  endif()
endif()
set(user_manual ${CMAKE_SOURCE_DIR}/docs/user-manual)
if(IS_DIRECTORY ${user_manual})
  file(GLOB_RECURSE user_manual_files CONFIGURE_DEPENDS ${user_manual}/*)
  set(copied ${CMAKE_BINARY_DIR}/CMakeFiles/vorlan-user-manual.stamp)
  add_custom_command(OUTPUT ${copied}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VORLAN_BUILD_DOC_DIR}/user-manual
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${user_manual} ${VORLAN_BUILD_DOC_DIR}/user-manual
    COMMAND ${CMAKE_COMMAND} -E touch ${copied}
    DEPENDS ${user_manual_files}
    COMMENT "Copying the user's manual")
  list(APPEND manual_outputs ${copied})
endif()
add_custom_target(vorlan_manuals ALL DEPENDS ${manual_outputs})

# Windows (cmake/MinGW-w64-x86_64.cmake): a ZIP of the engine, the runner, the manuals and the
# examples, laid out flat for an engineer to unpack anywhere:
#   Vorlan2012_DLL.dll, vorlan-run.exe, README-Windows.txt, examples\*.vrd,
#   doc\technical-manual.html, doc\user-manual\
# Built by `cmake --build <build> --target package`.
if(WIN32)
  foreach(target Vorlan2012_DLL vorlan-run)
    install(TARGETS ${target} RUNTIME DESTINATION . LIBRARY DESTINATION . ARCHIVE EXCLUDE_FROM_ALL)
  endforeach()
  if(EXISTS ${technical_manual} AND VORLAN_MARKDOWN)
    install(FILES ${VORLAN_BUILD_DOC_DIR}/technical-manual.html DESTINATION doc)
  endif()
  if(IS_DIRECTORY ${user_manual})
    install(DIRECTORY ${user_manual}/ DESTINATION doc/user-manual)
  endif()
  file(GLOB example_documents ${CMAKE_SOURCE_DIR}/examples/*.vrd)
  install(FILES ${example_documents} DESTINATION examples)
  # Notepad and every Windows editor read CR LF line ends.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt readme)
  string(REPLACE "\n" "\r\n" readme "${readme}")
  file(WRITE ${CMAKE_BINARY_DIR}/README-Windows.txt "${readme}")
  install(FILES ${CMAKE_BINARY_DIR}/README-Windows.txt DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME vorlan)
  set(CPACK_PACKAGE_VENDOR "Kelmor")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME vorlan-${PROJECT_VERSION}-windows-x64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_STRIP_FILES ON) # the debugging information stays in the build
  include(CPack)
  return()
endif()

# Programs and the engine library. The programs link no library of ours (the engine is
# loaded by path at run time), so they carry no RPATH once installed.
foreach(program vorlan2012 vorlan-run vorlan-plots)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
if(TARGET Vorlan2012_DLL)
  install(TARGETS Vorlan2012_DLL LIBRARY DESTINATION ${VORLAN_ENGINE_INSTALL_DIR})
endif()

# Manuals, desktop entry, icons and the document type.
if(EXISTS ${technical_manual} AND VORLAN_MARKDOWN)
  install(FILES ${VORLAN_BUILD_DOC_DIR}/technical-manual.html DESTINATION ${VORLAN_DOC_SUBDIR})
endif()
if(IS_DIRECTORY ${user_manual})
  install(DIRECTORY ${user_manual}/ DESTINATION ${VORLAN_DOC_SUBDIR}/user-manual)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${VORLAN_DOC_SUBDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vorlan2012.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vorlan2012.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vorlan2012-64.png DESTINATION share/icons/hicolor/64x64/apps RENAME vorlan2012.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vorlan2012-mime.xml DESTINATION share/mime/packages RENAME vorlan2012.xml)

# CPack: a Debian package installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlan)
set(CPACK_PACKAGE_VENDOR "Kelmor")
set(CPACK_PACKAGE_CONTACT "Vorlan developers <vorlan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Axial capacity and load-settlement of drilled shafts in soil and rock")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorlan computes side, base and total axial capacity against shaft length for a range
of diameters of drilled shafts (bored piles, straight or belled) in layered soil,
intermediate geomaterial and rock, under ASD or LRFD, and load-settlement curves of the
shaft head. It holds the desktop program vorlan2012, the command-line runner vorlan-run,
the picture program vorlan-plots, the analysis engine and the manuals.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The dependencies (Qt 6, the C++ library) are found by dpkg-shlibdeps from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pictures and the windows draw their text with these fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
include(CPack)
