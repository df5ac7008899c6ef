# rizeriveva-qt.pc: the Qt face for builds that do not use CMake (qmake, meson, a plain
# makefile): `pkg-config --cflags --libs rizeriveva-qt`. Part of the Development component.
# Its paths are relative to the file itself, so the package may be installed under any prefix.
set(riz_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH riz_pc_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH riz_pc_includedir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
file(RELATIVE_PATH riz_pc_libdir ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_LIBDIR})
string(REGEX REPLACE "/$" "" riz_pc_prefix "${riz_pc_prefix}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/rizeriveva-qt.pc.in
    ${PROJECT_BINARY_DIR}/rizeriveva-qt.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/rizeriveva-qt.pc
    DESTINATION ${riz_pkgconfig_dir}
    COMPONENT Development)
