<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>qd::cli::ArchiveCommands</name>
    <message>
        <source>unknown archive command &quot;%1&quot;</source>
        <translation>未知的 archive 命令“%1”</translation>
    </message>
    <message>
        <source>the archive holds no recorder yet</source>
        <translation>存档中还没有记录仪</translation>
    </message>
    <message>
        <source>--%1 needs a date such as 2025-03-01 or &quot;2025-03-01 08:30&quot;, not &quot;%2&quot;</source>
        <translation>--%1 须为日期，如 2025-03-01 或“2025-03-01 08:30”，而不是“%2”</translation>
    </message>
    <message>
        <source>--from must come before --to</source>
        <translation>--from 必须早于 --to</translation>
    </message>
    <message>
        <source>%1	%2	%3	%4 records	%5 downloads	%6 .. %7</source>
        <translation>%1	%2	%3	记录 %4 条	下载 %5 次	%6 .. %7</translation>
    </message>
    <message>
        <source>records: %1, first: %2, last: %3, without a valid time: %4</source>
        <translation>记录：%1 条，最早：%2，最晚：%3，时间无效：%4 条</translation>
    </message>
    <message>
        <source>archive export needs --format xls or --format csv</source>
        <translation>archive export 需要 --format xls 或 --format csv</translation>
    </message>
    <message>
        <source>archive: %1
integrity: %2
recorders: %3
memory runs: %4
downloads: %5
blocks: %6
records: %7
records without a valid time: %8</source>
        <translation>存档：%1
完整性：%2
记录仪：%3
记忆段：%4
下载：%5
数据块：%6
记录：%7
时间无效的记录：%8</translation>
    </message>
    <message>
        <source>archive rename needs --name NAME</source>
        <translation>archive rename 需要 --name 名称</translation>
    </message>
    <message>
        <source>there is no archive.set: the archive is archive.db and needs no password</source>
        <translation>没有 archive.set：存档是 archive.db，不需要密码</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>%1 的密码：</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>未输入密码</translation>
    </message>
    <message>
        <source>the system&apos;s credential storage cannot keep the password</source>
        <translation>系统的凭据存储无法保存该密码</translation>
    </message>
    <message>
        <source>password kept for %1</source>
        <translation>已保存 %1 的密码</translation>
    </message>
    <message>
        <source>--recorder R is needed: the number or name from &quot;archive recorders&quot;</source>
        <translation>需要 --recorder R：“archive recorders”列出的编号或名称</translation>
    </message>
    <message>
        <source>the archive has no recorder &quot;%1&quot; (see &quot;archive recorders&quot;)</source>
        <translation>存档中没有记录仪“%1”（见“archive recorders”）</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>archive needs one of: recorders, list, export, check, rename, password, import</source>
        <translation>archive 须跟以下之一：recorders、list、export、check、rename、password、import</translation>
    </message>
    <message>
        <source>archive: %1
integrity: FAILED
%2</source>
        <translation>存档：%1
完整性：失败
%2</translation>
    </message>
    <message>
        <source>The next command or window that opens the archive sets the damaged file aside and carries the records still readable into a new archive.</source>
        <translation>下一个打开存档的命令或窗口会把损坏的文件改名保存，并把仍能读出的记录带入新的存档。</translation>
    </message>
    <message>
        <source>archive import needs one FILE or more (raw text, page.txt, listing, workbook)</source>
        <translation>archive import 需要一个或多个文件（原始文本、page.txt、记录列表、工作簿）</translation>
    </message>
    <message>
        <source>%1; nothing of it was stored</source>
        <translation>%1；其中的记录都未存入</translation>
    </message>
    <message>
        <source>%1: no recorder of the archive holds any of its records: name one with --recorder R (a new name makes a new recorder); nothing was stored</source>
        <translation>%1：存档中没有记录仪有其中的记录：请用 --recorder R 指定一台（新的名称即建立新的记录仪）；未存入任何记录</translation>
    </message>
    <message>
        <source>%1: its records are held by &quot;%2&quot; and &quot;%3&quot; alike: choose one with --recorder R; nothing was stored</source>
        <translation>%1：“%2”和“%3”同样有其中的记录：请用 --recorder R 选择一台；未存入任何记录</translation>
    </message>
    <message>
        <source>%1: not imported, nothing of it was stored: %2</source>
        <translation>%1：未导入，其中的记录都未存入：%2</translation>
    </message>
    <message>
        <source>%1	%2	%3 new, %4 duplicates, %5 unreadable</source>
        <translation>%1	%2	新记录 %3 条，重复 %4 条，无法读取 %5 条</translation>
    </message>
    <message>
        <source>imported: %1 new, %2 duplicates, %3 unreadable
</source>
        <translation>已导入：新记录 %1 条，重复 %2 条，无法读取 %3 条
</translation>
    </message>
    <message>
        <source>the archive has no recorder &quot;%1&quot; (see &quot;archive recorders&quot;); a new recorder needs a name that is not a number</source>
        <translation>存档中没有记录仪“%1”（见“archive recorders”）；新的记录仪需要一个不是数字的名称</translation>
    </message>
    <message>
        <source>
records kept twice for one recorder: %1
records filed under the wrong recorder: %2
records also archived under another recorder: %3</source>
        <translation>
同一台记录仪下存了两次的记录：%1
归错记录仪的记录：%2
也存在另一台记录仪下的记录：%3</translation>
    </message>
</context>
<context>
    <name>qd::cli::ArgList</name>
    <message>
        <source>unknown option --%1</source>
        <translation>未知选项 --%1</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>选项 --%1 给出了两次</translation>
    </message>
    <message>
        <source>option --%1 needs a value</source>
        <translation>选项 --%1 需要一个值</translation>
    </message>
    <message>
        <source>option --%1 takes no value</source>
        <translation>选项 --%1 不带值</translation>
    </message>
</context>
<context>
    <name>qd::cli::ChartCommand</name>
    <message>
        <source>--%1 needs a number of pixels from %2 to %3, not &quot;%4&quot;</source>
        <translation>--%1 须为 %2 到 %3 之间的像素数，而不是“%4”</translation>
    </message>
    <message>
        <source>chart: no drawing application</source>
        <translation>chart：没有绘图程序</translation>
    </message>
    <message>
        <source>chart needs --out FILE ending in .png, .svg or .pdf</source>
        <translation>chart 需要以 .png、.svg 或 .pdf 结尾的 --out 文件</translation>
    </message>
    <message>
        <source>--%1 needs a time such as &quot;2026-12-31 08:00:00&quot; or a day such as 2026-12-31, not &quot;%2&quot;</source>
        <translation>--%1 须为时间，如“2026-12-31 08:00:00”，或日期，如 2026-12-31，而不是“%2”</translation>
    </message>
    <message>
        <source>--from lies after --to</source>
        <translation>--from 晚于 --to</translation>
    </message>
    <message>
        <source>%1 records without a valid date are left out</source>
        <translation>%1 条记录日期无效，未画出</translation>
    </message>
    <message>
        <source>no record with a valid date to draw</source>
        <translation>没有日期有效的记录可画</translation>
    </message>
    <message>
        <source>no records between %1 and %2</source>
        <translation>%1 到 %2 之间没有记录</translation>
    </message>
    <message>
        <source>chart of %1 records written to %2</source>
        <translation>%1 条记录的曲线已写入 %2</translation>
    </message>
    <message>
        <source>chart --archive takes no RAWFILE</source>
        <translation>chart --archive 不带 RAWFILE</translation>
    </message>
    <message>
        <source>--records is for a RAWFILE; with --archive --from and --to choose the records</source>
        <translation>--records 用于 RAWFILE；使用 --archive 时由 --from 和 --to 选择记录</translation>
    </message>
    <message>
        <source>the archive holds no records of %1 between %2 and %3</source>
        <translation>存档中没有 %1 在 %2 与 %3 之间的记录</translation>
    </message>
    <message>
        <source>the first</source>
        <translation>第一条</translation>
    </message>
    <message>
        <source>the last</source>
        <translation>最后一条</translation>
    </message>
    <message>
        <source>--recorder chooses a recorder of the archive: give --archive too</source>
        <translation>--recorder 选择存档中的记录仪：还须给出 --archive</translation>
    </message>
