# The Qt face's reference, made by doxygen from its public headers with docs/qt.md as its main
# page (docs/Doxyfile.in), in every build that finds doxygen:
#   <build>/docs/qt-reference/html/index.html   (`cmake --build <build> --target qt_reference`)
# and installed with the Development component into RIZ_REFERENCE_INSTALL_DIR.
find_program(RIZ_DOXYGEN doxygen)
set(RIZ_REFERENCE_OUTPUT ${PROJECT_BINARY_DIR}/docs/qt-reference)
set(RIZ_DOXYFILE ${PROJECT_BINARY_DIR}/docs/Doxyfile)
set(RIZ_REFERENCE_INSTALL_DIR ${CMAKE_INSTALL_DOCDIR}/qt-reference CACHE STRING
    "Where the Qt face's reference is installed, relative to the install prefix")

# Qt's classes in the reference link to Qt's own pages online, through Qt's tag files. Debian 12
# has none for Qt 6 (its Qt 6 comes without documentation packages), so Qt 5's serve there
# (qtbase5-doc-dev): the classes and members the face names keep their pages and anchors in
# Qt 6's documentation. Qt 6's own tag files, where a system has them, come first. The build
# trims them to the Qt it builds against (scripts/qt_tag_files.py), so that the reference lists
# nothing of Qt 5's as inherited that Qt 6 has not.
set(RIZ_QT_DOCS_URL https://doc.qt.io/qt-6/)
set(riz_qt_tag_files)
foreach(module qtcore qtgui qtwidgets)
    find_file(RIZ_QT_TAG_FILE_${module} ${module}.tags
        PATHS /usr/share/qt6/doc /usr/share/qt5/doc PATH_SUFFIXES ${module} NO_DEFAULT_PATH)
    if(RIZ_QT_TAG_FILE_${module})
        list(APPEND riz_qt_tag_files ${RIZ_QT_TAG_FILE_${module}})
    endif()
endforeach()
find_package(Python3 COMPONENTS Interpreter)
set(riz_trimmed_tag_files)
set(RIZ_DOXYGEN_TAGFILES "")
if(NOT riz_qt_tag_files OR NOT Python3_Interpreter_FOUND)
    message(STATUS "No tag files of Qt (Debian's qtbase5-doc-dev) or no Python: the reference links to none of Qt's classes")
else()
    set(riz_tag_dir ${PROJECT_BINARY_DIR}/docs/qt-tags)
    foreach(tag_file IN LISTS riz_qt_tag_files)
        get_filename_component(tag_name ${tag_file} NAME)
        list(APPEND riz_trimmed_tag_files ${riz_tag_dir}/${tag_name})
        string(APPEND RIZ_DOXYGEN_TAGFILES " ${riz_tag_dir}/${tag_name}=${RIZ_QT_DOCS_URL}")
    endforeach()
endif()
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${RIZ_DOXYFILE} @ONLY)

if(RIZ_DOXYGEN)
    file(GLOB riz_reference_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/qt/rizeriveva/qt/*.h)
    set(riz_reference_index ${RIZ_REFERENCE_OUTPUT}/html/index.html)
    if(riz_trimmed_tag_files)
        add_custom_command(OUTPUT ${riz_trimmed_tag_files}
            COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/qt_tag_files.py
                    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS} ${riz_tag_dir} ${riz_qt_tag_files}
            DEPENDS ${PROJECT_SOURCE_DIR}/scripts/qt_tag_files.py ${riz_qt_tag_files}
            COMMENT "Trimming Qt's tag files to Qt ${Qt6_VERSION} in ${riz_tag_dir}"
            VERBATIM)
    endif()
    # Made afresh each time: a page of a member that has gone must not stay to be installed.
    add_custom_command(OUTPUT ${riz_reference_index}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${RIZ_REFERENCE_OUTPUT}/html
        COMMAND ${CMAKE_COMMAND} -E make_directory ${RIZ_REFERENCE_OUTPUT}
        COMMAND ${RIZ_DOXYGEN} ${RIZ_DOXYFILE}
        DEPENDS ${RIZ_DOXYFILE} ${riz_reference_headers} ${PROJECT_SOURCE_DIR}/docs/qt.md
                ${riz_trimmed_tag_files}
        COMMENT "Making the Qt face's reference in ${RIZ_REFERENCE_OUTPUT}/html"
        VERBATIM)
    add_custom_target(qt_reference ALL DEPENDS ${riz_reference_index})
    install(DIRECTORY ${RIZ_REFERENCE_OUTPUT}/html/ DESTINATION ${RIZ_REFERENCE_INSTALL_DIR}
        COMPONENT Development)
else()
    message(STATUS "No doxygen: the Qt face's reference is neither made nor installed")
endif()
