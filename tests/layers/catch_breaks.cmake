cmake_minimum_required(VERSION 3.25)
# The layer checks find what breaks the table and pass what keeps to it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layers.cmake)

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}:\n  got      '${actual}'\n  expected '${expected}'")
  endif()
endfunction()

# A tree with one include of each kind.
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/src/modbus/Up.cpp "#include \"Link.h\"\n#include \"app/ui/MainWindow.h\"\n")
file(WRITE ${WORK_DIR}/src/export/Down.cpp "#include \"text/TextNumber.h\"\n#include <QString>\n")
file(WRITE ${WORK_DIR}/src/accounts/Own.cpp "#include \"settings/ProgramFolder.h\"\n")
# A library that reaches into the window's folder, or any other folder under app/.
file(WRITE ${WORK_DIR}/src/archive/Window.cpp "#include \"app/ui/HistoryPanel.h\"\n#include \"app/core/Old.h\"\n")
file(WRITE ${WORK_DIR}/src/app/main.cpp "#include \"app/ui/MainWindow.h\"\n#include \"sim/Recorder.h\"\n")
file(WRITE ${WORK_DIR}/src/records/Sideways.h "  #  include <live/LiveCycle.h>\n")
file(WRITE ${WORK_DIR}/src/text/Upward.h "#include \"modbus/Frames.h\"\n")

set(errors "")
qd_layer_include_errors(${WORK_DIR}/src errors)
expect("include errors" "${errors}"
  "src/archive/Window.cpp includes app/ui/HistoryPanel.h: qd_archive may not use qd_ui;src/archive/Window.cpp includes app/core/Old.h: qd_archive may not use qd4715;src/modbus/Up.cpp includes app/ui/MainWindow.h: qd_modbus may not use qd_ui;src/records/Sideways.h includes live/LiveCycle.h: qd_records may not use qd_live;src/text/Upward.h includes modbus/Frames.h: qd_text may not use qd_modbus")

set(errors "")
qd_layer_link_errors(qd_export "qd_records;Qt6::Widgets;Qt6::Core" errors)
expect("export links upward and QtWidgets" "${errors}"
  "qd_export links qd_records, which it may not use;qd_export links Qt6::Widgets, which is not among its outside libraries")

set(errors "")
qd_layer_link_errors(qd_records "qd_export;$<LINK_ONLY:qd_modbus>;qd_text;Qt6::Core" errors)
expect("records links what it may" "${errors}" "")

qd_layer_of_path(app/ui/MainWindow.h layer)
expect("longest folder wins" "${layer}" "qd_ui")
qd_layer_of_path(settings/ProgramFolder.h layer)
expect("a shared lower library" "${layer}" "qd_settings")
qd_layer_of_path(sim/tool/main.cpp layer)
expect("the simulator program" "${layer}" "qd4715-sim")
message(STATUS "The layer checks catch what breaks the table")