</context>
<context>
    <name>qd::cli::CommandLine</name>
    <message>
        <source>--baud needs a baud rate such as 9600, not &quot;%1&quot;</source>
        <translation>--baud 须为波特率，如 9600，而不是“%1”</translation>
    </message>
    <message>
        <source>--station needs a device address from 0 to 255, not &quot;%1&quot;</source>
        <translation>--station 须为 0 到 255 的设备地址，而不是“%1”</translation>
    </message>
    <message>
        <source>--data-dir needs a folder</source>
        <translation>--data-dir 须为文件夹</translation>
    </message>
    <message>
        <source>--sim-baud needs a baud rate such as 19200, not &quot;%1&quot;</source>
        <translation>--sim-baud 须为波特率，如 19200，而不是“%1”</translation>
    </message>
    <message>
        <source>--wait needs whole seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--wait 须为 0 到 86400 的整秒数，而不是“%1”</translation>
    </message>
    <message>
        <source>--sim-fault, --sim-memory, --sim-stations and --sim-baud need --simulate</source>
        <translation>--sim-fault、--sim-memory、--sim-stations 和 --sim-baud 需要 --simulate</translation>
    </message>
    <message>
        <source>a command is needed before &quot;--&quot;</source>
        <translation>“--”之前须有命令</translation>
    </message>
    <message>
        <source>unknown option %1 (before the command)</source>
        <translation>未知选项 %1（在命令之前）</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>option --%1 given twice</source>
        <translation>选项 --%1 给出了两次</translation>
    </message>
    <message>
        <source>--port needs COMn, a device path or a network address</source>
        <translation>--port 须为 COMn、设备路径或网络地址</translation>
    </message>
</context>
<context>
    <name>qd::cli::CommandTable</name>
    <message>
        <source>record count, pointer and pages</source>
        <translation>记录条数、指针和页数</translation>
    </message>
    <message>
        <source>read the recorder&apos;s clock, or write it</source>
        <translation>读取记录仪的时钟，或写入时钟</translation>
    </message>
    <message>
        <source>write the computer&apos;s present time</source>
        <translation>写入计算机的当前时间</translation>
    </message>
    <message>
        <source>write TIME, &quot;YYYY-MM-DD hh:mm:ss&quot;</source>
        <translation>写入时间 TIME，格式为“YYYY-MM-DD hh:mm:ss”</translation>
    </message>
    <message>
        <source>read the recording interval, or write it</source>
        <translation>读取记录间隔，或写入记录间隔</translation>
    </message>
    <message>
        <source>read channel 1 or 2&apos;s parameters, or write them</source>
        <translation>读取通道 1 或 2 的参数，或写入参数</translation>
    </message>
    <message>
        <source>write the channel&apos;s seven parameters</source>
        <translation>写入该通道的七个参数</translation>
    </message>
    <message>
        <source>live values, one line per read</source>
        <translation>实时数值，每次读取一行</translation>
    </message>
    <message>
        <source>how many reads (default 1; 0 reads until Ctrl-C)</source>
        <translation>读取次数（默认 1；0 一直读到 Ctrl-C）</translation>
    </message>
    <message>
        <source>milliseconds from one read to the next (default 1000)</source>
        <translation>两次读取之间的毫秒数（默认 1000）</translation>
    </message>
    <message>
        <source>make the recorder store one record now</source>
        <translation>让记录仪立即存储一条记录</translation>
    </message>
    <message>
        <source>clear the record count</source>
        <translation>清除记录条数</translation>
    </message>
    <message>
        <source>clear without asking (needed without a terminal)</source>
        <translation>不询问即清除（没有终端时必须给出）</translation>
    </message>
    <message>
        <source>It ends the stored records: it asks on a terminal; without a terminal it needs --yes.</source>
        <translation>它会结束已存储的记录：在终端上会询问；没有终端时需要 --yes。</translation>
    </message>
    <message>
        <source>clear the record pointer</source>
        <translation>清除记录指针</translation>
    </message>
    <message>
        <source>only the records the archive does not hold yet (says why when it reads all)</source>
        <translation>只读存档中还没有的记录（读取全部记录时说明原因）</translation>
    </message>
    <message>
        <source>the raw text (the data-source box)</source>
        <translation>原始文本（数据源框）</translation>
    </message>
    <message>
        <source>the listing (else on standard output)</source>
        <translation>记录列表（否则输出到标准输出）</translation>
    </message>
    <message>
        <source>the workbook in DIR/data</source>
        <translation>工作簿存于 DIR/data</translation>
    </message>
    <message>
        <source>the workbook at FILE</source>
        <translation>工作簿存为 FILE</translation>
    </message>
    <message>
        <source>With --new the files hold the new records only.
Ctrl-C stops after the current block, keeps and archives what was read; a second Ctrl-C ends at once.
One line per run goes to DIR/download.log, also for a run that never reached the recorder: its outcome word is the one of its exit status.</source>
        <translation>使用 --new 时文件中只有新记录。
