# The layers of the program and who may use whom. docs/architecture.md's picture and
# table are drawn from here (cmake/ArchitectureDoc.cmake; `cmake --build build --target
# update_architecture_doc` redraws them, the test tst_architecture_doc fails when they
# differ).
#
# qd_layer(TARGET FOLDER dir ROW row WHAT "text" [USES lib...] [EXTERNAL lib...])
#   TARGET   the library or program built from src/<dir>
#   ROW      its row of the picture (QD_LAYER_ROWS, top first)
#   WHAT     what it holds, one sentence for the table (no semicolons)
#   USES     the project libraries it may link and whose headers it may include
#   EXTERNAL the outside libraries it may link (Qt modules, libsodium, ...)
#
# A layer whose target does not exist (yet) is skipped by the link check, so a planned
# library can stand in the table before its folder does. A new library: add its line
# here, list it in USES of the layers above it, and redraw docs/architecture.md.
#
# qd_check_layers() runs at the end of the top CMakeLists.txt: every project target's
# links are compared with the table, and every source file's #include lines with the
# folders its layer may use. Either failure stops the configuration. The include check
# also runs as the CTest test tst_layers, so an include added after configuring is
# caught too.

set(QD_LAYER_NAMES "")

# The rows of the picture, top first: a row may use the rows below it.
set(QD_LAYER_ROWS programs window reporting drawing site download kept search recorder work files decoding line bottom)

macro(qd_layer target)
  cmake_parse_arguments(_QL "" "FOLDER;ROW;WHAT" "USES;EXTERNAL" ${ARGN})
  list(APPEND QD_LAYER_NAMES ${target})
  set(QD_LAYER_${target}_FOLDER ${_QL_FOLDER})
  set(QD_LAYER_${target}_ROW ${_QL_ROW})
  set(QD_LAYER_${target}_WHAT "${_QL_WHAT}")
  set(QD_LAYER_${target}_USES ${_QL_USES})
  set(QD_LAYER_${target}_EXTERNAL ${_QL_EXTERNAL})
endmacro()

# Bottom first.
qd_layer(qd_text FOLDER text ROW bottom
  WHAT "box texts read as numbers (`TextNumber`), the settings line form (`SettingsLine`), the one hex formatter (`Hex`), the one CSV field writer (`CsvField`), the words for a failed write (`WriteFailure`: a full disk named as such)"
  EXTERNAL Qt6::Core)
qd_layer(qd_appinfo FOLDER appinfo ROW bottom
  WHAT "the version (generated `Version.h`), the languages and their translations, the log lines hidden unless asked for (`LogLines`)"
  EXTERNAL Qt6::Core)
qd_layer(qd_modbus FOLDER modbus ROW line
  WHAT "frames, CRC-16, the hex text forms, the station address ranges, the serial-port interface with the serial port and the network links (`TtyPort` on the device itself, `QtSerialPortAdapter` on Windows, `DeviceUsers` tells who holds a device, `NetworkPort`: RTU over TCP, Modbus TCP, `RoutedPort` opens whichever a name means), the transaction cycle (`Link`: the line quiet and stale bytes dropped before each frame) and its echo boxes (`LinkEcho`), the one check of a reply (`ReplyCheck`) and its words (`LinkError`), the line scheduler, the writers, the clock of the waits (`WaitClock`, `ClockTimer`)"
  USES qd_text
  EXTERNAL Qt6::Core Qt6::SerialPort Qt6::Network)
qd_layer(qd_sim FOLDER sim ROW work
  WHAT "the simulated recorder, on a simulated line or listening on TCP (`TcpLine`), its memory, clock and settings kept between runs (`SimulatorState`)"
  USES qd_modbus qd_export qd_text
  EXTERNAL Qt6::Core Qt6::Network)
qd_layer(qd_config FOLDER config ROW work
  WHAT "clock, recording interval, channel parameters, calibration"
  USES qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_export FOLDER export ROW decoding
  WHAT "the stored record (`StoredRecord`: `RecordSize`, two channels), measurement types, record decoding and listing, the workbook writer and a whole workbook file, the workbook reader and the records of the program's own files read back (`RecordFile`)"
  USES qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_records FOLDER records ROW work
  WHAT "record counter reads, block reader, the download engine (`RecordRun`, `BlockDownload`), dump files"
  USES qd_modbus qd_export qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_live FOLDER live ROW work
  WHAT "live reading, the start monitor"
  USES qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_device FOLDER device ROW recorder
  WHAT "the recorder as one object (`RecorderDevice`): the link and its line scheduler, the recorder's operations as typed calls (counters, clock and record start time, interval, channel parameters, calibration voltages, live values, record blocks, registers and coils, the fingerprint, the search probe), the only caller of the writers outside `modbus/`"
  USES qd_config qd_records qd_live qd_export qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_diag FOLDER diag ROW search
  WHAT "link diagnostics: the recorder search (through the device; late stations, unreadable rates and what was searched), frame meanings (the clock registers as BCD time, `TimeRegisters`), the traffic log, link statistics with what they conclude"
  USES qd_device qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_charts FOLDER charts ROW work
  WHAT "what the charts draw: record series, per-column reduction, channel statistics, alarm limits, the live trend (drawn by `chartview` and the window)"
  USES qd_export qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_settings FOLDER settings ROW files
  WHAT "the program folder, comm.set, ModSet.set, link.set, language.set"
  USES qd_modbus qd_text qd_appinfo
  EXTERNAL Qt6::Core)
