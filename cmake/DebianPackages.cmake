# Debian packages of the install components (`cpack` in the build folder):
#   rizeriveva-demo    the demonstration program with its desktop entry, icons and description
#   librizeriveva-dev  the headers, the static libraries, the CMake package, the pkg-config file
#                      and the Qt Designer plugin (when built)
# Installed under /usr, where the desktop looks for programs, entries and icons.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rizeriveva)
set(CPACK_PACKAGE_VENDOR RIZErivEva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "RIZErivEva developers <developers@rizeriveva.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

# Each package's description starts with its own summary line, not the project's.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Development)
if(TARGET demo_app)
    list(APPEND CPACK_COMPONENTS_ALL Demo)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The program's run-time libraries (Qt's) become its dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME rizeriveva-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION x11)
# The program is stripped; its debug information goes into a package of its own
# (rizeriveva-demo-dbgsym), found by the program's build id.
set(CPACK_DEBIAN_DEMO_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "Demonstration of the RIZErivEva task bar
An MDI program whose child windows each get a button on a task bar along the
bottom of its main window.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librizeriveva-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# What the CMake package asks for when a project finds it.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4)")
set(riz_designer_plugin_note "")
if(TARGET rizeriveva_designer)
    set(riz_designer_plugin_note "\nand the bar's plugin for Qt Designer")
endif()
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "RIZErivEva task bar component, development files
A panel that shows one button for every window registered with it, with the
component class library it is built on, and the bar as a Qt widget for any Qt
Widgets program: headers, static libraries, the CMake package
(find_package(RIZErivEva)), a pkg-config file (rizeriveva-qt)${riz_designer_plugin_note}.")

include(CPack)