Ctrl-C 在当前数据块读完后停止，保留并存档已读取的数据；再按一次 Ctrl-C 立即结束。
每次运行在 DIR/download.log 中记一行，未能连上记录仪的运行也记：其结果词即其退出码对应的词。</translation>
    </message>
    <message>
        <source>the listing of a raw text on standard output</source>
        <translation>原始文本的记录列表输出到标准输出</translation>
    </message>
    <message>
        <source>the first N records only (0: all)</source>
        <translation>只取前 N 条记录（0：全部）</translation>
    </message>
    <message>
        <source>the workbook of a raw text (in DIR/data, or FILE)</source>
        <translation>原始文本的工作簿（存于 DIR/data，或 FILE）</translation>
    </message>
    <message>
        <source>a chart of the records of a raw text (the window&apos;s chart; titles from ModSet.set, alarm limits from limits.set); needs no display</source>
        <translation>原始文本中记录的图表（即窗口中的图表；标题取自 ModSet.set，报警限值取自 limits.set）；不需要显示器</translation>
    </message>
    <message>
        <source>the same chart of the record archive: the records of recorder R (as in archive list) in the range</source>
        <translation>记录存档的同样图表：记录仪 R（同 archive list）在该范围内的记录</translation>
    </message>
    <message>
        <source>the picture: PNG, SVG or PDF by the extension</source>
        <translation>图片：按扩展名为 PNG、SVG 或 PDF</translation>
    </message>
    <message>
        <source>the first time shown: &quot;YYYY-MM-DD hh:mm[:ss]&quot; or a day YYYY-MM-DD</source>
        <translation>显示的起始时间：“YYYY-MM-DD hh:mm[:ss]”或某一天 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the last time shown, in the same form</source>
        <translation>显示的结束时间，格式相同</translation>
    </message>
    <message>
        <source>the picture&apos;s width (default 1200)</source>
        <translation>图片宽度（默认 1200）</translation>
    </message>
    <message>
        <source>the picture&apos;s height (default 700)</source>
        <translation>图片高度（默认 700）</translation>
    </message>
    <message>
        <source>the first N records of the raw text only</source>
        <translation>只取原始文本的前 N 条记录</translation>
    </message>
    <message>
        <source>the records of the record archive instead of a raw text</source>
        <translation>用记录存档中的记录，而不是原始文本</translation>
    </message>
    <message>
        <source>with --archive: the recorder, its number or name</source>
        <translation>与 --archive 一起：记录仪的编号或名称</translation>
    </message>
    <message>
        <source>the recorders of the record archive (archive.db, or the PostgreSQL server of archive.set)</source>
        <translation>记录存档中的记录仪（archive.db，或 archive.set 中的 PostgreSQL 服务器）</translation>
    </message>
    <message>
        <source>the archived records of a range, in time order (records without a valid time last)</source>
        <translation>某一范围内存档的记录，按时间排序（时间无效的记录列在最后）</translation>
    </message>
    <message>
        <source>the range as a workbook or a CSV file (DIR/data, or FILE)</source>
        <translation>该范围导出为工作簿或 CSV 文件（DIR/data，或 FILE）</translation>
    </message>
    <message>
        <source>the name a recorder is shown with</source>
        <translation>记录仪显示的名称</translation>
    </message>
    <message>
        <source>keep the server password of archive.set in the system&apos;s credential storage (QD4715_ARCHIVE_PASSWORD, or asked)</source>
        <translation>把 archive.set 的服务器密码保存在系统的凭据存储中（取自 QD4715_ARCHIVE_PASSWORD，或询问）</translation>
    </message>
    <message>
        <source>the recorder: its number or name, as archive recorders lists them</source>
        <translation>记录仪：archive recorders 列出的编号或名称</translation>
    </message>
    <message>
        <source>the first day, 2025-03-01, or time, &quot;2025-03-01 08:30&quot;</source>
        <translation>起始日期 2025-03-01，或时间“2025-03-01 08:30”</translation>
    </message>
    <message>
        <source>the last day (included) or time</source>
        <translation>结束日期（包括当天）或时间</translation>
    </message>
    <message>
        <source>export: a workbook or a CSV file</source>
        <translation>export：工作簿或 CSV 文件</translation>
    </message>
    <message>
        <source>export: the file (else one in DIR/data)</source>
        <translation>export：文件（否则存于 DIR/data）</translation>
    </message>
    <message>
        <source>rename: the recorder&apos;s new name</source>
        <translation>rename：记录仪的新名称</translation>
    </message>
    <message>
        <source>a PDF report of the archive: header, the records chart, per channel and day minimum, maximum, mean and their times, the time outside the alarm limits (limits.set) with each excursion, the data gaps, the records without a valid time, the downloads</source>
        <translation>记录存档的 PDF 报告：报告头、记录图表、每个通道每天的最小值、最大值、平均值及其时间、超出报警限值（limits.set）的时间及每次超限、数据缺口、时间无效的记录、下载</translation>
    </message>
    <message>
        <source>every recorder of the archive</source>
        <translation>存档中的所有记录仪</translation>
    </message>
    <message>
        <source>the first day of the report</source>
        <translation>报告的起始日期</translation>
    </message>
    <message>
        <source>the last day of the report (included)</source>
        <translation>报告的结束日期（包括当天）</translation>
    </message>
    <message>
        <source>the report&apos;s length from the day of --from; with --site the length of a page</source>
        <translation>报告从 --from 那一天起的长度；与 --site 一起时为每一页的长度</translation>
    </message>
    <message>
        <source>the PDF report</source>
        <translation>PDF 报告</translation>
    </message>
    <message>
        <source>the daily statistics as CSV</source>
        <translation>每日统计的 CSV</translation>
    </message>
    <message>
        <source>the static web site instead of a PDF</source>
        <translation>生成静态网站，而不是 PDF</translation>
    </message>
    <message>
        <source>with --site: the web site&apos;s folder</source>
        <translation>与 --site 一起：网站的文件夹</translation>
    </message>
    <message>
        <source>Without --from and --to a report holds all of the recorder&apos;s records.</source>
        <translation>不给 --from 和 --to 时，报告包含该记录仪的全部记录。</translation>
    </message>
    <message>
        <source>every port the program knows, not only the chosen one</source>
        <translation>程序知道的所有串口，而不只是选定的串口</translation>
    </message>
    <message>
        <source>the baud rates to try, comma separated (default: the saved one first, then 9600, 19200, 4800, 38400, 57600, 115200, 2400, 1200)</source>
        <translation>要尝试的波特率，以逗号分隔（默认：先用保存的波特率，然后 9600、19200、4800、38400、57600、115200、2400、1200）</translation>
    </message>
    <message>
        <source>the station addresses to try (default 1-247)</source>
        <translation>要尝试的站号（默认 1-247）</translation>
    </message>
    <message>
        <source>also the other parities and stop bits, not only 8N1</source>
        <translation>也尝试其他校验位和停止位，而不只是 8N1</translation>
    </message>
    <message>
        <source>measure the line: reads of the record count, then the link statistics (replies, timeouts, CRC errors, reply times)</source>
        <translation>测量线路：多次读取记录条数，然后输出通信统计（应答、超时、CRC 错误、应答时间）</translation>
    </message>
    <message>
        <source>how many reads (default 20)</source>
        <translation>读取次数（默认 20）</translation>
    </message>
    <message>
        <source>run the command with every frame shown: its time, direction, hex and meaning</source>
        <translation>运行命令并显示每一帧：时间、方向、十六进制和含义</translation>
    </message>
    <message>
        <source>the port (default: the port of comm.set): COMn is the n-th serial device present (USB adapters first) unless ports.set maps it; a device path such as /dev/ttyUSB0 or /dev/serial/by-id/...; or a network link, tcp://HOST:PORT (a serial device server, RTU over TCP) or modbus-tcp://HOST:PORT (a Modbus TCP gateway)</source>
        <translation>串口（默认：comm.set 中的串口）：COMn 是现有的第 n 个串口设备（USB 转换器在前），除非 ports.set 另有对应；设备路径，如 /dev/ttyUSB0 或 /dev/serial/by-id/...；或网络连接 tcp://主机:端口（串口服务器，经 TCP 传送 RTU）或 modbus-tcp://主机:端口（Modbus TCP 网关）</translation>
    </message>
    <message>
        <source>baud rate (default: comm.set)</source>
        <translation>波特率（默认：comm.set）</translation>
    </message>
    <message>
        <source>device address (default: the address in ModSet.set)</source>
        <translation>设备地址（默认：ModSet.set 中的地址）</translation>
    </message>
    <message>
        <source>the program&apos;s folder (settings, accounts, page.txt, data/)</source>
        <translation>程序文件夹（设置、账户、page.txt、data/）</translation>
    </message>
    <message>
        <source>end each wait as soon as a complete reply is in</source>
        <translation>收到完整应答即结束等待</translation>
    </message>
    <message>
        <source>one JSON object per result on standard output</source>
        <translation>每个结果在标准输出上输出一个 JSON 对象</translation>
    </message>
    <message>
        <source>faults of the simulated recorder: silent, exception, badcrc, short, slow:MS, drop:K, disconnect:K (comma separated)</source>
        <translation>模拟记录仪的故障：silent、exception、badcrc、short、slow:MS、drop:K、disconnect:K（以逗号分隔）</translation>
    </message>
    <message>
        <source>the simulated recorder&apos;s record memory from a file of raw bytes</source>
        <translation>模拟记录仪的记录存储器取自一个原始字节文件</translation>
    </message>
    <message>
        <source>several simulated recorders on the line (e.g. 2,7)</source>
        <translation>线路上的多台模拟记录仪（如 2,7）</translation>
    </message>
    <message>
        <source>the simulated recorders&apos; own rate; at another they do not answer</source>
        <translation>模拟记录仪自身的波特率；其他波特率下它们不应答</translation>
    </message>
    <message>
        <source>after the command, the link statistics on standard error</source>
        <translation>命令结束后在标准错误上输出通信统计</translation>
    </message>
    <message>
        <source>never ask on the terminal (for a timer): the login comes from QD4715_USER and QD4715_PASSWORD or the remembered login, else exit 3; clear-count and clear-pointer need --yes</source>
        <translation>从不在终端上询问（用于定时任务）：登录取自 QD4715_USER 和 QD4715_PASSWORD 或记住的登录，否则退出码 3；clear-count 和 clear-pointer 需要 --yes</translation>
    </message>
    <message>
        <source>wait up to SECONDS for a port that another run of qd4715-cli holds (default 0: exit 4 at once)</source>
        <translation>串口被另一个 qd4715-cli 占用时最多等待 SECONDS 秒（默认 0：立即以退出码 4 结束）</translation>
    </message>
    <message>
        <source>the language of the texts: en, zh_CN (the recorder&apos;s own) or system (default: language.set, else en)</source>
        <translation>文字的语言：en、zh_CN（记录仪自己的语言）或 system（默认：language.set，否则 en）</translation>
    </message>
    <message>
        <source>the program&apos;s version and the Qt it runs on</source>
        <translation>程序的版本及其运行的 Qt 版本</translation>
    </message>
    <message>
        <source>this text; after a command, that command&apos;s own help</source>
        <translation>本说明；跟在命令之后时为该命令自己的说明</translation>
    </message>
    <message>
        <source>the QD4715 recorder&apos;s work without a window</source>
        <translation>不开窗口完成 QD4715 记录仪的工作</translation>
    </message>
    <message>
        <source>The QD4715 recorder&apos;s work without a window: the same exchanges as the window&apos;s buttons.</source>
        <translation>不开窗口完成 QD4715 记录仪的工作：与窗口中各按钮相同的通信。</translation>
    </message>
    <message>
        <source>Results go to standard output; messages go to standard error.</source>
        <translation>结果输出到标准输出；消息输出到标准错误。</translation>
    </message>
    <message>
        <source>A command that opens a port holds it for the whole run: a lock file per device in /run/lock (else /tmp), which any user&apos;s run takes over once the run that held it has ended, however it ended. A serial device is also held exclusively and with a flock while it is open, as terminal programs hold it; a port another program holds is busy (exit 4), with the program named where the system shows it.</source>
        <translation>打开串口的命令在整个运行期间占用该串口：/run/lock（否则 /tmp）中每个设备一个锁文件，占用它的运行无论以何种方式结束，任何用户的运行都会接管它。串口设备打开期间还以独占方式并用 flock 占用，与串口终端程序的做法相同；被其他程序占用的串口为忙（退出码 4），系统能看出时会说出是哪个程序。</translation>
    </message>
    <message>
        <source>the account of login.set to log in with</source>
        <translation>用于登录的 login.set 账户</translation>
    </message>
    <message>
        <source>its password</source>
        <translation>该账户的密码</translation>
    </message>
    <message>
        <source>the password of the PostgreSQL archive of archive.set (archive password keeps it in the credential storage)</source>
        <translation>archive.set 中 PostgreSQL 存档的密码（archive password 把它保存在凭据存储中）</translation>
    </message>
    <message>
        <source>log lines the program hides unless asked: &quot;qd4715.*=true&quot; for all of them, &quot;qd4715.modbus.frames.debug=true&quot; for the frames in hex</source>
        <translation>程序默认隐藏的日志行：“qd4715.*=true”显示全部，“qd4715.modbus.frames.debug=true”显示各帧的十六进制</translation>
    </message>
    <message>
        <source>the program folder: beside the executable when that folder is writable and no installed copy, else ~/.local/share/qd4715; --data-dir DIR chooses another</source>
        <translation>程序文件夹：可执行文件所在的文件夹（可写且不是安装的副本时），否则为 ~/.local/share/qd4715；--data-dir DIR 可选择其他文件夹</translation>
    </message>
    <message>
        <source>the port number and baud rate, as the window saves them</source>
        <translation>串口号和波特率，与窗口保存的相同</translation>
    </message>
    <message>
        <source>the sensor types of the two channels and the default device address</source>
        <translation>两个通道的测点类型和默认设备地址</translation>
    </message>
    <message>
        <source>fast timing, the pause between pages, and the parity and stop bits</source>
        <translation>快速模式、页与页之间的停顿，以及校验位和停止位</translation>
    </message>
    <message>
        <source>which device or network address a COM number means, one line per port: 1,&quot;/dev/ttyUSB0&quot;</source>
        <translation>COM 号对应的设备或网络地址，每个串口一行：1,&quot;/dev/ttyUSB0&quot;</translation>
    </message>
    <message>
        <source>the accounts, their passwords as Argon2id hashes</source>
        <translation>账户，密码为 Argon2id 散列值</translation>
    </message>
    <message>
        <source>the remembered login (its password in the system&apos;s credential storage)</source>
        <translation>记住的登录（密码在系统的凭据存储中）</translation>
    </message>
    <message>
        <source>the first account of an empty folder; also read from beside the executable and from /etc/qd4715/</source>
        <translation>空文件夹的首个账户；也从可执行文件旁和 /etc/qd4715/ 读取</translation>
    </message>
    <message>
        <source>the language of the texts</source>
        <translation>文字的语言</translation>
    </message>
    <message>
        <source>the alarm limits of the two channels</source>
        <translation>两个通道的报警限值</translation>
    </message>
    <message>
        <source>the record archive (SQLite); archive.set names a PostgreSQL server instead</source>
        <translation>记录存档（SQLite）；archive.set 可改为指定 PostgreSQL 服务器</translation>
    </message>
    <message>
        <source>every block of the last page download</source>
        <translation>最近一次按页下载的每个数据块</translation>
    </message>
    <message>
        <source>the raw text of the last record-by-record download</source>
        <translation>最近一次按条下载的原始文本</translation>
    </message>
    <message>
        <source>the exported workbooks</source>
        <translation>导出的工作簿</translation>
    </message>
    <message>
        <source>the port locks (in /tmp where /run/lock is missing)</source>
        <translation>串口锁（没有 /run/lock 时在 /tmp 中）</translation>
    </message>
    <message>
        <source>integrity check and counts; a damaged archive.db is told (exit 2) and left as it is</source>
        <translation>完整性检查与计数；损坏的 archive.db 会说明（退出状态 2）并保持原样</translation>
    </message>
    <message>
        <source>old files into the archive: raw texts (download --raw, a saved txtReceive), page.txt, listings and the program&apos;s workbooks; each for recorder R (a name the archive does not know makes a new recorder), else for the recorder that holds its records; a record archived already is a duplicate; a file that cannot be read whole stores nothing</source>
        <translation>把旧文件存入存档：原始文本（download --raw、保存的 txtReceive）、page.txt、记录清单和本程序的工作簿；存到记录仪 R 下（存档不认识的名称即新建记录仪），否则存到已有其记录的记录仪下；已存档的记录算作重复；不能完整读取的文件什么也不存</translation>
    </message>
    <message>
        <source>search for recorders as the window&apos;s device search does: one harmless read of the record count at every baud rate and station address, and a list of every recorder that answered; a recorder that answers late is found with a longer wait and told with the --timeout that would do, and when nothing is found the search says what it tried</source>
        <translation>像窗口的“查找设备”一样查找记录仪：在每个波特率和站号上无害地读一次记录条数，列出每台应答的记录仪；应答迟的记录仪用更长的等待找到，并给出合适的 --timeout；什么也没找到时说明查找过哪些</translation>
    </message>
    <message>
        <source>the frames to FILE instead of standard error (FILE.csv: as CSV), each line written as it comes; a FILE that cannot be written is refused before anything is sent</source>
        <translation>把帧写入 FILE 而不是标准错误输出（FILE.csv：CSV 格式），每行随到随写；无法写入的 FILE 在发送任何请求之前就被拒绝</translation>
    </message>
    <message>
        <source>only the failed exchanges, each with its request, and the bytes dropped before a request</source>
        <translation>只显示失败的交换（各带其请求）以及请求前丢弃的字节</translation>
    </message>
    <message>
        <source>the longest each try waits for its reply, 10 to 5000 ms (default: fitted to the rate, and longer once a recorder answered late or only just in time)</source>
        <translation>每次尝试等待应答的最长时间，10 到 5000 ms（默认：按波特率确定，有记录仪应答迟了或刚好赶上之后更长）</translation>
    </message>
    <message>
        <source>talk to the built-in simulated recorder; like a recorder it keeps its memory, clock and settings between runs (DIR/simulator.state)</source>
        <translation>与内置的模拟记录仪通信；它像记录仪一样在两次运行之间保留记录存储器、时钟和设置（DIR/simulator.state）</translation>
    </message>
    <message>
        <source>the simulated recorders&apos; memory, clock and settings between runs of --simulate (in the window too); without it they start with the demonstration memory</source>
        <translation>模拟记录仪在 --simulate 的两次运行之间（窗口中也一样）保留的记录存储器、时钟和设置；没有这个文件时从演示记录开始</translation>
    </message>
    <message>
        <source>read all records (counters, pages, decoding) and keep them in the record archive, under the recorder its settings and records name (said, and in download.log)</source>
        <translation>读取所有记录（计数、页、解码）并存入记录存档，归入其参数和记录所指的记录仪（会说明，并记入 download.log）</translation>
    </message>
    <message>
        <source>this recorder of the archive (its number or name), or a new one named R</source>
        <translation>存档中的这台记录仪（编号或名称），或名为 R 的新记录仪</translation>
    </message>
    <message>
        <source>one line per download run: its time, port, station, outcome, blocks, records stored, the recorder they went to and how it was told, and exit status</source>
        <translation>每次下载一行：时间、端口、设备地址、结果、数据块、存入的记录、记录归入的记录仪及其识别方式、退出状态</translation>
    </message>
    <message>
        <source>every recorder of the site list fetched by download --all, one after another, each over its own link, only the records the archive does not hold yet; a recorder that does not answer is skipped and told; one summary at the end (new records, outcome, time per recorder), one line per recorder in download.log; with an empty site list the recorder of comm.set and ModSet.set</source>
        <translation>依次下载站点列表中每台由 download --all 下载的记录仪，各经自己的连接，只读存档中还没有的记录；没有应答的记录仪跳过并说明；最后给出一份汇总（每台记录仪的新记录、结果、用时），download.log 中每台记录仪一行；站点列表为空时下载 comm.set 和 ModSet.set 的记录仪</translation>
    </message>
    <message>
        <source>every recorder of the site list</source>
        <translation>站点列表中的每台记录仪</translation>
    </message>
    <message>
        <source>a static web site of every recorder in DIR: index.html with the newest values, last download and alarm state, one page per recorder and month (or week, day) with its chart (SVG) and daily statistics (CSV); only files that changed are written; the site list&apos;s recorders when there is one, else every recorder of the archive</source>
        <translation>在 DIR 中生成所有记录仪的静态网站：index.html 列出最新数值、最后下载和报警状态，每台记录仪每月（或每周、每天）一页，带图表（SVG）和每日统计（CSV）；只写入内容有变化的文件；有站点列表时为其中的记录仪，否则为存档中的所有记录仪</translation>
    </message>
    <message>
        <source>the site&apos;s recorders: link, station, name, fetched by download --all or not, the live reading&apos;s period</source>
        <translation>站点中的记录仪：连接、站号、名称、是否由 download --all 下载、实时轮询的周期</translation>
    </message>
    <message>
        <source>add a recorder (or change the one there): LINK is COMn, a serial device under /dev, tcp://HOST:PORT or modbus-tcp://HOST:PORT</source>
        <translation>加入一台记录仪（或修改该处已有的）：LINK 为 COMn、/dev 下的串口设备、tcp://HOST:PORT 或 modbus-tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>the archive&apos;s recorders, each where it was last downloaded</source>
        <translation>存档中的记录仪，各在其最后一次下载的位置</translation>
    </message>
    <message>
        <source>take a recorder off the list</source>
        <translation>把一台记录仪从列表中删除</translation>
    </message>
    <message>
        <source>the site at a glance: last download (when, by whom, outcome), records not yet archived, latest values and alarm state, clock drift, memory fullness and the day it is full</source>
        <translation>站点总览：最后一次下载（时间、操作员、结果）、尚未存档的记录、最新数值和报警状态、时钟偏差、存储器占用及存满的日期</translation>
    </message>
    <message>
        <source>add: the name the recorder is shown with</source>
        <translation>add：记录仪显示的名称</translation>
    </message>
    <message>
        <source>add: fetched by download --all (default)</source>
        <translation>add：由 download --all 下载（默认）</translation>
    </message>
    <message>
        <source>add: left out of download --all</source>
        <translation>add：不由 download --all 下载</translation>
    </message>
    <message>
        <source>add: the live reading&apos;s period in milliseconds</source>
        <translation>add：实时轮询的周期（毫秒）</translation>
    </message>
    <message>
        <source>add: the archive&apos;s recorders instead of one link</source>
        <translation>add：加入存档中的记录仪，而不是一个连接</translation>
    </message>
    <message>
        <source>with --from-archive: only this recorder, its number or name</source>
        <translation>与 --from-archive 一起：只加入这台记录仪，用其编号或名称</translation>
    </message>
    <message>
        <source>The list is site.set in the program folder, or, with archive.set, the shared archive&apos;s.</source>
        <translation>列表保存在程序文件夹的 site.set 中；有 archive.set 时为共享存档中的列表。</translation>
    </message>
    <message>
        <source>Commands that talk to the recorder need an account of login.set: QD4715_USER and QD4715_PASSWORD, else the remembered login, else asked on the terminal (the password is not shown; never with --unattended). decode, export, chart, archive, report and site need no login. A first run in an empty folder makes login.set from default-account.set.</source>
        <translation>与记录仪通信的命令需要 login.set 中的账户：QD4715_USER 和 QD4715_PASSWORD，否则用记住的登录，否则在终端上询问（不显示密码；--unattended 时从不询问）。decode、export、chart、archive、report 和 site 不需要登录。在空文件夹中首次运行时由 default-account.set 生成 login.set。</translation>
    </message>
    <message>
        <source>the site&apos;s recorders: link, station, name, fetched by download --all, the live reading&apos;s period (with archive.set the shared archive&apos;s list is the one in force)</source>
        <translation>站点中的记录仪：连接、站号、名称、是否由 download --all 下载、实时轮询的周期（有 archive.set 时以共享存档中的列表为准）</translation>
    </message>
    <message>
        <source>each site recorder&apos;s last visit, also one that read nothing</source>
        <translation>站点中每台记录仪的最后一次访问，包括什么也没读到的访问</translation>
    </message>