qd_layer(qd_ports FOLDER ports ROW files
  WHAT "which device or network address a COM number means (ports.set), the wording of a failed port open and of a network link's troubles"
  USES qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_credentials FOLDER credentials ROW files
  WHAT "the system's credential storage"
  EXTERNAL Qt6::Core Qt6Keychain::Qt6Keychain)
qd_layer(qd_accounts FOLDER accounts ROW files
  WHAT "login.set with its password hashes, startlogin.set, the login check, the account tools"
  USES qd_settings qd_credentials qd_text
  EXTERNAL Qt6::Core PkgConfig::SODIUM)
qd_layer(qd_archive FOLDER archive ROW kept
  WHAT "the record archive (SQLite or PostgreSQL): recorders known by their fingerprint (`Identity`, `ArchiveIdentity`), storing downloads with each record once per recorder (`RecordStore`), the schema and its upgrade (`Schema`, `SchemaMigration`, an old archive read as it is through `VersionOneView`), new-records-only planning, history queries and exports, old files brought in (`ArchiveImport`), the records carried out of a damaged file (`ArchiveSalvage`), the archive on a thread of its own (`ArchiveWorker`)"
  USES qd_records qd_export qd_credentials qd_modbus qd_text
  EXTERNAL Qt6::Core Qt6::Sql)
qd_layer(qd_download FOLDER download ROW download
  WHAT "one download from start to end (`DownloadJob`: identify the recorder, plan, read, listing and workbook, archive, one result) and its way to the archive (`ArchiveAccess`: over an `ArchiveWorker`, or a plain `Archive` answering from the event loop)"
  USES qd_device qd_archive qd_records qd_export qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_site FOLDER site ROW site
  WHAT "the site: its list of recorders (`SiteStore`: site.set, or a shared archive's table) with links checked as data (`SiteLink`), one port and line scheduler per line (`SiteLines`), download all with one summary (`DownloadAll`), the overview's rows with the memory-full forecast (`SiteOverview`, `MemoryForecast`), the live reading of many (`SitePoll`)"
  USES qd_download qd_device qd_archive qd_charts qd_live qd_records qd_ports qd_export qd_modbus qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_chartview FOLDER chartview ROW drawing
  WHAT "the records chart drawn with Qt Charts, its pictures (PNG, SVG, PDF), the history's series"
  USES qd_charts qd_archive qd_export qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Charts Qt6::Svg)
qd_layer(qd_reports FOLDER reports ROW drawing
  WHAT "reports of the archive as data: a period's statistics in one pass (days, excursions, gaps), the recorders' overview, the wording, the web pages and the CSV, no widgets"
  USES qd_archive qd_charts qd_export qd_text
  EXTERNAL Qt6::Core)
qd_layer(qd_reports_render FOLDER reports/render ROW reporting
  WHAT "the PDF of a report, its records chart (vector in the PDF, SVG on the site) and the static web site's files"
  USES qd_reports qd_chartview qd_charts qd_archive qd_export qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg)
qd_layer(qd_ui FOLDER app/ui ROW window
  WHAT "the window, the login window, the panels, the chart's interactive view"
  USES qd_settings qd_ports qd_credentials qd_accounts qd_appinfo qd_diag qd_device qd_download qd_site qd_config qd_records qd_export qd_live qd_archive qd_charts qd_chartview qd_reports qd_reports_render qd_modbus qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Charts Qt6::Svg)
qd_layer(qd4715 FOLDER app ROW programs
  WHAT "the window program, picks the real or the simulated port"
  USES qd_ui qd_settings qd_accounts qd_credentials qd_ports qd_appinfo qd_sim qd_modbus qd_text
  EXTERNAL Qt6::Core Qt6::Widgets)
qd_layer(qd_cli FOLDER cli ROW window
  WHAT "the command-line twin's work: every command, its output and questions, `RunCli` runs one command line with the process's streams or captured ones"
  USES qd_settings qd_ports qd_credentials qd_accounts qd_appinfo qd_diag qd_device qd_download qd_site qd_sim qd_config qd_records qd_export qd_live qd_archive qd_charts qd_chartview qd_reports qd_reports_render qd_modbus qd_text
  EXTERNAL Qt6::Core Qt6::Gui Qt6::Widgets)
qd_layer(qd4715-cli FOLDER cli ROW programs
  WHAT "the command-line twin: `main()` around `RunCli`"
  USES qd_cli
  EXTERNAL Qt6::Core)
qd_layer(qd4715-cli-docs FOLDER cli/docs ROW programs
  WHAT "writes qd4715-cli's manual page and bash completion from its command table at build time (not installed)"
  USES qd_cli
  EXTERNAL Qt6::Core)
qd_layer(qd4715-sim FOLDER sim/tool ROW programs
  WHAT "the simulated recorder on a pseudo-terminal or a TCP port"
  USES qd_settings qd_appinfo qd_sim qd_modbus qd_text
  EXTERNAL Qt6::Core)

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
