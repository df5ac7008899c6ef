# Installed as a CMake package: find_package(RIZErivEva) gives RIZErivEva::component, which
# brings RIZErivEva::platform and Qt6::Widgets with it, and RIZErivEva::qt, the bar as a Qt
# widget for programs that never use the class library. Everything here belongs to the
# Development install component; the demonstration program is a component of its own.
include(CMakePackageConfigHelpers)

set(riz_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/RIZErivEva)

install(TARGETS rizeriveva_qt rizeriveva_component rizeriveva_platform
    EXPORT RIZErivEvaTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(EXPORT RIZErivEvaTargets
    NAMESPACE RIZErivEva::
    DESTINATION ${riz_package_dir}
    COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/RIZErivEvaConfig.cmake.in
    ${PROJECT_BINARY_DIR}/RIZErivEvaConfig.cmake
    INSTALL_DESTINATION ${riz_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/RIZErivEvaConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/RIZErivEvaConfig.cmake
    ${PROJECT_BINARY_DIR}/RIZErivEvaConfigVersion.cmake
    DESTINATION ${riz_package_dir}
    COMPONENT Development)
