# The layers of the program and who may use whom (docs/architecture.md draws it).
#
# qd_layer(TARGET FOLDER dir [USES lib...] [EXTERNAL lib...])
#   TARGET   the library or program built from src/<dir>
#   USES     the project libraries it may link and whose headers it may include
#   EXTERNAL the outside libraries it may link (Qt modules, libsodium, ...)
#
# A layer whose target does not exist (yet) is skipped by the link check, so a planned
# library can stand in the table before its folder does. A new library: add its line
# here, list it in USES of the layers above it, and describe it in docs/architecture.md.
#
# qd_check_layers() runs at the end of the top CMakeLists.txt: every project target's
# links are compared with the table, and every source file's #include lines with the
# folders its layer may use. Either failure stops the configuration. The include check
# also runs as the CTest test tst_layers, so an include added after configuring is
# caught too.

set(QD_LAYER_NAMES "")

macro(qd_layer target)
  cmake_parse_arguments(_QL "" "FOLDER" "USES;EXTERNAL" ${ARGN})
  list(APPEND QD_LAYER_NAMES ${target})
  set(QD_LAYER_${target}_FOLDER ${_QL_FOLDER})
  set(QD_LAYER_${target}_USES ${_QL_USES})
  set(QD_LAYER_${target}_EXTERNAL ${_QL_EXTERNAL})
endmacro()

# Bottom first.
qd_layer(qd_text    FOLDER text     EXTERNAL Qt6::Core)
# The version and the languages, shared by every program.
qd_layer(qd_appinfo FOLDER appinfo  EXTERNAL Qt6::Core)
qd_layer(qd_modbus  FOLDER modbus   USES qd_text EXTERNAL Qt6::Core Qt6::SerialPort Qt6::Network)
qd_layer(qd_sim     FOLDER sim      USES qd_modbus qd_export qd_text EXTERNAL Qt6::Core Qt6::Network)
qd_layer(qd_config  FOLDER config   USES qd_modbus qd_text EXTERNAL Qt6::Core)
qd_layer(qd_export  FOLDER export   USES qd_text EXTERNAL Qt6::Core)
qd_layer(qd_records FOLDER records  USES qd_modbus qd_export qd_text EXTERNAL Qt6::Core)
qd_layer(qd_live    FOLDER live     USES qd_modbus qd_text EXTERNAL Qt6::Core)
# The recorder as one object: the link and its line scheduler, the operations as typed calls.
qd_layer(qd_device  FOLDER device   USES qd_config qd_records qd_live qd_export qd_modbus qd_text EXTERNAL Qt6::Core)
# Link diagnostics: the recorder search, frame meanings, traffic log, link statistics.
qd_layer(qd_diag    FOLDER diag     USES qd_device qd_modbus qd_text EXTERNAL Qt6::Core)
# What the charts draw (series, reduction, statistics, limits), above export.
qd_layer(qd_charts  FOLDER charts   USES qd_export qd_text EXTERNAL Qt6::Core)
# The program folder and its settings files.
qd_layer(qd_settings FOLDER settings USES qd_modbus qd_text qd_appinfo EXTERNAL Qt6::Core)
# Which device a COM number means, and the words for a port that does not open.
qd_layer(qd_ports   FOLDER ports    USES qd_modbus qd_text EXTERNAL Qt6::Core)
# The system's credential storage.
qd_layer(qd_credentials FOLDER credentials EXTERNAL Qt6::Core Qt6Keychain::Qt6Keychain)
# login.set, startlogin.set and the login check.
qd_layer(qd_accounts FOLDER accounts USES qd_settings qd_credentials qd_text EXTERNAL Qt6::Core PkgConfig::SODIUM)
# The archive of downloaded records, above records and export; the server password in
# the credential store.
qd_layer(qd_archive FOLDER archive  USES qd_records qd_export qd_credentials qd_modbus qd_text EXTERNAL Qt6::Core Qt6::Sql)
# One download from start to end: identify, plan, read, archive, listing and workbook.
qd_layer(qd_download FOLDER download USES qd_device qd_archive qd_records qd_export qd_modbus qd_text
  EXTERNAL Qt6::Core)
# The site: its list of recorders, their links, "download all", the overview and the live
# reading of many, above the download and the archive.
qd_layer(qd_site FOLDER site USES qd_download qd_device qd_archive qd_charts qd_live qd_records qd_ports qd_export
  qd_modbus qd_text EXTERNAL Qt6::Core)
