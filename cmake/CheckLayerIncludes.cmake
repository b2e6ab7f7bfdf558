cmake_minimum_required(VERSION 3.25)
# cmake -DSRC_DIR=<src folder> -P CheckLayerIncludes.cmake
# Fails when a source file includes a header of a layer it may not use (Layers.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(errors "")
qd_layer_include_errors(${SRC_DIR} errors)
qd_report_layer_errors("${errors}")
message(STATUS "Every #include under ${SRC_DIR} keeps to the layers")