</context>
<context>
    <name>qd::cli::CounterCommands</name>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 不带参数“%2”</translation>
    </message>
    <message>
        <source>not cleared, nothing sent</source>
        <translation>未清除，未发送</translation>
    </message>
    <message>
        <source>records: %1
pointer: %2
pages: %3</source>
        <translation>条数：%1
指针：%2
页数：%3</translation>
    </message>
    <message>
        <source>manual record: done</source>
        <translation>手动记录：完成</translation>
    </message>
    <message>
        <source>clear-count: the recorder&apos;s number of valid records becomes 0, the stored records can no longer be read by their count. Go ahead?</source>
        <translation>清条数：记录仪的有效记录条数将清零，已存的记录将无法再按条数读取。确定吗？</translation>
    </message>
    <message>
        <source>clear count: done</source>
        <translation>清条数：完成</translation>
    </message>
    <message>
        <source>clear-pointer: the recorder&apos;s record pointer becomes 0, new records will overwrite the stored ones. Go ahead?</source>
        <translation>清指针：记录仪的记录指针将清零，新的记录会覆盖已存的记录。确定吗？</translation>
    </message>
    <message>
        <source>clear pointer: done</source>
        <translation>清指针：完成</translation>
    </message>
    <message>
        <source>%1 needs --yes when it is not run on a terminal (or runs --unattended)</source>
        <translation>不在终端上运行（或以 --unattended 运行）时，%1 需要 --yes</translation>
    </message>