# The records chart drawn with Qt Charts and its pictures: the window and qd4715-cli chart.
qd_layer(qd_chartview FOLDER chartview USES qd_charts qd_archive qd_export qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Charts Qt6::Svg)
# Reports of the archive as data (statistics, wording, web pages, CSV), widget-free;
# their PDF, charts and site files drawn through chartview.
qd_layer(qd_reports FOLDER reports USES qd_archive qd_charts qd_export qd_text EXTERNAL Qt6::Core)
qd_layer(qd_reports_render FOLDER reports/render
  USES qd_reports qd_chartview qd_charts qd_archive qd_export qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg)
qd_layer(qd_ui      FOLDER app/ui
  USES qd_settings qd_ports qd_credentials qd_accounts qd_appinfo qd_diag qd_device qd_download qd_site qd_config
       qd_records qd_export qd_live qd_archive qd_charts qd_chartview qd_reports qd_reports_render qd_modbus qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Charts Qt6::Svg)
# The programs on top.
qd_layer(qd4715     FOLDER app      USES qd_ui qd_settings qd_accounts qd_credentials qd_ports qd_appinfo qd_sim qd_modbus qd_text EXTERNAL Qt6::Core Qt6::Widgets)
qd_layer(qd_cli     FOLDER cli
  USES qd_settings qd_ports qd_credentials qd_accounts qd_appinfo qd_diag qd_device qd_download qd_site qd_sim qd_config
       qd_records qd_export qd_live qd_archive qd_charts qd_chartview qd_reports qd_reports_render qd_modbus qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets)
# main() around qd_cli, in the same folder (its includes are checked as qd_cli's).
qd_layer(qd4715-cli FOLDER cli      USES qd_cli EXTERNAL Qt6::Core)
qd_layer(qd4715-sim FOLDER sim/tool USES qd_settings qd_appinfo qd_sim qd_modbus qd_text EXTERNAL Qt6::Core)

# The layer a file under src/ belongs to: the one with the longest matching folder
# ("app/ui/X.h" is app/ui, "app/main.cpp" is app). Empty when none matches.
function(qd_layer_of_path path out)
  set(best "")
  set(best_length 0)
  foreach(layer IN LISTS QD_LAYER_NAMES)
    set(folder ${QD_LAYER_${layer}_FOLDER})
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/" AND length GREATER best_length)
      set(best ${layer})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Appends to <out> one message per link of <target> that its layer does not allow.
# <links> is the target's LINK_LIBRARIES (generator expressions such as $<LINK_ONLY:x>
# are looked through).
function(qd_layer_link_errors target links out)
  set(errors ${${out}})
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link STREQUAL "" OR link MATCHES "^\\$<")
      continue()
    endif()
    if(link IN_LIST QD_LAYER_NAMES)
      if(NOT link IN_LIST QD_LAYER_${target}_USES)
        list(APPEND errors "${target} links ${link}, which it may not use")
      endif()
    elseif(NOT link IN_LIST QD_LAYER_${target}_EXTERNAL)
      list(APPEND errors "${target} links ${link}, which is not among its outside libraries")
    endif()
  endforeach()
  set(${out} ${errors} PARENT_SCOPE)
endfunction()

# Appends to <out> one message per #include of a file under <src_dir> that names a
# folder of a layer the file's own layer may not use.
function(qd_layer_include_errors src_dir out)
  set(errors ${${out}})
  file(GLOB_RECURSE files RELATIVE ${src_dir} ${src_dir}/*.h ${src_dir}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    qd_layer_of_path(${file} own)
    if(own STREQUAL "")
      continue()
    endif()
    file(STRINGS ${src_dir}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      qd_layer_of_path(${header} used)
      if(used STREQUAL "" OR used STREQUAL own)
        continue()
      endif()
      if(NOT used IN_LIST QD_LAYER_${own}_USES)
        list(APPEND errors "src/${file} includes ${header}: ${own} may not use ${used}")
      endif()
    endforeach()
  endforeach()
  set(${out} ${errors} PARENT_SCOPE)
endfunction()

function(qd_report_layer_errors errors)
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Layer rules broken (cmake/Layers.cmake):\n  ${text}")
  endif()
endfunction()

function(qd_check_layers)
  set(errors "")
  foreach(layer IN LISTS QD_LAYER_NAMES)
    if(TARGET ${layer})
      get_target_property(type ${layer} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${layer} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(links ${layer} LINK_LIBRARIES)
      endif()
      if(links)
        qd_layer_link_errors(${layer} "${links}" errors)
      endif()
    endif()
  endforeach()
  qd_layer_include_errors(${PROJECT_SOURCE_DIR}/src errors)
  qd_report_layer_errors("${errors}")
endfunction()
