# The Qt face's reference, made by doxygen from its public headers (docs/Doxyfile.in):
#   cmake --build <build> --target qt_reference      -> <build>/docs/qt-reference/html
find_program(RIZ_DOXYGEN doxygen)
set(RIZ_REFERENCE_OUTPUT ${PROJECT_BINARY_DIR}/docs/qt-reference)
set(RIZ_DOXYFILE ${PROJECT_BINARY_DIR}/docs/Doxyfile)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${RIZ_DOXYFILE} @ONLY)
if(RIZ_DOXYGEN)
    add_custom_target(qt_reference
        COMMAND ${CMAKE_COMMAND} -E make_directory ${RIZ_REFERENCE_OUTPUT}
        COMMAND ${RIZ_DOXYGEN} ${RIZ_DOXYFILE}
        COMMENT "Making the Qt face's reference in ${RIZ_REFERENCE_OUTPUT}"
        VERBATIM)
endif()