</context>
<context>
    <name>qd::cli::DownloadAllCommand</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>recorders: %1, new records: %2, not done: %3, %4 in all</source>
        <translation>共 %1 台记录仪，新记录 %2 条，%3 台未完成，共用时 %4</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>记录仪</translation>
    </message>
    <message>
        <source>Link / station</source>
        <translation>连接 / 站号</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新记录</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>download --all keeps what it reads in the record archive; --%1 is for the download of one recorder</source>
        <translation>download --all 把读取的记录存入记录存档；--%1 用于下载单台记录仪</translation>
    </message>
    <message>
        <source>download takes no argument &quot;%1&quot;</source>
        <translation>download 不接受参数“%1”</translation>
    </message>
    <message>
        <source>the record archive cannot be opened: %1</source>
        <translation>记录存档无法打开：%1</translation>
    </message>
    <message>
        <source>the site list is empty (qd4715-cli site add adds recorders): downloading the recorder at %1</source>
        <translation>站点列表为空（用 qd4715-cli site add 加入记录仪）：下载 %1 的记录仪</translation>
    </message>
    <message>
        <source>download --all visits the recorders of the site list; --port and --station name one recorder (drop --all, or change the list with qd4715-cli site)</source>
        <translation>download --all 依次访问站点列表中的记录仪；--port 和 --station 指定的是单台记录仪（去掉 --all，或用 qd4715-cli site 修改列表）</translation>
    </message>
    <message>
        <source>%1 is in use by another qd4715-cli (process %2), waiting up to %3 seconds...</source>
        <translation>%1 正被另一个 qd4715-cli（进程 %2）使用，最多等待 %3 秒……</translation>
    </message>
    <message>
        <source>%1 is in use by another qd4715-cli; nothing sent</source>
        <translation>%1 正被另一个 qd4715-cli 使用；未发送任何数据</translation>
    </message>
    <message>
        <source>%1 of %2: %3 (%4)</source>
        <translation>第 %1 / %2 台：%3（%4）</translation>
    </message>
    <message>
        <source>  %1: %2 (%3)</source>
        <translation>  %1：%2（%3）</translation>
    </message>
    <message>
        <source>stopping: the visit ends after the current block, what was read is kept; the recorders after it are not visited</source>
        <translation>正在停止：本台在当前数据块读完后结束，已读取的保留；其后的记录仪不再访问</translation>
    </message>
</context>
<context>
    <name>qd::cli::DownloadCommand</name>
    <message>
        <source>download takes no argument &quot;%1&quot;</source>
        <translation>download 不带参数“%1”</translation>
    </message>
    <message>
        <source>download takes --xls or --xls-out FILE, not both</source>
        <translation>download 只能用 --xls 或 --xls-out FILE 之一，不能同时使用</translation>
    </message>
    <message>
        <source>stopping: the run ends after the current block, what was read is kept</source>
        <translation>停止：当前数据块读完后结束，已读取的数据将保留</translation>
    </message>
    <message>
        <source>reading stopped: %2 of %1 blocks read</source>
        <translation>读取已停止：%1 个数据块中读取了 %2 个</translation>
    </message>
    <message>
        <source>the recorder holds no records beyond those of the archive</source>
        <translation>记录仪上没有存档之外的新记录。</translation>
    </message>
    <message>
        <source>no new records, no workbook written</source>
        <translation>没有新记录，未生成工作簿。</translation>
    </message>
    <message>
        <source>records: %1</source>
        <translation>条数：%1</translation>
    </message>
    <message>
        <source>pointer: %1</source>
        <translation>指针：%1</translation>
    </message>
    <message>
        <source>blocks: %1/%2</source>
        <translation>数据块：%1/%2</translation>
    </message>
    <message>
        <source>listed: %1</source>
        <translation>列出：%1</translation>
    </message>
    <message>
        <source>end: %1</source>
        <translation>结束：%1</translation>
    </message>
    <message>
        <source>archive: %1 stored, %2 duplicates%3</source>
        <translation>存档：新存入 %1 条，已有 %2 条%3</translation>
    </message>
    <message>
        <source>, new run</source>
        <translation>，新的一段</translation>
    </message>
    <message>
        <source>archive: failed</source>
        <translation>存档：失败</translation>
    </message>
    <message>
        <source>raw: %1</source>
        <translation>原始数据：%1</translation>
    </message>
    <message>
        <source>listing: %1</source>
        <translation>记录列表：%1</translation>
    </message>
    <message>
        <source>workbook: %1</source>
        <translation>工作簿：%1</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>end of the stored data</source>
        <translation>已到存储数据末尾</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>end of the record memory&apos;s addresses</source>
        <translation>已到记录存储器地址末尾</translation>
    </message>
    <message>
        <source>skipped, the line was busy</source>
        <translation>已跳过，线路正忙</translation>
    </message>
    <message>
        <source>the port closed</source>
        <translation>串口已关闭</translation>
    </message>
    <message>
        <source>no usable station address</source>
        <translation>没有可用的站号</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>page.txt (%1)</source>
        <translation>page.txt（%1）</translation>
    </message>
    <message>
        <source>the raw text</source>
        <translation>原始文本</translation>
    </message>
    <message>
        <source>the listing</source>
        <translation>记录列表</translation>
    </message>
    <message>
        <source>the workbook</source>
        <translation>工作簿</translation>
    </message>
    <message>
        <source>Kept: %1.</source>
        <translation>已保留：%1。</translation>
    </message>
    <message>
        <source>Not kept: %1.</source>
        <translation>未保留：%1。</translation>
    </message>
    <message>
        <source>Not asked for: %1.</source>
        <translation>未要求：%1。</translation>
    </message>
    <message>
        <source>--recorder needs the number or name of a recorder</source>
        <translation>--recorder 须为记录仪的编号或名称</translation>
    </message>
    <message>
        <source>the archive has no recorder %1 (see &quot;archive recorders&quot;)</source>
        <translation>存档中没有记录仪 %1（见“archive recorders”）</translation>
    </message>
    <message>
        <source>recorder: %1 (%2)</source>
        <translation>记录仪：%1（%2）</translation>
    </message>
</context>
<context>
    <name>qd::cli::DownloadLog</name>
    <message>
        <source>cannot write %1, this run is not logged: %2</source>
        <translation>无法写入 %1，本次运行未记入日志：%2</translation>
    </message>
</context>
<context>
    <name>qd::cli::ExchangeLog</name>
    <message>
        <source> (request %1</source>
        <translation>（请求 %1</translation>
    </message>
    <message>
        <source>, reply %1</source>
        <translation>，应答 %1</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>. Device address 0 is the broadcast address, no recorder answers it: give the recorder&apos;s address with --station</source>
        <translation>。设备地址 0 是广播地址，记录仪不会应答；请用 --station 指定记录仪的地址</translation>
    </message>
</context>
<context>
    <name>qd::cli::ExitCode</name>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>the recorder did not answer, answered with an exception, did not echo a write, or a download stopped short</source>
        <translation>记录仪未应答、应答异常、未回显写入，或下载未完成</translation>
    </message>
    <message>
        <source>a usage or input error; nothing was sent</source>
        <translation>用法或输入错误；未发送任何数据</translation>
    </message>
    <message>
        <source>the login was refused (or, with --unattended, none was given)</source>
        <translation>登录被拒绝（或使用 --unattended 时未给出登录）</translation>
    </message>
    <message>
        <source>the port is busy: another program holds it (named where the system shows it), or another run of qd4715-cli beyond --wait; nothing was sent</source>
        <translation>串口忙：被另一个程序占用（系统能看出时说出是哪个程序），或被另一个 qd4715-cli 占用超过 --wait；未发送任何数据</translation>
    </message>
    <message>
        <source>the download could not be written to the record archive (its raw text, listing, workbook and page.txt were kept)</source>
        <translation>下载未能写入记录存档（其原始文本、记录列表、工作簿和 page.txt 已保留）</translation>
    </message>
    <message>
        <source>the port&apos;s device does not exist, or the COM number stands for no device (the serial devices present are listed); nothing was sent</source>
        <translation>串口设备不存在，或该 COM 号没有对应的设备（会列出现有的串口设备）；未发送任何数据</translation>
    </message>
    <message>
        <source>the port is no serial port: a file, a folder, or a device such as /dev/null; nothing was sent</source>
        <translation>该串口不是串口设备：是文件、文件夹或 /dev/null 之类的设备；未发送任何数据</translation>
    </message>
    <message>
        <source>permission denied: this user may not read and write the device (its owner, group and mode are named); nothing was sent</source>
        <translation>权限不足：当前用户无权读写该设备（会说出其属主、用户组和权限）；未发送任何数据</translation>
    </message>
    <message>
        <source>a network link was refused: nothing listens at the address; nothing was sent</source>
        <translation>网络连接被拒绝：该地址上没有服务在监听；未发送任何数据</translation>
    </message>
    <message>
        <source>a network link&apos;s host is unknown; nothing was sent</source>
        <translation>找不到网络连接的主机；未发送任何数据</translation>
    </message>
    <message>
        <source>a network link did not connect within 3 seconds; nothing was sent</source>
        <translation>网络连接 3 秒内未建立；未发送任何数据</translation>
    </message>
    <message>
        <source>the port did not open for another reason, told in the system&apos;s words; nothing was sent</source>
        <translation>串口因其他原因未打开（以系统的原话说明）；未发送任何数据</translation>
    </message>
</context>
<context>
    <name>qd::cli::HelpText</name>
    <message>
        <source>Usage: qd4715-cli [global options] COMMAND [options]</source>
        <translation>用法：qd4715-cli [全局选项] 命令 [选项]</translation>
    </message>
    <message>
        <source>Global options:</source>
        <translation>全局选项：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>qd4715-cli COMMAND --help shows the options of a command.</source>
        <translation>qd4715-cli 命令 --help 显示该命令的选项。</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>退出码：</translation>
    </message>
    <message>
        <source>Usage: qd4715-cli [global options] %1 [options]</source>
        <translation>用法：qd4715-cli [全局选项] %1 [选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>The global options (--port, --data-dir, --json, ...): qd4715-cli --help</source>
        <translation>全局选项（--port、--data-dir、--json 等）：qd4715-cli --help</translation>
    </message>
</context>
<context>
    <name>qd::cli::InstrumentCommands</name>
    <message>
        <source>clock: %1
weekday: %2</source>
        <translation>时钟：%1
星期：%2</translation>
    </message>
    <message>
        <source>
drift: %1</source>
        <translation>
偏差：%1</translation>
    </message>
    <message>
        <source>clock takes --set-now or --set &quot;YYYY-MM-DD hh:mm:ss&quot;, not both</source>
        <translation>clock 只能用 --set-now 或 --set &quot;YYYY-MM-DD hh:mm:ss&quot; 之一</translation>
    </message>
    <message>
        <source>--set needs a time &quot;YYYY-MM-DD hh:mm:ss&quot; that exists, not &quot;%1&quot;; nothing sent</source>
        <translation>--set 须为存在的时间 &quot;YYYY-MM-DD hh:mm:ss&quot;，而不是“%1”；未发送</translation>
    </message>
    <message>
        <source>the recorder keeps the years 2000 to 2099, not %1; nothing sent</source>
        <translation>记录仪只能保存 2000 到 2099 年，不能保存 %1 年；未发送</translation>
    </message>
    <message>
        <source>clock set: %1</source>
        <translation>时钟已设置：%1</translation>
    </message>
    <message>
        <source>interval takes at most one SECONDS</source>
        <translation>interval 最多带一个秒数</translation>
    </message>
    <message>
        <source>interval: %1</source>
        <translation>时间间隔：%1</translation>
    </message>
    <message>
        <source>interval set: %1</source>
        <translation>时间间隔已设置：%1</translation>
    </message>
    <message>
        <source>params needs CHANNEL 1 or 2</source>
        <translation>params 需要通道 1 或 2</translation>
    </message>
    <message>
        <source>channel: %1</source>
        <translation>通道：%1</translation>
    </message>
    <message>
        <source>--set needs seven values A,B,VMIN,VMAX,DMIN,DMAX,TYPE; nothing sent</source>
        <translation>--set 需要七个值 A,B,VMIN,VMAX,DMIN,DMAX,TYPE；未发送</translation>
    </message>
    <message>
        <source>params set: channel %1</source>
        <translation>参数已写入：通道 %1</translation>
    </message>
</context>
<context>
    <name>qd::cli::LiveCommand</name>
    <message>
        <source>live takes no argument &quot;%1&quot;</source>
        <translation>live 不带参数“%1”</translation>
    </message>
    <message>
        <source>--count needs a whole number of reads (0: until Ctrl-C)</source>
        <translation>--count 须为读取次数的整数（0：直到 Ctrl-C）</translation>
    </message>
    <message>
        <source>--period needs a whole number of milliseconds from 0 to 65535</source>
        <translation>--period 须为 0 到 65535 之间的毫秒数</translation>
    </message>
</context>
<context>
    <name>qd::cli::LoginCheck</name>
    <message>
        <source>no account: the program folder has neither login.set nor default-account.set. Make one with qd4715 --add-account USER.</source>
        <translation>没有可用的账户：程序文件夹中既没有 login.set 也没有 default-account.set。用 qd4715 --add-account USER 建立账户。</translation>
    </message>
    <message>
        <source>The user name must not be empty!</source>
        <translation>用户名不能为空!</translation>
    </message>
    <message>
        <source>Wrong user name or password!</source>
        <translation>用户名或密码错误!</translation>
    </message>
    <message>
        <source>Login failed: check that you have this right, or ask the system administrator!</source>
        <translation> 登录失败，请检查您是否有此权限或与系统管理员联系！</translation>
    </message>
    <message>
        <source>The remembered login (user %1) does not match login.set. </source>
        <translation>记住的登录（用户 %1）与 login.set 不符。</translation>
    </message>
    <message>
        <source>A login is needed: set QD4715_USER and QD4715_PASSWORD, or run on a terminal</source>
        <translation>需要登录：请设置 QD4715_USER 和 QD4715_PASSWORD，或在终端上运行</translation>
    </message>
    <message>
        <source>User Name: </source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>User Name [%1]: </source>
        <translation>用户名 [%1]：</translation>
    </message>
    <message>
        <source>PassWord: </source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>An unattended run (--unattended) asks for no login: set QD4715_USER and QD4715_PASSWORD, or tick &quot;Remember username and password&quot; in the window&apos;s login</source>
        <translation>无人值守运行（--unattended）不询问登录：请设置 QD4715_USER 和 QD4715_PASSWORD，或在窗口的登录中勾选“记住用户名和密码”</translation>
    </message>
    <message>
        <source>The remembered password of user %1 cannot be read: the system&apos;s credential storage is not available: %2. </source>
        <translation>无法读取用户 %1 记住的密码：系统的凭据存储不可用：%2。</translation>
    </message>
</context>
<context>
    <name>qd::cli::Main</name>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>the %1 translation cannot be loaded</source>
        <translation>无法加载 %1 翻译</translation>
    </message>
    <message>
        <source> (qd4715-cli --help shows the usage)</source>
        <translation>（qd4715-cli --help 显示用法）</translation>
    </message>
</context>
<context>
    <name>qd::cli::MonitorCommand</name>
    <message>
        <source>--log needs a file</source>
        <translation>--log 需要一个文件</translation>
    </message>
    <message>
        <source>monitor cannot watch monitor</source>
        <translation>monitor 不能监视 monitor</translation>
    </message>
    <message>
        <source>monitor needs a command to watch, e.g. monitor info</source>
        <translation>monitor 需要一个要监视的命令，例如 monitor info</translation>
    </message>
    <message>
        <source>monitor watches a command that talks to the recorder, not &quot;%1&quot;</source>
        <translation>monitor 只监视与记录仪通信的命令，而不是“%1”</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing sent</source>
        <translation>无法写入 %1：%2；未发送任何请求</translation>
    </message>
</context>
<context>
    <name>qd::cli::Processing</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
    <message>
        <source>cannot replace the file %1</source>
        <translation>无法替换文件 %1</translation>
    </message>
    <message>
        <source>cannot save the file %1</source>
        <translation>无法保存文件 %1</translation>
    </message>
    <message>
        <source>EXCEL is already open</source>
        <translation>EXCEL已打开</translation>
    </message>
    <message>
        <source>; the workbook stays at %1</source>
        <translation>；工作簿留在 %1</translation>
    </message>
    <message>
        <source>Excel workbook written: </source>
        <translation>EXCEL数据表已成功生成，文件所在位置为</translation>
    </message>
    <message>
        <source>cannot save the file %1: %2</source>
        <translation>无法保存文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>qd::cli::ProgressBar</name>
    <message>
        <source>  %1:%2 left</source>
        <translation>  剩余 %1:%2</translation>
    </message>
</context>
<context>
    <name>qd::cli::RawText</name>
    <message>
        <source>cannot read the file %1: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the file %1: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>The data source is empty: read the recorder&apos;s data first!</source>
        <translation>数据源为空，请先读取记录仪数据!</translation>
    </message>
    <message>
        <source>%1 needs one RAWFILE (see --help)</source>
        <translation>%1 需要一个原始数据文件（见 --help）</translation>
    </message>
    <message>
        <source>--records needs a whole number of records (0: all), not &quot;%1&quot;</source>
        <translation>--records 须为记录条数的整数（0：全部），而不是“%1”</translation>
    </message>
</context>
<context>
    <name>qd::cli::ReportCommand</name>
    <message>
        <source>report takes no words besides its options (&quot;%1&quot;)</source>
        <translation>report 除选项外不带其他参数（“%1”）</translation>
    </message>
    <message>
        <source>report: no drawing application</source>
        <translation>report：没有可绘图的应用程序</translation>
    </message>
    <message>
        <source>--period needs day, week or month, not &quot;%1&quot;</source>
        <translation>--period 需要 day、week 或 month，而不是“%1”</translation>
    </message>
    <message>
        <source>--period needs --from, the first day of the period</source>
        <translation>--period 需要 --from，即时段的第一天</translation>
    </message>
    <message>
        <source>give either --period or --to, not both</source>
        <translation>--period 和 --to 只能给出其一</translation>
    </message>
    <message>
        <source>--%1 needs a day such as 2025-03-01 or a time such as &quot;2025-03-01 08:30&quot;, not &quot;%2&quot;</source>
        <translation>--%1 需要日期（如 2025-03-01）或时间（如“2025-03-01 08:30”），而不是“%2”</translation>
    </message>
    <message>
        <source>with --period, --from is a day such as 2025-03-01</source>
        <translation>与 --period 一起时，--from 须为日期，如 2025-03-01</translation>
    </message>
    <message>
        <source>--from must come before --to</source>
        <translation>--from 必须早于 --to</translation>
    </message>
    <message>
        <source>give either --recorder or --all-recorders</source>
        <translation>--recorder 和 --all-recorders 只能给出其一</translation>
    </message>
    <message>
        <source>the archive holds no recorder yet</source>
        <translation>存档中还没有记录仪</translation>
    </message>
    <message>
        <source>--%1 is for the web site: give --site too</source>
        <translation>--%1 用于网站：请同时给出 --site</translation>
    </message>
    <message>
        <source>report needs --out FILE.pdf (or --site --html DIR)</source>
        <translation>report 需要 --out FILE.pdf（或 --site --html DIR）</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv 需要一个文件</translation>
    </message>
    <message>
        <source>the archive holds no records of %1 in %2</source>
        <translation>存档中没有 %1 在 %2 的记录</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>report of %1 records written to %2</source>
        <translation>%1 条记录的报告已写入 %2</translation>
    </message>
    <message>
        <source>--%1 is for the PDF; the web site covers every recorder and all their records</source>
        <translation>--%1 用于 PDF；网站包括所有记录仪及其全部记录</translation>
    </message>
    <message>
        <source>report --site needs --html DIR, the site&apos;s folder</source>
        <translation>report --site 需要 --html DIR，即网站的文件夹</translation>
    </message>
    <message>
        <source>web site of %1 recorders (%2 report pages): %3 files written, %4 unchanged</source>
        <translation>%1 台记录仪的网站（%2 个报告页面）：写入 %3 个文件，%4 个未变</translation>
    </message>
    <message>
        <source>%1 (%2) of the site list has nothing in the archive yet: left out</source>
        <translation>站点列表中的 %1（%2）在存档中还没有记录：略过</translation>
    </message>
</context>
<context>
    <name>qd::cli::ScanCommand</name>
    <message>
        <source>scan takes no argument &quot;%1&quot;</source>
        <translation>scan 不带参数“%1”</translation>
    </message>
    <message>
        <source>--bauds needs baud rates, comma separated, such as 9600,19200</source>
        <translation>--bauds 须为以逗号分隔的波特率，如 9600,19200</translation>
    </message>
    <message>
        <source>--stations needs an address or a range from 1 to 247, such as 1-20</source>
        <translation>--stations 须为 1 到 247 之间的地址或范围，如 1-20</translation>
    </message>
    <message>
        <source>--all-ports: the simulated recorder has only its one line</source>
        <translation>--all-ports：模拟记录仪只有一条线路</translation>
    </message>
    <message>
        <source>
stopping the search (after the present try)</source>
        <translation>
停止查找（当前这次尝试之后）</translation>
    </message>
    <message>
        <source><byte value="xd"/>searching %1/%2, about %3 s left   </source>
        <translation><byte value="xd"/>查找 %1/%2，约剩 %3 秒   </translation>
    </message>
    <message>
        <source>found %1 recorder(s)%2</source>
        <translation>找到 %1 台记录仪%2</translation>
    </message>
    <message>
        <source> (search stopped)</source>
        <translation>（查找被停止）</translation>
    </message>
    <message>
        <source>search stopped, no recorder found yet</source>
        <translation>查找被停止，尚未找到记录仪</translation>
    </message>
    <message>
        <source>no recorder found: check the wiring (RS-485 A and B swapped?), the power and the converter; --formats also tries other parity and stop bits</source>
        <translation>没有找到记录仪：请检查接线（RS-485 的 A/B 是否接反）、供电和转换器；也可以用 --formats 试其他校验位和停止位</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>at %1, station %2 answered after %3 ms: try --timeout %4</source>
        <translation>%1 时，站 %2 在 %3 ms 后才应答：请试 --timeout %4</translation>
    </message>
    <message numerus="yes">
        <source>bytes at %1 that form no frame: wrong rate or format? (in %n try(s))</source>
        <translation>
            <numerusform>在 %1 收到不成帧的字节：波特率或格式不对？（%n 次）</numerusform>
        </translation>
    </message>
    <message>
        <source>searched %1: %2</source>
        <translation>已查找 %1：%2</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>站 %1</translation>
    </message>
    <message>
        <source>stations %1-%2</source>
        <translation>站 %1-%2</translation>
    </message>
    <message>
        <source>searched nothing: no port of the search opened</source>
        <translation>未查找：没有打开任何串口</translation>
    </message>
    <message>
        <source>--timeout needs the milliseconds a try waits, from %1 to %2</source>
        <translation>--timeout 需要每次等待的毫秒数，%1 到 %2</translation>
    </message>
    <message>
        <source>%1  %2 %3  station %4  %5 records  reply %6 ms%7</source>
        <translation>%1  %2 %3  站 %4  记录 %5 条  应答 %6 ms%7</translation>
    </message>
    <message>
        <source> (late: found with a longer wait)</source>
        <translation>（迟：等待更久才找到）</translation>
    </message>
    <message>
        <source>at %1, from station %2 on each try waited %3 ms: a recorder answered late or only just in time</source>
        <translation>%1 时，从站 %2 起每次等待 %3 ms：有记录仪应答迟了或刚好赶上</translation>
    </message>
</context>
<context>
    <name>qd::cli::Session</name>
    <message>
        <source>serial port %1 is in use by another qd4715-cli (process %2), waiting up to %3 seconds...</source>
        <translation>串口 %1 正由另一个 qd4715-cli（进程 %2）使用，最多等待 %3 秒……</translation>
    </message>
    <message>
        <source>cannot make the lock file %2 of serial port %1, running on without a lock</source>
        <translation>无法建立串口 %1 的锁文件 %2，继续运行而不加锁</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation>（进程 %1）</translation>
    </message>
    <message>
        <source>, still held after %1 seconds of waiting</source>
        <translation>，等待 %1 秒后仍未释放</translation>
    </message>
    <message>
        <source>serial port %1 is in use by another qd4715-cli%2%3; nothing sent. --wait SECONDS waits for it to end (lock file %4)</source>
        <translation>串口 %1 正由另一个 qd4715-cli%2使用%3；未发送。用 --wait SECONDS 等它结束（锁文件 %4）</translation>
    </message>
    <message>
        <source>the device address %1 of ModSet.set is not from 0 to 255: give it with --station</source>
        <translation>ModSet.set 中的设备地址 %1 不在 0 到 255 之间，请用 --station 指定</translation>
    </message>
    <message>
        <source>cannot read the file %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>--sim-fault: %1</source>
        <translation>--sim-fault：%1</translation>
    </message>
    <message>
        <source>--sim-stations needs station addresses from 1 to 247, comma separated</source>
        <translation>--sim-stations 须为 1 到 247 的设备地址，以逗号分隔</translation>
    </message>
    <message>
        <source>
The device can also be given with --port.</source>
        <translation>
也可以用 --port 指定设备。</translation>
    </message>
    <message>
        <source>the simulated recorder&apos;s memory %1 cannot be read (%2): it starts with the demo memory</source>
        <translation>模拟记录仪的记忆 %1 无法读取（%2）：它从演示记忆开始</translation>
    </message>
</context>
<context>
    <name>qd::cli::SiteCommands</name>
    <message>
        <source>site needs one of: list, add, remove, status</source>
        <translation>site 需要以下之一：list、add、remove、status</translation>
    </message>
    <message>
        <source>unknown site command &quot;%1&quot;</source>
        <translation>未知的 site 命令“%1”</translation>
    </message>
    <message>
        <source>the record archive cannot be opened (%1); the site list of %2 is used</source>
        <translation>记录存档无法打开（%1）；使用 %2 中的站点列表</translation>
    </message>
    <message>
        <source>site list takes no further words</source>
        <translation>site list 不接受其他参数</translation>
    </message>
    <message>
        <source>%1	%2	%3	%4	live every %5 ms</source>
        <translation>%1	%2	%3	%4	每 %5 毫秒实时读取</translation>
    </message>
    <message>
        <source>fetched by download --all</source>
        <translation>由 download --all 下载</translation>
    </message>
    <message>
        <source>not fetched by download --all</source>
        <translation>不由 download --all 下载</translation>
    </message>
    <message>
        <source>the site list is empty: qd4715-cli site add LINK STATION adds a recorder</source>
        <translation>站点列表为空：qd4715-cli site add LINK STATION 加入一台记录仪</translation>
    </message>
    <message>
        <source>site %1 needs LINK STATION (e.g. COM3 2, or tcp://10.0.0.5:4001 1)</source>
        <translation>site %1 需要 LINK STATION（例如 COM3 2，或 tcp://10.0.0.5:4001 1）</translation>
    </message>
    <message>
        <source>the station must be a whole number from 1 to 247, not &quot;%1&quot;</source>
        <translation>站号须为 1 到 247 之间的整数，不是“%1”</translation>
    </message>
    <message>
        <source>--period needs milliseconds from %1 to %2, not &quot;%3&quot;</source>
        <translation>--period 需要 %1 到 %2 之间的毫秒数，不是“%3”</translation>
    </message>
    <message>
        <source>added %1 (%2) to the site</source>
        <translation>已把 %1（%2）加入站点</translation>
    </message>
    <message>
        <source>changed %1 (%2)</source>
        <translation>已修改 %1（%2）</translation>
    </message>
    <message>
        <source>site add --from-archive takes no LINK STATION</source>
        <translation>site add --from-archive 不接受 LINK STATION</translation>
    </message>
    <message>
        <source>recorder %1 (%2) was last seen at &quot;%3&quot;, which is no link of a site: left out</source>
        <translation>记录仪 %1（%2）上次出现在“%3”，它不是站点可用的连接：略过</translation>
    </message>
    <message>
        <source>no recorder of the archive was added</source>
        <translation>没有加入存档中的记录仪</translation>
    </message>
    <message>
        <source>no recorder of the archive was added: each is in the site already</source>
        <translation>没有加入存档中的记录仪：每台都已在站点中</translation>
    </message>
    <message>
        <source>the site has no recorder at %1 / %2 (see &quot;site list&quot;)</source>
        <translation>站点中没有位于 %1 / %2 的记录仪（见“site list”）</translation>
    </message>
    <message>
        <source>removed %1 / %2 from the site</source>
        <translation>已从站点中删除 %1 / %2</translation>
    </message>
    <message>
        <source>site status takes no further words</source>
        <translation>site status 不接受其他参数</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>qd::cli::StatsCommand</name>
    <message>
        <source>link statistics:
  </source>
        <translation>链路统计：
  </translation>
    </message>
    <message>
        <source>--count needs a number of reads from 1 to 100000</source>
        <translation>--count 须为 1 到 100000 之间的读取次数</translation>
    </message>
    <message>
        <source>stats takes no argument &quot;%1&quot;</source>
        <translation>stats 不带参数“%1”</translation>
    </message>
</context>
</TS>
