<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>qd::AccountTool</name>
    <message>
        <source>Usage: qd4715 --hash-password
       qd4715 --add-account USER [--data-dir DIR]
The password is read from the terminal (not shown) or from standard input.</source>
        <translation>Usage: qd4715 --hash-password
       qd4715 --add-account USER [--data-dir DIR]
The password is read from the terminal (not shown) or from standard input.</translation>
    </message>
    <message>
        <source>No password on standard input.</source>
        <translation>No password on standard input.</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation>No password given.</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>Password again: </translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>The two passwords differ; nothing was changed.</translation>
    </message>
    <message>
        <source>The password could not be hashed (out of memory).</source>
        <translation>The password could not be hashed (out of memory).</translation>
    </message>
    <message>
        <source>The account was not saved: %1</source>
        <translation>The account was not saved: %1</translation>
    </message>
    <message>
        <source>Account &quot;%1&quot; saved in %2.</source>
        <translation>Account &quot;%1&quot; saved in %2.</translation>
    </message>
</context>
<context>
    <name>qd::Accounts</name>
    <message>
        <source>The user name is empty.</source>
        <translation>The user name is empty.</translation>
    </message>
    <message>
        <source>A user name cannot hold a double quote or a line break.</source>
        <translation>A user name cannot hold a double quote or a line break.</translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation>The password could not be hashed.</translation>
    </message>
</context>
<context>
    <name>qd::CompoundFileReader</name>
    <message>
        <source>工作簿的目录是空的</source>
        <translation>the workbook&apos;s directory is empty</translation>
    </message>
    <message>
        <source>工作簿的目录没有根</source>
        <translation>the workbook&apos;s directory has no root</translation>
    </message>
    <message>
        <source>文件中没有工作簿数据（%1）</source>
        <translation>the file holds no workbook data (%1)</translation>
    </message>
    <message>
        <source>不是 Excel 97-2003 工作簿</source>
        <translation>not an Excel 97-2003 workbook</translation>
    </message>
    <message>
        <source>工作簿的扇区大小无效</source>
        <translation>the workbook&apos;s sector size is not valid</translation>
    </message>
    <message>
        <source>工作簿文件不完整</source>
        <translation>the workbook file is incomplete</translation>
    </message>
    <message>
        <source>工作簿文件不完整或已损坏（扇区 %1 不在文件中）</source>
        <translation>the workbook file is incomplete or damaged (sector %1 is not in the file)</translation>
    </message>
    <message>
        <source>工作簿文件不完整（最后一个扇区被截断）</source>
        <translation>the workbook file is incomplete (its last sector is cut short)</translation>
    </message>
    <message>
        <source>工作簿的分配表不完整</source>
        <translation>the workbook&apos;s allocation table is incomplete</translation>
    </message>
    <message>
        <source>工作簿的扇区链已损坏</source>
        <translation>a sector chain of the workbook is damaged</translation>
    </message>
    <message>
        <source>工作簿文件不完整（数据流比记载的短）</source>
        <translation>the workbook file is incomplete (a stream is shorter than recorded)</translation>
    </message>
    <message>
        <source>工作簿的小数据流已损坏</source>
        <translation>the workbook&apos;s mini stream is damaged</translation>
    </message>
</context>
<context>
    <name>qd::ConnectionNote</name>
    <message>
        <source>与 %1 的网络连接已断开，重新连接失败：%2</source>
        <translation>The network link to %1 was lost and could not be made again: %2</translation>
    </message>
    <message>
        <source>与 %1 的网络连接已断开</source>
        <translation>The network link to %1 was lost</translation>
    </message>
    <message>
        <source>网络连接 %1 正常，但没有收到任何应答：请检查串口服务器（或网关）串口一侧的波特率、接线和设备地址</source>
        <translation>The network link %1 is up, but nothing came back over it: check the baud rate and wiring on the device server&apos;s (or gateway&apos;s) serial side, and the device address</translation>
    </message>
    <message>
        <source>与 %1 的网络连接断开过 %2 次，重新连接了 %3 次</source>
        <translation>The network link to %1 was lost %2 time(s) and made again %3 time(s)</translation>
    </message>
    <message>
        <source>经由网络连接 %1</source>
        <translation>Over the network link %1</translation>
    </message>
</context>
<context>
    <name>qd::MeasurementTypes</name>
    <message>
        <source>土壤温度</source>
        <translation>Soil temperature</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>环境湿度</source>
        <translation>Air humidity</translation>
    </message>
    <message>
        <source>土壤水分</source>
        <translation>Soil moisture</translation>
    </message>
    <message>
        <source>光 照 度</source>
        <translation>Illuminance</translation>
    </message>
    <message>
        <source>电 压 值</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>电 流 值</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>酸 碱 度 </source>
        <translation>pH</translation>
    </message>
    <message>
        <source>NH3 含量</source>
        <translation>NH3</translation>
    </message>
    <message>
        <source>H2S 含量</source>
        <translation>H2S</translation>
    </message>
    <message>
        <source>氧气含量</source>
        <translation>Oxygen</translation>
    </message>
    <message>
        <source>PM2.5 值</source>
        <translation>PM2.5</translation>
    </message>
</context>
<context>
    <name>qd::PortOpenMessage</name>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>串口 %1 未打开：%2</source>
        <translation>Port %1 not open: %2</translation>
    </message>
    <message>
        <source>没有对应的串口设备</source>
        <translation>no serial device for this number</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>device not found</translation>
    </message>
    <message>
        <source>请检查 USB 转换器是否插好，并在设备管理器中查看它的 COM 号。</source>
        <translation>Check that the USB adapter is plugged in, and look up its COM number in the Device Manager.</translation>
    </message>
    <message>
        <source>没有找到任何串口设备；请检查 USB 转换器是否插好。</source>
        <translation>No serial device found; check that the USB adapter is plugged in.</translation>
    </message>
    <message>
        <source>现有的串口设备：%1
请选择其中之一（COM1 是第一个），或在 ports.set 中登记设备。</source>
        <translation>Serial devices present: %1
Choose one of them (COM1 is the first), or enter the device in ports.set.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>请让管理员给当前用户打开该设备的权限。</source>
        <translation>Ask the administrator to give this user access to the device.</translation>
    </message>
    <message>
        <source>已被其他程序占用</source>
        <translation>in use by another program</translation>
    </message>
    <message>
        <source>请关闭占用该串口的程序（另一个 qd4715、串口调试工具等）后重试。</source>
        <translation>Close the program that uses the port (another qd4715, a serial terminal, ...) and try again.</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>请检查串口设备和连接，然后重试。</source>
        <translation>Check the serial device and the cable, then try again.</translation>
    </message>
    <message>
        <source>网络连接 %1 未建立：%2</source>
        <translation>Network link %1 not connected: %2</translation>
    </message>
    <message>
        <source>请检查串口服务器（或网关）的地址和端口号，以及它是否已接通电源和网络。</source>
        <translation>Check the device server&apos;s (or gateway&apos;s) address and port number, and that it has power and is on the network.</translation>
    </message>
    <message>
        <source>连接被拒绝（该地址上没有服务在监听）</source>
        <translation>connection refused (nothing listens at that address)</translation>
    </message>
    <message>
        <source>找不到主机 %1</source>
        <translation>host %1 not found</translation>
    </message>
    <message>
        <source>请检查主机名是否拼写正确、名称解析（DNS）是否可用，或直接使用 IP 地址。</source>
        <translation>Check the spelling of the host name and that name resolution (DNS) works, or give the IP address.</translation>
    </message>
    <message>
        <source>无法建立连接</source>
        <translation>cannot connect</translation>
    </message>
    <message>
        <source>请检查网络连接和防火墙，以及串口服务器（或网关）的地址。</source>
        <translation>Check the network connection and the firewall, and the device server&apos;s (or gateway&apos;s) address.</translation>
    </message>
    <message>
        <source>进程 %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>%1（进程 %2）</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>当前用户无权读写（属主 %1，用户组 %2，权限 %3）</source>
        <translation>this user may not read and write it (owner %1, group %2, mode %3)</translation>
    </message>
    <message>
        <source>当前用户无权访问该设备</source>
        <translation>this user may not reach the device</translation>
    </message>
    <message>
        <source>当前用户已在用户组 %1 中，但是在本次登录之后才加入的：请注销并重新登录。</source>
        <translation>This user is in group %1, but joined it after logging in: log out and log in again.</translation>
    </message>
    <message>
        <source>用户组 %1 可以读写该设备；把当前用户加入该组：
sudo usermod -aG %1 $USER
然后注销并重新登录。</source>
        <translation>Group %1 may read and write the device; add this user to it:
sudo usermod -aG %1 $USER
then log out and log in again.</translation>
    </message>
    <message>
        <source>只有管理员能让当前用户访问该设备：例如用 udev 规则把它交给用户组 dialout（权限 0660），再把当前用户加入该组。</source>
        <translation>Only the administrator can give this user access to the device: for example a udev rule that gives it to group dialout (mode 0660), and this user added to that group.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是串口</source>
        <translation>it is a folder, not a serial port</translation>
    </message>
    <message>
        <source>这是一个普通文件，不是串口</source>
        <translation>it is a regular file, not a serial port</translation>
    </message>
    <message>
        <source>这个设备不是串口（不是终端设备）</source>
        <translation>the device is not a serial port (not a terminal)</translation>
    </message>
    <message>
        <source>已被其他程序占用：%1</source>
        <translation>in use by another program: %1</translation>
    </message>
</context>
<context>
    <name>qd::ProgramFolder</name>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
</context>
<context>
    <name>qd::RecordFile</name>
    <message>
        <source>不是本程序导出的工作簿（第一行应为“%1”，第二行为“%2”和通道）</source>
        <translation>not a workbook this program exported (the first row should be &quot;%1&quot;, the second &quot;%2&quot; and the channels)</translation>
    </message>
    <message>
        <source>不是记录文件（原始数据、page.txt、记录列表或本程序的工作簿）</source>
        <translation>not a record file (raw text, page.txt, listing or a workbook of this program)</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation>cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>qd::StartupSettings</name>
    <message>
        <source>无法创建设置文件 %1：%2
程序按默认设置 %3 启动。</source>
        <translation>Cannot create the settings file %1: %2
The program starts with the defaults %3.</translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation>unreadable (%1)</translation>
    </message>
    <message>
        <source>只有 %1 个值，需要 %2 个</source>
        <translation>only %1 values, %2 needed</translation>
    </message>
    <message>
        <source>设置文件 %1 已损坏：%2。
程序按默认设置 %3 启动；该文件保持原样，保存设置时才会重写。</source>
        <translation>The settings file %1 is damaged: %2.
The program starts with the defaults %3; the file stays as it is until the settings are saved.</translation>
    </message>
    <message>
        <source>第 %1 个值“%2”不是可用的数字</source>
        <translation>value %1 &quot;%2&quot; is not a usable number</translation>
    </message>
</context>
<context>
    <name>qd::WorkbookExport</name>
    <message>
        <source>无法创建数据文件夹 %1</source>
        <translation>Cannot create the data folder %1</translation>
    </message>
    <message>
        <source>工作簿尚未准备好</source>
        <translation>The workbook is not ready</translation>
    </message>
    <message>
        <source>无法创建文件 %1：%2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>无法保存文件 %1</source>
        <translation>Cannot save the file %1</translation>
    </message>
</context>
<context>
    <name>qd::WriteFailure</name>
    <message>
        <source>磁盘已满（%1）</source>
        <translation>disk full (%1)</translation>
    </message>
</context>
<context>
    <name>qd::XlsReader</name>
    <message>
        <source>工作簿不完整或已损坏</source>
        <translation>the workbook is incomplete or damaged</translation>
    </message>
    <message>
        <source>不是 Excel 97-2003 (BIFF8) 工作簿</source>
        <translation>not an Excel 97-2003 (BIFF8) workbook</translation>
    </message>
    <message>
        <source>工作簿有密码保护</source>
        <translation>the workbook is protected by a password</translation>
    </message>
    <message>
        <source>工作簿中没有工作表</source>
        <translation>the workbook holds no worksheet</translation>
    </message>
</context>
<context>
    <name>qd::app::Main</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>the %1 translation cannot be loaded</source>
        <translation>the %1 translation cannot be loaded</translation>
    </message>
    <message>
        <source>--sim-stations needs station addresses from 1 to 247, comma separated</source>
        <translation>--sim-stations needs station addresses from 1 to 247, comma separated</translation>
    </message>
    <message>
        <source>the simulated recorder&apos;s memory %1 cannot be read (%2): it starts with the demo memory</source>
        <translation>the simulated recorder&apos;s memory %1 cannot be read (%2): it starts with the demo memory</translation>
    </message>
    <message>
        <source>Usage: qd4715 [options]

  --data-dir DIR        the program folder (settings, accounts, dumps, data/)
  --simulate            talk to the built-in simulated recorder instead of a serial port;
                        it keeps its memory, clock and settings in simulator.state
  --sim-stations LIST   with --simulate: several recorders on the line, e.g. 2,7 (查找设备 finds them)
  --fast                fast timing: a wait ends as soon as a complete reply is in
  --hash-password       print the Argon2id hash of a password (for default-account.set)
  --add-account USER    add USER to login.set or change its password
  --lang LANG           the language of the texts: en, zh_CN (the recorder&apos;s own) or system
                        (default: language.set in the program folder, else the recorder&apos;s own)
  --version             the program&apos;s version and the Qt it runs on
  --help                this text

Log lines for diagnosis: QT_LOGGING_RULES=&quot;qd4715.*=true&quot; (README.md).
</source>
        <translation>Usage: qd4715 [options]

  --data-dir DIR        the program folder (settings, accounts, dumps, data/)
  --simulate            talk to the built-in simulated recorder instead of a serial port;
                        it keeps its memory, clock and settings in simulator.state
  --sim-stations LIST   with --simulate: several recorders on the line, e.g. 2,7 (Find device finds them)
  --fast                fast timing: a wait ends as soon as a complete reply is in
  --hash-password       print the Argon2id hash of a password (for default-account.set)
  --add-account USER    add USER to login.set or change its password
  --lang LANG           the language of the texts: en, zh_CN (the recorder&apos;s own) or system
                        (default: language.set in the program folder, else the recorder&apos;s own)
  --version             the program&apos;s version and the Qt it runs on
  --help                this text

Log lines for diagnosis: QT_LOGGING_RULES=&quot;qd4715.*=true&quot; (README.md).
</translation>
    </message>
</context>
<context>
    <name>qd::archive::Archive</name>
    <message>
        <source>
记录仪的记忆与存档不同（已清除，或是另一台记录仪），记录作为新的一段存档。</source>
        <translation>
The recorder&apos;s memory differs from the archive (cleared, or another recorder): the records are archived as a new run.</translation>
    </message>
    <message>
        <source>
下载未完成：只存档了已读到的完整记录。</source>
        <translation>
Download incomplete: only the complete records read were archived.</translation>
    </message>
    <message>
        <source>缺少数据库驱动 %1</source>
        <translation>Database driver %1 missing</translation>
    </message>
    <message>
        <source>记录存档 %1 已损坏（%2），且无法改名保存；存档未打开。</source>
        <translation>The record archive %1 is damaged (%2) and cannot be renamed aside; the archive is not open.</translation>
    </message>
    <message>
        <source>记录存档 %1 已损坏（%2），已改名为 %3 保存，并建立了新的存档。</source>
        <translation>The record archive %1 is damaged (%2); it was renamed to %3 and a new archive was started.</translation>
    </message>
    <message>
        <source>完整性检查：%1</source>
        <translation>integrity check: %1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>无法打开记录存档 %1：%2</source>
        <translation>Cannot open the record archive %1: %2</translation>
    </message>
    <message>
        <source>记录存档未打开</source>
        <translation>The record archive is not open</translation>
    </message>
    <message>
        <source>未指明记录仪（端口和设备地址）</source>
        <translation>No recorder given (port and device address)</translation>
    </message>
    <message>
        <source>已存入记录存档：%1，%2。</source>
        <translation>Archived: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>新记录 %n 条</source>
        <translation>
            <numerusform>%n new record</numerusform>
            <numerusform>%n new records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>存档中已有 %n 条</source>
        <translation>
            <numerusform>%n already there</numerusform>
            <numerusform>%n already there</numerusform>
        </translation>
    </message>
    <message>
        <source>已存入记录存档：%1（只读取了新记录），%2。</source>
        <translation>Stored in the record archive: %1 (only new records were read), %2.</translation>
    </message>
    <message numerus="yes">
        <source>存档中共 %n 条</source>
        <translation>
            <numerusform>%n record in the archive in all</numerusform>
            <numerusform>%n records in the archive in all</numerusform>
        </translation>
    </message>
    <message>
        <source>下载的记录未能存入记录存档：%1。</source>
        <translation>The download&apos;s records could not be stored in the record archive: %1.</translation>
    </message>
    <message>
        <source>下载的原始数据、page.txt 和工作簿照常保留。</source>
        <translation>The download&apos;s raw data, page.txt and workbook are kept as always.</translation>
    </message>
    <message>
        <source>记录存档 %1 已损坏（%2）</source>
        <translation>The record archive %1 is damaged (%2)</translation>
    </message>
    <message>
        <source>记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，请使用新版程序。存档未作任何改动。</source>
        <translation>The record archive&apos;s format (version %1) is newer than this program knows (version %2); use a newer program. Nothing in the archive was changed.</translation>
    </message>
    <message>
        <source>记录存档 %1 是旧版本的格式，需要更新，但它是只读的（%2）。</source>
        <translation>The record archive %1 is of an older format and needs updating, but it is read-only (%2).</translation>
    </message>
    <message>
        <source>记录存档 %1 是只读的（%2）：可以查看其中的记录，但不能存入下载。</source>
        <translation>The record archive %1 is read-only (%2): its records can be looked at, but no download can be stored.</translation>
    </message>
    <message>
        <source>从损坏的文件中救出 %1 条记录，存入了新的存档</source>
        <translation>%1 records were saved from the damaged file into the new archive</translation>
    </message>
    <message>
        <source>；%1 条无法读出，已丢失。</source>
        <translation>; %1 could not be read and are lost.</translation>
    </message>
    <message>
        <source>；没有丢失记录。</source>
        <translation>; no record was lost.</translation>
    </message>
    <message>
        <source>；丢失了多少条无法得知（%1）。</source>
        <translation>; how many were lost cannot be known (%1).</translation>
    </message>
    <message>
        <source>记录存档 %1 不存在</source>
        <translation>The record archive %1 does not exist</translation>
    </message>
    <message>
        <source>系统的凭据存储中没有 %1 的密码：请用 qd4715-cli archive password 保存。</source>
        <translation>No password for %1 is kept in the system&apos;s credential storage: keep it with qd4715-cli archive password.</translation>
    </message>
    <message>
        <source>记录存档只为查看而打开</source>
        <translation>the record archive was opened for looking only</translation>
    </message>
    <message>
        <source>记录存档是只读的（%1）</source>
        <translation>the record archive is read-only (%1)</translation>
    </message>
    <message>
        <source>记录存档 %1 是旧版本（版本 %2）的格式：按原样读取，下次以可写方式打开时升级。</source>
        <translation>The record archive %1 is of an older version (version %2): read as it is; it is upgraded the next time it is opened for writing.</translation>
    </message>
    <message>
        <source>记录存档 %1 是旧版本（版本 %2）的格式：按原样读取，因为它是只读的，不作升级。</source>
        <translation>The record archive %1 is of an older version (version %2): read as it is, not upgraded, because it is read-only.</translation>
    </message>
    <message>
        <source>存档中没有编号为 %1 的记录仪</source>
        <translation>The archive has no recorder number %1</translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveIdentity</name>
    <message>
        <source>记录存档未打开</source>
        <translation>The record archive is not open</translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveImport</name>
    <message>
        <source>记录存档未打开</source>
        <translation>the record archive is not open</translation>
    </message>
    <message>
        <source>存档中没有编号为 %1 的记录仪</source>
        <translation>the archive has no recorder number %1</translation>
    </message>
    <message>
        <source>记录仪的名称不能为空</source>
        <translation>a recorder&apos;s name cannot be empty</translation>
    </message>
    <message>
        <source>%1 条新记录，%2 条已在存档中，%3 条无法读取</source>
        <translation>%1 new records, %2 already in the archive, %3 unreadable</translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveLocation</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 应为一行：&quot;服务器&quot;,端口,&quot;数据库&quot;,&quot;用户&quot;，可再加 &quot;sslmode&quot; 和 &quot;根证书&quot;</source>
        <translation>%1 should be one line: &quot;server&quot;,port,&quot;database&quot;,&quot;user&quot;, optionally followed by &quot;sslmode&quot; and &quot;root certificate&quot;</translation>
    </message>
    <message>
        <source>%1：sslmode &quot;%2&quot; 无效，应为 %3 之一</source>
        <translation>%1: sslmode &quot;%2&quot; is not valid; it should be one of %3</translation>
    </message>
    <message>
        <source>%1：根证书的路径不能含有分号：%2</source>
        <translation>%1: the root certificate&apos;s path cannot hold a semicolon: %2</translation>
    </message>
    <message>
        <source>%1：找不到根证书文件 %2</source>
        <translation>%1: the root certificate file %2 is not found</translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveQueries</name>
    <message>
        <source>记录存档未打开</source>
        <translation>The record archive is not open</translation>
    </message>
    <message>
        <source>记录仪的名称不能为空</source>
        <translation>The recorder name must not be empty</translation>
    </message>
    <message>
        <source>存档中没有编号为 %1 的记录仪</source>
        <translation>The archive has no recorder number %1</translation>
    </message>
    <message>
        <source>表 %1 的第 %2 行指向不存在的 %3</source>
        <translation>Row %2 of table %1 points to a missing %3</translation>
    </message>
    <message numerus="yes">
        <source>%n 条记录在同一台记录仪下存了不止一次</source>
        <translation>
            <numerusform>%n record is kept more than once for one recorder</numerusform>
            <numerusform>%n records are kept more than once for one recorder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条记录与其下载或记忆段的记录仪不符</source>
        <translation>
            <numerusform>%n record does not belong to the recorder of its download or memory run</numerusform>
            <numerusform>%n records do not belong to the recorder of their download or memory run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>表 %1 中有 %n 行指向不存在的 %2</source>
        <translation>
            <numerusform>%n row of table %1 points to a missing %2</numerusform>
            <numerusform>%n rows of table %1 point to a missing %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::archive::DownloadArchiving</name>
    <message>
        <source>记录存档无法查询%1，读取全部记录。</source>
        <translation>The record archive cannot be queried%1; reading all records.</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
</context>
<context>
    <name>qd::archive::History</name>
    <message>
        <source>通道%1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>qd::archive::HistoryExport</name>
    <message>
        <source>无法创建文件 %1：%2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>无法读取记录存档：%1</source>
        <translation>Cannot read the record archive: %1</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>EXCEL已打开</source>
        <translation>EXCEL is already open</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>qd::archive::HistoryModel</name>
    <message>
        <source>记录的时间不是有效的日期</source>
        <translation>The record time is not a valid date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>来自下载</source>
        <translation>From download</translation>
    </message>
</context>
<context>
    <name>qd::archive::Identity</name>
    <message>
        <source>记录仪“%1”（编号 %2）：存档中有它记忆里的记录。</source>
        <translation>Recorder &quot;%1&quot; (number %2): the archive holds the records in its memory.</translation>
    </message>
    <message>
        <source>记录仪“%1”（编号 %2）：参数与存档中的一致。</source>
        <translation>Recorder &quot;%1&quot; (number %2): its settings are those in the archive.</translation>
    </message>
    <message>
        <source>记录仪“%1”（编号 %2）：由操作员指定。</source>
        <translation>Recorder &quot;%1&quot; (number %2): chosen by the operator.</translation>
    </message>
    <message>
        <source>新的记录仪“%1”：参数与上次在这里读取的“%2”（编号 %3）相同，但记忆不同（已清除，或是另一台），作为新的记录仪存档。</source>
        <translation>New recorder &quot;%1&quot;: its settings are those of &quot;%2&quot; (number %3), read here last time, but its memory differs (cleared, or another unit); archived as a new recorder.</translation>
    </message>
    <message>
        <source>新的记录仪“%1”：存档中没有与它相符的记录仪。</source>
        <translation>New recorder &quot;%1&quot;: no recorder in the archive matches it.</translation>
    </message>
</context>
<context>
    <name>qd::archive::NewRecords</name>
    <message>
        <source>未读到记录指针，读取全部记录。</source>
        <translation>Record pointer not read; reading all records.</translation>
    </message>
    <message>
        <source>存档中还没有这台记录仪的记录，读取全部记录。</source>
        <translation>The archive has no records of this recorder yet; reading all records.</translation>
    </message>
    <message>
        <source>记录指针（%1）小于存档中已有记录的末尾（%2）：记录仪的记忆已清除，或是另一台记录仪，读取全部记录。</source>
        <translation>The record pointer (%1) is below the end of the archived records (%2): the recorder&apos;s memory was cleared, or it is another recorder; reading all records.</translation>
    </message>
    <message>
        <source>记录指针超出地址范围，读取全部记录。</source>
        <translation>Record pointer out of the address range; reading all records.</translation>
    </message>
    <message>
        <source>未能再次读取用于核对的数据块，读取全部记录。</source>
        <translation>The check block could not be read again; reading all records.</translation>
    </message>
    <message>
        <source>起始地址为 %1 的数据块未能完整读回，无法与存档核对，读取全部记录。</source>
        <translation>The block at start address %1 was not read back in full and cannot be checked against the archive; reading all records.</translation>
    </message>
    <message>
        <source>起始地址为 %1 的数据块与存档不同：记录仪的记忆已清除，或是另一台记录仪，读取全部记录。</source>
        <translation>The block at start address %1 differs from the archive: the recorder&apos;s memory was cleared, or it is another recorder; reading all records.</translation>
    </message>
    <message>
        <source>存档中没有起始地址为 %1 的数据块里的记录，无法核对，读取全部记录。</source>
        <translation>The archive has no records of the block at start address %1, so it cannot be checked; reading all records.</translation>
    </message>
</context>
<context>
    <name>qd::archive::PlaceQueries</name>
    <message>
        <source>记录存档未打开</source>
        <translation>The record archive is not open</translation>
    </message>
</context>
<context>
    <name>qd::archive::ReadOnlyPlace</name>
    <message>
        <source>文件夹 %1 所在的文件系统是只读挂载的</source>
        <translation>the folder %1 is on a file system mounted read-only</translation>
    </message>
    <message>
        <source>文件 %1 不可写（%2）</source>
        <translation>the file %1 cannot be written (%2)</translation>
    </message>
    <message>
        <source>文件夹 %1 不可写（%2）</source>
        <translation>the folder %1 cannot be written (%2)</translation>
    </message>
    <message>
        <source>文件 %1 不可写</source>
        <translation>the file %1 cannot be written</translation>
    </message>
    <message>
        <source>文件夹 %1 不可写</source>
        <translation>the folder %1 cannot be written</translation>
    </message>
</context>
<context>
    <name>qd::archive::Schema</name>
    <message>
        <source>无法读取记录存档：%1</source>
        <translation>Cannot read the record archive: %1</translation>
    </message>
    <message>
        <source>记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，请使用新版程序。存档未作任何改动。</source>
        <translation>The record archive format (version %1) is newer than this program knows (version %2); use a newer program. The archive was not changed.</translation>
    </message>
    <message>
        <source>无法建立记录存档的表：%1</source>
        <translation>Cannot create the tables of the record archive: %1</translation>
    </message>
    <message>
        <source>升级记录存档之前无法另存一份副本（%1）：%2。存档未作任何改动。</source>
        <translation>A copy of the record archive could not be set aside before the upgrade (%1): %2. The archive was not changed.</translation>
    </message>
    <message>
        <source>记录存档已升级到版本 %1；升级前的存档另存为 %2。</source>
        <translation>The record archive was upgraded to version %1; the archive as it was is kept as %2.</translation>
    </message>
    <message>
        <source>记录存档已升级到版本 %1；升级前的表保存在 PostgreSQL 模式 %2 中。</source>
        <translation>The record archive was upgraded to version %1; the tables as they were are kept in the PostgreSQL schema %2.</translation>
    </message>
    <message>
        <source>无法升级记录存档（已回滚，存档未作任何改动）：%1</source>
        <translation>Cannot upgrade the record archive (rolled back, the archive was not changed): %1</translation>
    </message>
</context>
<context>
    <name>qd::archive::SiteTable</name>
    <message>
        <source>记录存档未打开</source>
        <translation>The record archive is not open</translation>
    </message>
    <message>
        <source>无法读取存档中的站点列表：%1</source>
        <translation>The site list in the archive cannot be read: %1</translation>
    </message>
    <message>
        <source>无法把站点列表写入记录存档：%1</source>
        <translation>The site list cannot be written to the record archive: %1</translation>
    </message>
</context>
<context>
    <name>qd::archive::SqlDialect</name>
    <message>
        <source>磁盘已满</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>存档被另一个程序锁定</source>
        <translation>archive locked by another program</translation>
    </message>
    <message>
        <source>存档文件已损坏</source>
        <translation>archive file damaged</translation>
    </message>
    <message>
        <source>存档文件只读</source>
        <translation>archive file read-only</translation>
    </message>
    <message>
        <source>无法打开或创建存档文件</source>
        <translation>cannot open or create the archive file</translation>
    </message>
    <message>
        <source>读写存档文件出错</source>
        <translation>error reading or writing the archive file</translation>
    </message>
    <message>
        <source>无法连接 PostgreSQL 服务器</source>
        <translation>cannot connect to the PostgreSQL server</translation>
    </message>
    <message>
        <source>PostgreSQL 服务器拒绝了用户或密码</source>
        <translation>the PostgreSQL server refused the user or password</translation>
    </message>
    <message>
        <source>服务器磁盘已满</source>
        <translation>server disk full</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>database error</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>qd::charts::AlarmWatch</name>
    <message>
        <source>低于下限</source>
        <translation>below the lower limit</translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation>above the upper limit</translation>
    </message>
</context>
<context>
    <name>qd::charts::Limits</name>
    <message>
        <source>%1 无法读取：%2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 第%2行无法使用，已忽略</source>
        <translation>%1 line %2 unusable, ignored</translation>
    </message>
    <message>
        <source>%1 末行不完整，已忽略</source>
        <translation>%1 last line incomplete, ignored</translation>
    </message>
    <message>
        <source>通道%1的下限高于上限</source>
        <translation>Channel %1: lower limit above upper limit</translation>
    </message>
    <message>
        <source>记录仪 %1</source>
        <translation>recorder %1</translation>
    </message>
    <message>
        <source>%1 站 %2</source>
        <translation>%1, station %2</translation>
    </message>
    <message>
        <source>%1（%2）：%3</source>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>qd::chartview::ChartCanvas</name>
    <message>
        <source>通道%1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>%1 下限</source>
        <translation>%1 lower limit</translation>
    </message>
    <message>
        <source>%1 上限</source>
        <translation>%1 upper limit</translation>
    </message>
    <message>
        <source>时间 %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>时间 %1 至 %2</source>
        <translation>Time %1 to %2</translation>
    </message>
    <message>
        <source>没有可画的记录</source>
        <translation>No records to draw</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message numerus="yes">
        <source>%n 条记录日期无效，未画出</source>
        <translation>
            <numerusform>%n record with an invalid date not drawn</numerusform>
            <numerusform>%n records with an invalid date not drawn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::chartview::ChartPicture</name>
    <message>
        <source>图片须以 .png、.svg 或 .pdf 结尾：%1</source>
        <translation>The picture must end in .png, .svg or .pdf: %1</translation>
    </message>
    <message>
        <source>图片的宽和高须在 %1 到 %2 之间</source>
        <translation>Picture width and height must be from %1 to %2</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>qd::config::Calibration</name>
    <message>
        <source>除数不能为零</source>
        <translation>The divisor must not be zero</translation>
    </message>
    <message>
        <source>电压最小值</source>
        <translation>Voltage minimum</translation>
    </message>
    <message>
        <source>电压最大值</source>
        <translation>Voltage maximum</translation>
    </message>
    <message>
        <source>低温电阻值</source>
        <translation>Low-temperature resistance</translation>
    </message>
    <message>
        <source>高温电阻值</source>
        <translation>High-temperature resistance</translation>
    </message>
    <message>
        <source>“%1”不能为空，无法计算参数。</source>
        <translation>&quot;%1&quot; must not be empty; parameters not computed.</translation>
    </message>
    <message>
        <source>“%1”必须是数字，无法计算参数。</source>
        <translation>&quot;%1&quot; must be a number; parameters not computed.</translation>
    </message>
</context>
<context>
    <name>qd::config::ChannelParams</name>
    <message>
        <source>低温电阻值</source>
        <translation>Low-temperature resistance</translation>
    </message>
    <message>
        <source>高温电阻值</source>
        <translation>High-temperature resistance</translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation>Correction factor</translation>
    </message>
    <message>
        <source>偏移量</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>电压最小值</source>
        <translation>Voltage minimum</translation>
    </message>
    <message>
        <source>电压最大值</source>
        <translation>Voltage maximum</translation>
    </message>
    <message>
        <source>显示最小值</source>
        <translation>Display minimum</translation>
    </message>
    <message>
        <source>显示最大值</source>
        <translation>Display maximum</translation>
    </message>
    <message>
        <source>测点类型</source>
        <translation>Measurement type</translation>
    </message>
    <message>
        <source>通道%1的“%2”%3，参数未写入。</source>
        <translation>Channel %1 &quot;%2&quot; %3; parameters not written.</translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation>must not be empty</translation>
    </message>
    <message>
        <source>必须是数字</source>
        <translation>must be a number</translation>
    </message>
    <message>
        <source>超出可写入的范围（-65535 到 65535）</source>
        <translation>is outside the writable range (-65535 to 65535)</translation>
    </message>
    <message>
        <source>电压系数范围为1-65530，对应系数为0.001-6.553，您设置的系数不在范围内</source>
        <translation>The voltage factor range is 1-65530 (factor 0.001-6.553); your factor is out of range</translation>
    </message>
    <message>
        <source>电压系数范围为-20000-20000，  您设置的参数不在范围内</source>
        <translation>The voltage factor range is -20000 to 20000; your value is out of range</translation>
    </message>
    <message>
        <source>电压系数范围为0-50000，  您设置的参数不在范围内</source>
        <translation>The voltage factor range is 0-50000; your value is out of range</translation>
    </message>
    <message>
        <source>电压系数范围为0-60000，  您设置的参数不在范围内</source>
        <translation>The voltage factor range is 0-60000; your value is out of range</translation>
    </message>
</context>
<context>
    <name>qd::config::ClockDevice</name>
    <message>
        <source>写时钟</source>
        <translation>Write clock</translation>
    </message>
    <message>
        <source>设置开始记录时间</source>
        <translation>Set record start time</translation>
    </message>
    <message>
        <source>%1未确认：生效命令（线圈 %2）没有得到记录仪确认（%3）。请读回检查，必要时重新写入。</source>
        <translation>%1 not confirmed: the apply command (coil %2) was not confirmed by the recorder (%3). Read back to check, and write again if needed.</translation>
    </message>
    <message>
        <source>%1已停止：寄存器 %2 的写入没有得到记录仪确认（%3）。生效命令（线圈 %4）未发送，请检查后重新写入。</source>
        <translation>%1 stopped: the write of register %2 was not confirmed by the recorder (%3). The apply command (coil %4) was not sent; check and write again.</translation>
    </message>
</context>
<context>
    <name>qd::config::ClockDrift</name>
    <message>
        <source>与电脑时间一致</source>
        <translation>same as the PC clock</translation>
    </message>
    <message>
        <source>%1 天</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 小时</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 分</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>比电脑慢 </source>
        <translation>behind the PC by </translation>
    </message>
    <message>
        <source>比电脑快 </source>
        <translation>ahead of the PC by </translation>
    </message>
</context>
<context>
    <name>qd::config::ClockText</name>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>“%1”不能为空，未写入。</source>
        <translation>&quot;%1&quot; must not be empty; not written.</translation>
    </message>
    <message>
        <source>“%1”必须是 0 到 FF 之间的十六进制数，未写入。</source>
        <translation>&quot;%1&quot; must be a hex number from 0 to FF; not written.</translation>
    </message>
    <message>
        <source>20%1-%2-%3 不是存在的日期，无法推算星期，未写入。</source>
        <translation>20%1-%2-%3 is not a real date, so the weekday is unknown; not written.</translation>
    </message>
</context>
<context>
    <name>qd::config::RecordInterval</name>
    <message>
        <source>“时间间隔”不能为空，未写入。</source>
        <translation>&quot;Interval&quot; must not be empty; not written.</translation>
    </message>
    <message>
        <source>“时间间隔”必须是数字，未写入。</source>
        <translation>&quot;Interval&quot; must be a number; not written.</translation>
    </message>
    <message>
        <source>“时间间隔”必须在 0 到 65535 秒之间，未写入。</source>
        <translation>&quot;Interval&quot; must be from 0 to 65535 seconds; not written.</translation>
    </message>
    <message>
        <source>记录时间间隔范围为1-9999秒，您设置的%1秒不在范围内</source>
        <translation>The recording interval ranges from 1 to 9999 s; the %1 s set lies outside it</translation>
    </message>
</context>
<context>
    <name>qd::diag::FrameMeaning</name>
    <message>
        <source>无数据</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>%1 字节 %2%3</source>
        <translation>%1 bytes %2%3</translation>
    </message>
    <message>
        <source>值 %1</source>
        <translation>values %1</translation>
    </message>
    <message>
        <source>读保持寄存器</source>
        <translation>read holding registers</translation>
    </message>
    <message>
        <source>读记录存储器</source>
        <translation>read record memory</translation>
    </message>
    <message>
        <source>写线圈</source>
        <translation>write coil</translation>
    </message>
    <message>
        <source>写寄存器</source>
        <translation>write register</translation>
    </message>
    <message>
        <source>写多个寄存器</source>
        <translation>write registers</translation>
    </message>
    <message>
        <source>功能 %1</source>
        <translation>function %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>不完整的帧</source>
        <translation>incomplete frame</translation>
    </message>
    <message>
        <source> 地址 %1 数量 %2</source>
        <translation> address %1 count %2</translation>
    </message>
    <message>
        <source> 地址 %1 值 %2</source>
        <translation> address %1 value %2</translation>
    </message>
    <message>
        <source>站 %1 %2</source>
        <translation>station %1 %2</translation>
    </message>
    <message>
        <source> ［%1］</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>站 %1 ［%2］</source>
        <translation>station %1 [%2]</translation>
    </message>
    <message>
        <source>%1应答 %2</source>
        <translation>%1 reply %2</translation>
    </message>
    <message>
        <source>%1回显 地址 %2 值 %3</source>
        <translation>%1 echo address %2 value %3</translation>
    </message>
    <message>
        <source>%1应答 %2（缺 CRC）</source>
        <translation>%1 reply %2 (CRC missing)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>残留字节</source>
        <translation>stale bytes</translation>
    </message>
    <message>
        <source> %1 %2</source>
        <translation> %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>请求前丢弃了 %1 个残留字节（一个较早的应答还在到达）</source>
        <translation>%1 stale byte(s) dropped before the request (an earlier reply still arriving)</translation>
    </message>
    <message>
        <source>%1回显%2</source>
        <translation>%1 echo%2</translation>
    </message>
</context>
<context>
    <name>qd::diag::LinkStats</name>
    <message>
        <source>应答时间远短于固定等待（最长只用了等待时间的 %1%）：可以试一次快速模式（--fast，或 link.set 的第一个值 1）。完整下载（%2 块）约可节省 %3 秒。</source>
        <translation>Replies come much sooner than the fixed waits (at most %1% of the wait): try the fast mode (--fast, or 1 as the first value of link.set). A full download (%2 blocks) would save about %3 s.</translation>
    </message>
    <message>
        <source>请求 %1</source>
        <translation>requests %1</translation>
    </message>
    <message>
        <source>正确应答 %1</source>
        <translation>good replies %1</translation>
    </message>
    <message>
        <source>超时（无应答） %1</source>
        <translation>timeouts (no reply) %1</translation>
    </message>
    <message>
        <source>CRC 错误 %1</source>
        <translation>CRC errors %1</translation>
    </message>
    <message>
        <source>应答不完整 %1</source>
        <translation>incomplete replies %1</translation>
    </message>
    <message>
        <source>异常应答 %1%2</source>
        <translation>exception replies %1%2</translation>
    </message>
    <message>
        <source>（代码 %1）</source>
        <translation> (codes %1)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>应答时间 最短 %1 ms，中位 %2 ms，95% %3 ms，最长 %4 ms</source>
        <translation>reply time min %1 ms, median %2 ms, 95% %3 ms, max %4 ms</translation>
    </message>
    <message>
        <source>请求 %1 · 正确 %2 · 超时 %3 · CRC 错误 %4 · 不完整 %5 · 异常 %6</source>
        <translation>requests %1 · good %2 · timeouts %3 · CRC errors %4 · incomplete %5 · exceptions %6</translation>
    </message>
    <message>
        <source> · 应答 %1/%2/%3/%4 ms（最短/中位/95%/最长）</source>
        <translation> · replies %1/%2/%3/%4 ms (min/median/95%/max)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>记录仪不支持这个功能：是另一种设备吗？</source>
        <translation>the device does not know this function: another kind of device?</translation>
    </message>
    <message>
        <source>记录仪没有这些寄存器：是另一种型号，或这个地址上是另一台设备？</source>
        <translation>the device has no such registers: another model, or another device at this address?</translation>
    </message>
    <message>
        <source>记录仪不接受这些数值或数量</source>
        <translation>the device does not take these values or counts</translation>
    </message>
    <message>
        <source>记录仪报告故障或正忙：稍后再试，或检查记录仪</source>
        <translation>the device reports a fault or is busy: try again later, or check it</translation>
    </message>
    <message>
        <source>完全没有应答：请检查接线、供电、站号和波特率</source>
        <translation>no answer at all: wiring, power, station or rate?</translation>
    </message>
    <message>
        <source>每个请求都被拒绝（%1）：%2</source>
        <translation>every request refused (%1): %2</translation>
    </message>
    <message>
        <source>在 %1 波特下每个应答都是 CRC 错误：线路干扰，或波特率、格式不对？</source>
        <translation>every reply at %1 baud is a CRC error: noise, or the wrong rate or format?</translation>
    </message>
    <message>
        <source>在试过的每个波特率下应答都是 CRC 错误：线路干扰，或格式（校验位、停止位）不对？</source>
        <translation>CRC errors at every rate tried: noise, or the wrong format (parity, stop bits)?</translation>
    </message>
    <message>
        <source>每个应答都不完整：等待时间太短，或线路干扰？</source>
        <translation>every reply is cut short: too short a wait, or noise?</translation>
    </message>
    <message>
        <source>应答一个接一个地重叠：记录仪应答得比等待时间晚（请不用快速模式），或两台设备用了同一地址？</source>
        <translation>replies run into each other: the recorder answers later than the waits allow (leave the fast mode), or two devices share an address?</translation>
    </message>
    <message>
        <source>每个应答都来自另一个站号（%1）：记录仪的设备地址是 %1 吗？</source>
        <translation>every reply comes from another station (%1): is the recorder&apos;s address %1?</translation>
    </message>
    <message>
        <source>没有一个应答与请求相符（%1）：这个地址上是另一种设备？</source>
        <translation>no reply fits its request (%1): another kind of device at this address?</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>没有一次交换成功：%1</source>
        <translation>no exchange succeeded: %1</translation>
    </message>
    <message>
        <source>最慢的 5% 应答用了等待时间的 %1% 以上：再慢一点就会丢失，请检查线路和转换器</source>
        <translation>the slowest 5 % of the replies take %1% of their wait or more: a little slower and they are lost; check the line and the converter</translation>
    </message>
    <message>
        <source>站 %1 %2：请求 %3，正确 %4%5</source>
        <translation>station %1 %2: requests %3, good %4%5</translation>
    </message>
    <message>
        <source>  %1 %2</source>
        <translation>  %1 %2</translation>
    </message>
    <message>
        <source>重试 %1</source>
        <translation>retries %1</translation>
    </message>
    <message>
        <source>请求前丢弃残留字节 %1 次（共 %2 字节）</source>
        <translation>stale bytes dropped before %1 request(s) (%2 bytes)</translation>
    </message>
    <message>
        <source>按站号和功能：</source>
        <translation>by station and function:</translation>
    </message>
    <message>
        <source>诊断：%1</source>
        <translation>diagnosis: %1</translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source> · %1 %2</source>
        <translation> · %1 %2</translation>
    </message>
    <message>
        <source> · 重试 %1</source>
        <translation> · retries %1</translation>
    </message>
    <message>
        <source> · 丢弃残留 %1 次</source>
        <translation> · stale bytes dropped %1×</translation>
    </message>
    <message>
        <source>网关没有把请求送到记录仪：请检查网关串口一侧的接线、波特率和格式</source>
        <translation>the gateway did not get the requests to the recorder: check the wiring, baud rate and format on its serial side</translation>
    </message>
</context>
<context>
    <name>qd::diag::TimeRegisters</name>
    <message>
        <source>记录开始时间</source>
        <translation>record start time</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>时钟设置</source>
        <translation>clock setting</translation>
    </message>
    <message>
        <source>分 %1 秒 %2</source>
        <translation>minute %1 second %2</translation>
    </message>
    <message>
        <source>日 %1 时 %2</source>
        <translation>day %1 hour %2</translation>
    </message>
    <message>
        <source>星期 %1 月 %2</source>
        <translation>weekday %1 month %2</translation>
    </message>
    <message>
        <source>年 %1%2</source>
        <translation>year %1%2</translation>
    </message>
    <message>
        <source>%1 %2%3-%4-%5 %6:%7:%8 星期 %9</source>
        <translation>%1 %2%3-%4-%5 %6:%7:%8 weekday %9</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>qd::diag::TrafficLog</name>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>（可能是站 %1 对上一个请求迟到的应答）</source>
        <translation> (likely station %1 answering the request before, late)</translation>
    </message>
</context>
<context>
    <name>qd::download::DownloadJob</name>
    <message>
        <source>端口或设备地址无效，不知道是哪台记录仪</source>
        <translation>The port or device address is not valid, so the recorder is not known</translation>
    </message>
    <message>
        <source>编号 %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>注意：存档中有这台记录仪记忆里的记录，它们属于记录仪“%1”（编号 %2）。</source>
        <translation>Note: the archive holds the records in this recorder&apos;s memory under recorder &quot;%1&quot; (number %2).</translation>
    </message>
    <message>
        <source>无法识别记录仪：%1</source>
        <translation>Cannot tell which recorder it is: %1</translation>
    </message>
</context>
<context>
    <name>qd::live::LiveCycle</name>
    <message>
        <source>“定时(ms)”必须是 0 到 %1 之间的整数，未开始循环</source>
        <translation>&quot;Period (ms)&quot; must be a whole number from 0 to %1; cycle not started</translation>
    </message>
</context>
<context>
    <name>qd::live::LiveRequest</name>
    <message>
        <source>设备地址</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>功能号</source>
        <translation>Function number</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation>Data length</translation>
    </message>
    <message>
        <source>“%1”必须是 %2 到 %3 之间的数字，未发送</source>
        <translation>&quot;%1&quot; must be a number from %2 to %3; not sent</translation>
    </message>
</context>
<context>
    <name>qd::modbus::LinkError</name>
    <message>
        <source>完成</source>
        <translation>done</translation>
    </message>
    <message>
        <source>串口未打开，请在“仪器设置”中选择串口</source>
        <translation>The serial port is not open; choose a port under &quot;Instrument settings&quot;</translation>
    </message>
    <message>
        <source>记录仪没有应答，请检查接线、串口号、波特率和设备地址</source>
        <translation>The recorder does not answer; check the wiring, port number, baud rate and device address</translation>
    </message>
    <message>
        <source>记录仪拒绝了该请求 (Modbus 异常应答)</source>
        <translation>The recorder refused the request (Modbus exception reply)</translation>
    </message>
    <message>
        <source>记录仪的应答与请求不符</source>
        <translation>The recorder&apos;s reply does not match the request</translation>
    </message>
    <message>
        <source>数值超出范围，未发送</source>
        <translation>Value out of range; not sent</translation>
    </message>
    <message>
        <source>非法功能 (ILLEGAL FUNCTION)</source>
        <translation>ILLEGAL FUNCTION</translation>
    </message>
    <message>
        <source>非法数据地址 (ILLEGAL DATA ADDRESS)</source>
        <translation>ILLEGAL DATA ADDRESS</translation>
    </message>
    <message>
        <source>非法数据值 (ILLEGAL DATA VALUE)</source>
        <translation>ILLEGAL DATA VALUE</translation>
    </message>
    <message>
        <source>从站设备故障 (SERVER DEVICE FAILURE)</source>
        <translation>SERVER DEVICE FAILURE</translation>
    </message>
    <message>
        <source>确认 (ACKNOWLEDGE)</source>
        <translation>ACKNOWLEDGE</translation>
    </message>
    <message>
        <source>从站设备忙 (SERVER DEVICE BUSY)</source>
        <translation>SERVER DEVICE BUSY</translation>
    </message>
    <message>
        <source>存储奇偶性差错 (MEMORY PARITY ERROR)</source>
        <translation>MEMORY PARITY ERROR</translation>
    </message>
    <message>
        <source>网关路径不可用 (GATEWAY PATH UNAVAILABLE)</source>
        <translation>GATEWAY PATH UNAVAILABLE</translation>
    </message>
    <message>
        <source>网关目标设备无响应 (GATEWAY TARGET FAILED TO RESPOND)</source>
        <translation>GATEWAY TARGET FAILED TO RESPOND</translation>
    </message>
    <message>
        <source>未知异常 (UNKNOWN EXCEPTION)</source>
        <translation>UNKNOWN EXCEPTION</translation>
    </message>
    <message>
        <source>正确</source>
        <translation>good</translation>
    </message>
    <message>
        <source>串口未打开</source>
        <translation>port not open</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>no reply</translation>
    </message>
    <message>
        <source>应答不完整</source>
        <translation>reply incomplete</translation>
    </message>
    <message>
        <source>应答过长</source>
        <translation>reply too long</translation>
    </message>
    <message>
        <source>应答重叠</source>
        <translation>replies merged</translation>
    </message>
    <message>
        <source>CRC 错误</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>站号不符</source>
        <translation>wrong station</translation>
    </message>
    <message>
        <source>功能码不符</source>
        <translation>wrong function</translation>
    </message>
    <message>
        <source>异常应答</source>
        <translation>exception reply</translation>
    </message>
    <message>
        <source>异常 %1 %2</source>
        <translation>exception %1 %2</translation>
    </message>
    <message>
        <source>回显不符</source>
        <translation>echo differs</translation>
    </message>
    <message>
        <source>应答与请求不符</source>
        <translation>reply does not fit the request</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>应答在结束前中断，可能是线路干扰或等待时间不够</source>
        <translation>The reply broke off before its end: noise on the line, or too short a wait</translation>
    </message>
    <message>
        <source>收到的字节比完整的应答多，可能是线路干扰或另一台设备也在应答</source>
        <translation>More bytes came than a complete reply has: noise on the line, or another device answering too</translation>
    </message>
    <message>
        <source>一个迟到的应答与本次应答连在了一起，等待时间不够</source>
        <translation>A late reply ran into this one: the wait is too short</translation>
    </message>
    <message>
        <source>应答的校验和不符，可能是线路干扰，或波特率、格式不对</source>
        <translation>The reply&apos;s checksum does not match: noise on the line, or the wrong rate or format</translation>
    </message>
    <message>
        <source>应答来自另一个站号，可能是两台设备用了同一地址，或一个迟到的应答</source>
        <translation>The reply came from another station: two devices at one address, or a late reply</translation>
    </message>
    <message>
        <source>应答的功能码与请求不同</source>
        <translation>The reply is for another function than the request</translation>
    </message>
    <message>
        <source>记录仪的应答没有重复写入的内容，写入未得到确认</source>
        <translation>The recorder&apos;s reply does not repeat the write: the write is not confirmed</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>串口设备已断开（USB 转串口适配器被拔出？），请重新插好后在“仪器设置”中重新选择串口</source>
        <translation>The serial device is gone (a USB serial adapter pulled out?): plug it in again and choose the port again in &quot;Instrument settings&quot;</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>device gone</translation>
    </message>
</context>
<context>
    <name>qd::modbus::NetworkAddress</name>
    <message>
        <source>“%1”不是网络地址（应为 tcp://主机:端口 或 modbus-tcp://主机:端口）</source>
        <translation>&quot;%1&quot; is not a network address (tcp://HOST:PORT or modbus-tcp://HOST:PORT)</translation>
    </message>
    <message>
        <source>网络地址“%1”：不认识“%2://”，只能用 tcp:// 或 modbus-tcp://</source>
        <translation>Network address &quot;%1&quot;: &quot;%2://&quot; is unknown, use tcp:// or modbus-tcp://</translation>
    </message>
    <message>
        <source>网络地址“%1”缺少端口号（例如 %2:4001）</source>
        <translation>Network address &quot;%1&quot; has no port number (e.g. %2:4001)</translation>
    </message>
    <message>
        <source>网络地址“%1”应为 %2://主机:端口</source>
        <translation>Network address &quot;%1&quot; must be %2://HOST:PORT</translation>
    </message>
    <message>
        <source>网络地址“%1”：端口号必须在 1 到 65535 之间</source>
        <translation>Network address &quot;%1&quot;: the port number must be from 1 to 65535</translation>
    </message>
</context>
<context>
    <name>qd::records::BlockDownload</name>
    <message>
        <source>第 %1 条记录（起始地址 %2）</source>
        <translation>Record %1 (start address %2)</translation>
    </message>
    <message>
        <source>起始地址为 %1 的数据块</source>
        <translation>The block at start address %1</translation>
    </message>
    <message>
        <source>已读取的数据已保留，读取已停止。</source>
        <translation>The data read so far is kept; reading has stopped.</translation>
    </message>
    <message>
        <source>%1读取失败（已重试两次）：%2。
%3</source>
        <translation>%1 could not be read (tried twice more): %2.
%3</translation>
    </message>
    <message>
        <source>“设备地址”必须是 0 到 255 之间的数字。
%1</source>
        <translation>&quot;Device address&quot; must be a number from 0 to 255.
%1</translation>
    </message>
    <message>
        <source>起始地址 %1 超出记录仪的地址范围（最大 65535），其后的数据块无法读取。
%2</source>
        <translation>Start address %1 is beyond the recorder&apos;s address range (max. 65535); the blocks after it cannot be read.
%2</translation>
    </message>
    <message>
        <source>%1读取失败：%2。
%3</source>
        <translation>%1 could not be read: %2.
%3</translation>
    </message>
</context>
<context>
    <name>qd::records::DumpFile</name>
    <message>
        <source>无法写入文件 %1</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>。下载继续，数据保留在显示区中。</source>
        <translation>. The download goes on; the data stays in the display area.</translation>
    </message>
</context>
<context>
    <name>qd::records::RunWords</name>
    <message>
        <source>
未读取记录。</source>
        <translation>
No records read.</translation>
    </message>
    <message>
        <source>未能读取记录信息（记录指针）：</source>
        <translation>Record information (record pointer) not read: </translation>
    </message>
    <message>
        <source>第 %1 页（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。</source>
        <translation>Page %1 (start address %2) lies after the last record; the recorder returned no data.</translation>
    </message>
    <message>
        <source>第 %1 条记录（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。</source>
        <translation>Record %1 (start address %2) lies after the last record; the recorder returned no data.</translation>
    </message>
    <message>
        <source>第 %1 页的起始地址不在 0 到 65535 之间，未发送。</source>
        <translation>The start address of page %1 is not from 0 to 65535; not sent.</translation>
    </message>
    <message>
        <source>第 %1 条记录的起始地址不在 0 到 65535 之间，未发送。</source>
        <translation>The start address of record %1 is not from 0 to 65535; not sent.</translation>
    </message>
</context>
<context>
    <name>qd::reports::DailyCsv</name>
    <message>
        <source>日期</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最小值时间</source>
        <translation>Time of the minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最大值时间</source>
        <translation>Time of the maximum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
</context>
<context>
    <name>qd::reports::FileUpdate</name>
    <message>
        <source>无法建立文件夹 %1</source>
        <translation>Cannot make the folder %1</translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>qd::reports::PdfReport</name>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>qd::reports::ReportHtml</name>
    <message>
        <source>这段时间的记录图表</source>
        <translation>Chart of the records of the period</translation>
    </message>
    <message>
        <source>每日统计（CSV 文件）</source>
        <translation>Daily statistics (CSV file)</translation>
    </message>
    <message>
        <source>存档中还没有记录仪。</source>
        <translation>The archive holds no recorder yet.</translation>
    </message>
    <message>
        <source>记录仪</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>最新记录</source>
        <translation>Latest record</translation>
    </message>
    <message>
        <source>报警状态</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>最后下载</source>
        <translation>Last download</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 的报告</source>
        <translation>Reports of %1</translation>
    </message>
    <message>
        <source>端口 %1，设备地址 %2</source>
        <translation>Port %1, device address %2</translation>
    </message>
    <message>
        <source>时段</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>超出报警限值</source>
        <translation>Outside the alarm limits</translation>
    </message>
    <message>
        <source>数据缺口</source>
        <translation>Data gaps</translation>
    </message>
    <message>
        <source>每日统计</source>
        <translation>Daily statistics</translation>
    </message>
</context>
<context>
    <name>qd::reports::ReportText</name>
    <message>
        <source>%1天%2小时</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>%1小时%2分</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation>above the upper limit</translation>
    </message>
    <message>
        <source>低于下限</source>
        <translation>below the lower limit</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 秒（记录仪的设置）</source>
        <translation>%1 s (the recorder&apos;s setting)</translation>
    </message>
    <message>
        <source>%1 秒（按记录的间隔推算）</source>
        <translation>%1 s (the typical step of the records)</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1%2 秒</source>
        <translation>%1%2 s</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <comment>the lang attribute of the web pages</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>记录仪报告</source>
        <translation>Recorder report</translation>
    </message>
    <message>
        <source>QD4715 记录仪</source>
        <translation>QD4715 recorders</translation>
    </message>
    <message>
        <source>生成于 %1</source>
        <translation>Generated %1</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1（续）</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>这段时间没有记录</source>
        <translation>No records in this period</translation>
    </message>
    <message>
        <source>通道概况</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>%1：每日统计</source>
        <translation>%1: daily statistics</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>最小值时间</source>
        <translation>Time of the minimum</translation>
    </message>
    <message>
        <source>最大值时间</source>
        <translation>Time of the maximum</translation>
    </message>
    <message>
        <source>超出报警限值</source>
        <translation>Outside the alarm limits</translation>
    </message>
    <message>
        <source>超限</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>极值</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>没有超出报警限值的记录</source>
        <translation>No record outside the alarm limits</translation>
    </message>
    <message>
        <source>未设置报警限值（limits.set）</source>
        <translation>No alarm limits set (limits.set)</translation>
    </message>
    <message>
        <source>数据缺口</source>
        <translation>Data gaps</translation>
    </message>
    <message>
        <source>缺口前的记录</source>
        <translation>Record before the gap</translation>
    </message>
    <message>
        <source>缺口后的记录</source>
        <translation>Record after the gap</translation>
    </message>
    <message>
        <source>缺少的记录</source>
        <translation>Records missing</translation>
    </message>
    <message>
        <source>没有数据缺口</source>
        <translation>No data gaps</translation>
    </message>
    <message>
        <source>记录间隔未知，无法判断缺口</source>
        <translation>The recording interval is not known: gaps cannot be told</translation>
    </message>
    <message>
        <source>带来这些记录的下载</source>
        <translation>Downloads that brought these records</translation>
    </message>
    <message>
        <source>下载时间</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>时钟偏差</source>
        <translation>Clock drift</translation>
    </message>
    <message>
        <source>记录间隔</source>
        <translation>Recording interval</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>记录仪</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>时段</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>第一条</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>最后一条</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>时间无效的记录</source>
        <translation>Records without a valid time</translation>
    </message>
    <message>
        <source>高于上限时长</source>
        <translation>Time above</translation>
    </message>
    <message>
        <source>低于下限时长</source>
        <translation>Time below</translation>
    </message>
</context>
<context>
    <name>qd::reports::SiteWriter</name>
    <message>
        <source>所有记录仪</source>
        <translation>All recorders</translation>
    </message>
    <message>
        <source>« %1</source>
        <translation>« %1</translation>
    </message>
    <message>
        <source>%1 »</source>
        <translation>%1 »</translation>
    </message>
</context>
<context>
    <name>qd::sim::Main</name>
    <message>
        <source>the %1 translation cannot be loaded</source>
        <translation>the %1 translation cannot be loaded</translation>
    </message>
    <message>
        <source>Try qd4715-sim --help.</source>
        <translation>Try qd4715-sim --help.</translation>
    </message>
    <message>
        <source>--format %1 cannot be served: a pseudo-terminal carries no parity, so no program could reach the recorder; use --format 8N1 or 8N2</source>
        <translation>--format %1 cannot be served: a pseudo-terminal carries no parity, so no program could reach the recorder; use --format 8N1 or 8N2</translation>
    </message>
    <message>
        <source>cannot watch for the stop signals</source>
        <translation>cannot watch for the stop signals</translation>
    </message>
    <message>
        <source>recorder at station %1 on %2, %3 baud %4, %5 records, interval %6 s, faults: %7 (Ctrl+C stops it)</source>
        <translation>recorder at station %1 on %2, %3 baud %4, %5 records, interval %6 s, faults: %7 (Ctrl+C stops it)</translation>
    </message>
</context>
<context>
    <name>qd::sim::PtyLine</name>
    <message>
        <source>cannot open a pseudo-terminal</source>
        <translation>cannot open a pseudo-terminal</translation>
    </message>
    <message>
        <source>cannot unlock the pseudo-terminal</source>
        <translation>cannot unlock the pseudo-terminal</translation>
    </message>
    <message>
        <source>the pseudo-terminal has no device name</source>
        <translation>the pseudo-terminal has no device name</translation>
    </message>
    <message>
        <source>cannot open the pseudo-terminal device</source>
        <translation>cannot open the pseudo-terminal device</translation>
    </message>
</context>
<context>
    <name>qd::sim::SimOptions</name>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Station address, 1 to 247 (default 1).</source>
        <translation>Station address, 1 to 247 (default 1).</translation>
    </message>
    <message>
        <source>Several recorders on the line, comma separated station addresses (e.g. 2,7), each with a memory of its own; instead of --station.</source>
        <translation>Several recorders on the line, comma separated station addresses (e.g. 2,7), each with a memory of its own; instead of --station.</translation>
    </message>
    <message>
        <source>The recorders&apos; own baud rate: they answer only when the program sets the device to it (default 9600).</source>
        <translation>The recorders&apos; own baud rate: they answer only when the program sets the device to it (default 9600).</translation>
    </message>
    <message>
        <source>What the program sees at another rate: nothing (the recorders cannot read the request), or garbage (they answer anyway and the reply arrives misread). Default nothing.</source>
        <translation>What the program sees at another rate: nothing (the recorders cannot read the request), or garbage (they answer anyway and the reply arrives misread). Default nothing.</translation>
    </message>
    <message>
        <source>Demo records in the memory at start, 0 to %1; 0 for an empty memory (default %2).</source>
        <translation>Demo records in the memory at start, 0 to %1; 0 for an empty memory (default %2).</translation>
    </message>
    <message>
        <source>Recording interval in seconds, 0 to 65535; 0 stores no records by itself (default %1).</source>
        <translation>Recording interval in seconds, 0 to 65535; 0 stores no records by itself (default %1).</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and the Qt it runs on.</source>
        <translation>Show the program&apos;s version and the Qt it runs on.</translation>
    </message>
    <message>
        <source>Language of the texts: en, zh_CN (the recorder&apos;s own) or system.</source>
        <translation>Language of the texts: en, zh_CN (the recorder&apos;s own) or system.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--station must be a whole number from 1 to 247</source>
        <translation>--station must be a whole number from 1 to 247</translation>
    </message>
    <message>
        <source>--station and --stations exclude each other</source>
        <translation>--station and --stations exclude each other</translation>
    </message>
    <message>
        <source>--stations needs station addresses from 1 to 247, comma separated, each once</source>
        <translation>--stations needs station addresses from 1 to 247, comma separated, each once</translation>
    </message>
    <message>
        <source>--format must be 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2</source>
        <translation>--format must be 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2</translation>
    </message>
    <message>
        <source>--wrong-rate must be nothing or garbage</source>
        <translation>--wrong-rate must be nothing or garbage</translation>
    </message>
    <message>
        <source>--baud must be a whole number from 300 to 4000000</source>
        <translation>--baud must be a whole number from 300 to 4000000</translation>
    </message>
    <message>
        <source>--records must be a whole number from 0 to %1</source>
        <translation>--records must be a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>--interval must be a whole number of seconds from 0 to 65535</source>
        <translation>--interval must be a whole number of seconds from 0 to 65535</translation>
    </message>
    <message>
        <source>The QD4715 recorder, simulated on a pseudo-terminal or behind a TCP port. The first line of the output is the device or address to open; the recorder answers until it is stopped (Ctrl+C).</source>
        <translation>The QD4715 recorder, simulated on a pseudo-terminal or behind a TCP port. The first line of the output is the device or address to open; the recorder answers until it is stopped (Ctrl+C).</translation>
    </message>
    <message>
        <source>The recorders&apos; own line format, 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2 (default 8N1); another format gets no answer. A pseudo-terminal carries no parity: there only 8N1 and 8N2 are served.</source>
        <translation>The recorders&apos; own line format, 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2 (default 8N1); another format gets no answer. A pseudo-terminal carries no parity: there only 8N1 and 8N2 are served.</translation>
    </message>
    <message>
        <source>Faults, comma separated: none, silent, exception[:CODE], badcrc, short[:BYTES], slow:MS, drop:K, disconnect:K (over --tcp the connection is closed instead of every K-th reply; default none).</source>
        <translation>Faults, comma separated: none, silent, exception[:CODE], badcrc, short[:BYTES], slow:MS, drop:K, disconnect:K (over --tcp the connection is closed instead of every K-th reply; default none).</translation>
    </message>
    <message>
        <source>Listen on a TCP port instead of a pseudo-terminal, as a serial device server or gateway with the recorders on its serial side at --baud (port 0 takes a free one). The first line of the output is the address to give as --port, e.g. tcp://127.0.0.1:5020.</source>
        <translation>Listen on a TCP port instead of a pseudo-terminal, as a serial device server or gateway with the recorders on its serial side at --baud (port 0 takes a free one). The first line of the output is the address to give as --port, e.g. tcp://127.0.0.1:5020.</translation>
    </message>
    <message>
        <source>What goes over --tcp: rtu (the RTU frames unchanged, as a serial device server) or modbus-tcp (Modbus TCP, as a gateway that converts). Default rtu.</source>
        <translation>What goes over --tcp: rtu (the RTU frames unchanged, as a serial device server) or modbus-tcp (Modbus TCP, as a gateway that converts). Default rtu.</translation>
    </message>
    <message>
        <source>--tcp needs HOST:PORT, HOST an IPv4 address or localhost, PORT 0 to 65535</source>
        <translation>--tcp needs HOST:PORT, HOST an IPv4 address or localhost, PORT 0 to 65535</translation>
    </message>
    <message>
        <source>--tcp-framing must be rtu or modbus-tcp</source>
        <translation>--tcp-framing must be rtu or modbus-tcp</translation>
    </message>
    <message>
        <source>--tcp-framing needs --tcp HOST:PORT</source>
        <translation>--tcp-framing needs --tcp HOST:PORT</translation>
    </message>
</context>
<context>
    <name>qd::sim::SimulatorState</name>
    <message>
        <source>不是模拟记录仪的状态文件</source>
        <translation>not a state file of the simulated recorders</translation>
    </message>
    <message>
        <source>一台记录仪的状态已损坏</source>
        <translation>a recorder&apos;s state is damaged</translation>
    </message>
</context>
<context>
    <name>qd::site::OverviewText</name>
    <message>
        <source>低于下限</source>
        <translation>below the lower limit</translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation>above the upper limit</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 分</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>从未下载</source>
        <translation>never downloaded</translation>
    </message>
    <message>
        <source>%1 / %2（读于 %3）</source>
        <translation>%1 / %2 (read %3)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>实时 %1</source>
        <translation>live %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1%（%2 / %3 条）</source>
        <translation>%1% (%2 / %3 records)</translation>
    </message>
    <message>
        <source>%1，已满</source>
        <translation>%1, full</translation>
    </message>
    <message>
        <source>%1，不自行记录</source>
        <translation>%1, not recording by itself</translation>
    </message>
    <message>
        <source>%1，预计 %2 存满</source>
        <translation>%1, full by %2</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>连接 / 站号</source>
        <translation>Link / station</translation>
    </message>
    <message>
        <source>上次下载</source>
        <translation>Last download</translation>
    </message>
    <message>
        <source>未存档记录</source>
        <translation>Not archived</translation>
    </message>
    <message>
        <source>最新数值</source>
        <translation>Latest values</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>时钟偏差</source>
        <translation>Clock drift</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>%1（不全部下载）</source>
        <translation>%1 (not in download all)</translation>
    </message>
    <message>
        <source>需要处理</source>
        <translation>needs action</translation>
    </message>
    <message>
        <source>请留意</source>
        <translation>watch</translation>
    </message>
</context>
<context>
    <name>qd::site::SiteEntry</name>
    <message>
        <source>%1 站号 %2</source>
        <translation>%1 station %2</translation>
    </message>
</context>
<context>
    <name>qd::site::SiteFile</name>
    <message>
        <source>需要 5 个值（连接、站号、名称、是否全部下载、轮询周期），实有 %1 个</source>
        <translation>5 values are needed (link, station, name, fetched by download all, live period), there are %1</translation>
    </message>
    <message>
        <source>站号“%1”不在 1 到 247 之间</source>
        <translation>the station &quot;%1&quot; is not from 1 to 247</translation>
    </message>
    <message>
        <source>“是否全部下载”须为 0 或 1，不是“%1”</source>
        <translation>&quot;fetched by download all&quot; must be 0 or 1, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>轮询周期“%1”不在 %2 到 %3 毫秒之间</source>
        <translation>the live period &quot;%1&quot; is not from %2 to %3 ms</translation>
    </message>
    <message>
        <source>%1 无法读取：%2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 第 %2 行无法使用，已忽略：%3</source>
        <translation>%1 line %2 cannot be used and was left out: %3</translation>
    </message>
    <message>
        <source>%1 第 %2 行与前面的 %3 重复，已忽略</source>
        <translation>%1 line %2 repeats %3 above and was left out</translation>
    </message>
</context>
<context>
    <name>qd::site::SiteLink</name>
    <message>
        <source>名称“%1”无法使用：过长，或含有控制字符或双引号</source>
        <translation>The name &quot;%1&quot; cannot be used: too long, or it holds a control character or a double quote</translation>
    </message>
    <message>
        <source>连接为空：需要 COM 号、/dev 下的串口设备或 tcp:// 地址</source>
        <translation>No link given: a COM number, a serial device under /dev or a tcp:// address is needed</translation>
    </message>
    <message>
        <source>连接“%1”无法使用：过长或含有控制字符</source>
        <translation>The link &quot;%1&quot; cannot be used: too long, or it holds a control character</translation>
    </message>
    <message>
        <source>连接“%1”无法使用：COM 号须在 1 到 255 之间</source>
        <translation>The link &quot;%1&quot; cannot be used: a COM number must be from 1 to 255</translation>
    </message>
    <message>
        <source>连接“%1”无法使用：只接受 COM 号、/dev 下的串口设备、tcp://主机:端口 或 modbus-tcp://主机:端口</source>
        <translation>The link &quot;%1&quot; cannot be used: only a COM number, a serial device under /dev, tcp://HOST:PORT or modbus-tcp://HOST:PORT is taken</translation>
    </message>
</context>
<context>
    <name>qd::site::SiteStore</name>
    <message>
        <source>%1；使用本机的 %2</source>
        <translation>%1; this computer&apos;s %2 is used</translation>
    </message>
    <message>
        <source>存档中的站点列表第 %1 项无法使用，已忽略：%2</source>
        <translation>Entry %1 of the site list in the archive cannot be used and was left out: %2</translation>
    </message>
</context>
<context>
    <name>qd::site::SiteVisit</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>完成，新记录 %1 条</source>
        <translation>done, %1 new records</translation>
    </message>
    <message>
        <source>完成，没有新记录</source>
        <translation>done, no new records</translation>
    </message>
    <message>
        <source>记录仪没有应答，已跳过</source>
        <translation>the recorder did not answer, skipped</translation>
    </message>
    <message>
        <source>连接未建立，已跳过</source>
        <translation>the link was not made, skipped</translation>
    </message>
    <message>
        <source>未读完，已读的 %1 条新记录已存档</source>
        <translation>not read to the end; the %1 new records read are archived</translation>
    </message>
    <message>
        <source>已读取，但未能存入记录存档</source>
        <translation>read, but not stored in the record archive</translation>
    </message>
    <message>
        <source>已读取 %1 条记录，没有记录存档保存它们</source>
        <translation>%1 records read, with no record archive to keep them</translation>
    </message>
    <message>
        <source>下载中被停止</source>
        <translation>stopped during its download</translation>
    </message>
    <message>
        <source>未访问（已停止）</source>
        <translation>not visited (stopped)</translation>
    </message>
</context>
<context>
    <name>qd::ui::AboutBox</name>
    <message>
        <source>关于 QD4715</source>
        <translation>About QD4715</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>QD4715 多功能记录仪的电脑端软件。</source>
        <translation>The desktop companion of the QD4715 multi-function recorder.</translation>
    </message>
    <message>
        <source>Qt 版本 %1</source>
        <translation>Qt version %1</translation>
    </message>
    <message>
        <source>关于 QD4715...</source>
        <translation>About QD4715...</translation>
    </message>
</context>
<context>
    <name>qd::ui::CalibrationPanel</name>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartAreas</name>
    <message>
        <source>报警记录</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>报警限值…</source>
        <translation>Alarm limits…</translation>
    </message>
    <message>
        <source>清空报警</source>
        <translation>Clear alarms</translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartLimitsDialog</name>
    <message>
        <source>报警限值</source>
        <translation>Alarm limits</translation>
    </message>
    <message>
        <source>超出限值的实时数值显示为红色并记入报警记录；空白表示不设该限值。</source>
        <translation>Live values beyond a limit show red and go to the alarm list; leave a box empty for no limit.</translation>
    </message>
    <message>
        <source>通道%1 %2</source>
        <translation>Channel %1 %2</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>通道%1的%2不是数字</source>
        <translation>Channel %1: %2 is not a number</translation>
    </message>
    <message>
        <source>只用于此记录仪：%1</source>
        <translation>Only for this recorder: %1</translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartLimitsStore</name>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>报警限值未能保存：%1</source>
        <translation>Alarm limits not saved: %1</translation>
    </message>
    <message>
        <source>未知原因</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>%1，站 %2</source>
        <translation>%1, station %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartPanels</name>
    <message>
        <source>“循环”采集时显示最近一小时的数值</source>
        <translation>During &quot;Cyclic&quot; reading the last hour of values shows here</translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartPlotView</name>
    <message>
        <source>滚轮缩放，左键拖动框选放大，右键拖动平移</source>
        <translation>Wheel: zoom; left drag: zoom to area; right drag: pan</translation>
    </message>
    <message>
        <source>%1：%2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartRecordView</name>
    <message>
        <source>全部显示</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>报警限值…</source>
        <translation>Alarm limits…</translation>
    </message>
    <message>
        <source>%1：无数据</source>
        <translation>%1: no data</translation>
    </message>
    <message>
        <source>曲线.png</source>
        <translation>chart.png</translation>
    </message>
    <message>
        <source>%1：最小 %2 最大 %3 平均 %4%5</source>
        <translation>%1: min %2 max %3 mean %4%5</translation>
    </message>
    <message numerus="yes">
        <source>（%n条）</source>
        <translation>
            <numerusform> (%n record)</numerusform>
            <numerusform> (%n records)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartSaveDialog</name>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>宽度(&amp;W)</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>高度(&amp;H)</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>格式由扩展名决定：.png、.svg 或 .pdf</source>
        <translation>The extension sets the format: .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png);;SVG 图形 (*.svg);;PDF 文档 (*.pdf)</source>
        <translation>PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>请填写以 .png、.svg 或 .pdf 结尾的文件名</source>
        <translation>Enter a file name ending in .png, .svg or .pdf</translation>
    </message>
</context>
<context>
    <name>qd::ui::ClockPanel</name>
    <message>
        <source>读时钟时记录仪时钟与电脑时钟之差</source>
        <translation>Difference between the recorder clock and the PC clock at the last read</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
</context>
<context>
    <name>qd::ui::DownloadProgress</name>
    <message>
        <source>剩余时间约 %1 分 %2 秒</source>
        <translation>About %1 min %2 s left</translation>
    </message>
    <message>
        <source>剩余时间约 %1 秒</source>
        <translation>About %1 s left</translation>
    </message>
</context>
<context>
    <name>qd::ui::FindDeviceDialog</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>查找设备</source>
        <translation>Find device</translation>
    </message>
    <message>
        <source>当前串口</source>
        <translation>This port</translation>
    </message>
    <message>
        <source>所有已知串口</source>
        <translation>All known ports</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>站号从</source>
        <translation>Stations from</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>也试其他校验位和停止位（8E1、8O1、8N2）</source>
        <translation>Also try other parity and stop bits (8E1, 8O1, 8N2)</translation>
    </message>
    <message>
        <source>开始查找</source>
        <translation>Start search</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>记录条数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>应答 (ms)</source>
        <translation>Reply (ms)</translation>
    </message>
    <message>
        <source>用于设置</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>把选中记录仪的串口、波特率和站号填入设置（按“保存”写入 comm.set）</source>
        <translation>Put the chosen recorder&apos;s port, baud rate and station into the settings (&quot;Save&quot; writes comm.set)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>波特率依次为：%1</source>
        <translation>Baud rates in turn: %1</translation>
    </message>
    <message>
        <source>站号范围须在 1 到 247 之间，且起始不大于结束</source>
        <translation>Stations must be from 1 to 247, the first not above the last</translation>
    </message>
    <message>
        <source>没有串口</source>
        <translation>No serial port</translation>
    </message>
    <message>
        <source>查找未能开始</source>
        <translation>The search could not start</translation>
    </message>
    <message>
        <source>已试 %1 / %2，约剩 %3 秒，找到 %4 台</source>
        <translation>Tried %1 / %2, about %3 s left, %4 found</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>找到 %1 台记录仪%2。选中一行，按“用于设置”。</source>
        <translation>%1 recorder(s) found%2. Select a row and press &quot;Use&quot;.</translation>
    </message>
    <message>
        <source>（查找被停止）</source>
        <translation> (search stopped)</translation>
    </message>
    <message>
        <source>查找被停止，尚未找到记录仪。</source>
        <translation>Search stopped; no recorder found yet.</translation>
    </message>
    <message>
        <source>没有找到记录仪：请检查接线（RS-485 的 A/B 是否接反）、供电和转换器；也可以勾选“也试其他校验位和停止位”。</source>
        <translation>No recorder found: check the wiring (RS-485 A and B swapped?), the power and the converter; you can also tick &quot;Also try other parity and stop bits&quot;.</translation>
    </message>
    <message>
        <source>已采用 COM%1、%2 波特、站号 %3；按“保存”写入 comm.set。</source>
        <translation>Taken: COM%1, %2 baud, station %3; &quot;Save&quot; writes comm.set.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>每个站号等待应答的最长时间；留空时按波特率自动确定</source>
        <translation>The longest each station&apos;s reply is waited for; empty: fitted to the baud rate</translation>
    </message>
    <message>
        <source>每次等待 (ms)</source>
        <translation>Wait per try (ms)</translation>
    </message>
    <message>
        <source>每次等待须为 %1 到 %2 之间的毫秒数，或留空（按波特率自动确定）</source>
        <translation>The wait per try must be %1 to %2 ms, or empty (fitted to the baud rate)</translation>
    </message>
    <message>
        <source>%1（迟）</source>
        <translation>%1 (late)</translation>
    </message>
    <message>
        <source>只在更长的等待下才应答</source>
        <translation>Answered only to a longer wait</translation>
    </message>
    <message>
        <source>%1 时，站 %2 在 %3 ms 后才应答：请把“每次等待”设为 %4 ms</source>
        <translation>At %1, station %2 answered after %3 ms: set the wait per try to %4 ms</translation>
    </message>
    <message>
        <source>在 %1 收到不成帧的字节（%2 次）：波特率或格式不对？</source>
        <translation>Bytes at %1 that form no frame (%2 tries): wrong rate or format?</translation>
    </message>
    <message>
        <source>已查找 %1：%2</source>
        <translation>Searched %1: %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>站 %1</source>
        <translation>station %1</translation>
    </message>
    <message>
        <source>站 %1–%2</source>
        <translation>stations %1–%2</translation>
    </message>
    <message>
        <source>没有打开任何串口，未查找。</source>
        <translation>No port of the search opened; nothing was searched.</translation>
    </message>
    <message>
        <source>%1 时，从站 %2 起每次等待 %3 ms：有记录仪应答迟了或刚好赶上</source>
        <translation>At %1, from station %2 on each try waited %3 ms: a recorder answered late or only just in time</translation>
    </message>
    <message>
        <source>加入站点</source>
        <translation>Add to site</translation>
    </message>
    <message>
        <source>把选中的记录仪（串口和站号）加入“站点总览”的记录仪列表</source>
        <translation>Puts the selected recorder (port and station) into the recorder list of &quot;Site overview&quot;</translation>
    </message>
    <message>
        <source>COM%1 站号 %2 在站点中（站点总览）。</source>
        <translation>COM%1 station %2 is in the site (Site overview).</translation>
    </message>
</context>
<context>
    <name>qd::ui::HistoryPanel</name>
    <message>
        <source>记录存档未打开。</source>
        <translation>The record archive is not open.</translation>
    </message>
    <message>
        <source>记录存档未打开：%1</source>
        <translation>The record archive is not open: %1</translation>
    </message>
    <message>
        <source>存档中还没有记录：每次下载的记录都会存入存档。</source>
        <translation>The archive holds no records yet: the records of every download are stored in it.</translation>
    </message>
    <message>
        <source>请先选择记录仪。</source>
        <translation>Choose a recorder first.</translation>
    </message>
    <message>
        <source>“从”的日期不能晚于“到”的日期。</source>
        <translation>The &quot;From&quot; date must not be later than the &quot;To&quot; date.</translation>
    </message>
    <message>
        <source>尚未设置报警限值（图表页的“报警限值…”），没有超限记录</source>
        <translation>No alarm limits set yet (&quot;Alarm limits…&quot; on the chart page), so no record is outside them</translation>
    </message>
    <message>
        <source>超出报警限值的记录</source>
        <translation>Outside the alarm limits: </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>请先查询要导出的记录。</source>
        <translation>Query the records to export first.</translation>
    </message>
    <message>
        <source>EXCEL数据表已成功生成，文件所在位置为</source>
        <translation>Excel workbook written: </translation>
    </message>
    <message>
        <source>CSV文件已成功生成，文件所在位置为</source>
        <translation>CSV file written: </translation>
    </message>
    <message>
        <source>导出EXCEL</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>EXCEL 工作簿 (*.xls)</source>
        <translation>Excel workbook (*.xls)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 条）</source>
        <translation>
            <numerusform>%1 (%n record)</numerusform>
            <numerusform>%1 (%n records)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1共 %n 条，第一条 %2，最后一条 %3</source>
        <translation>
            <numerusform>%1%n record, first %2, last %3</numerusform>
            <numerusform>%1%n records, first %2, last %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>；超出报警限值 %n 条</source>
        <translation>
            <numerusform>; %n outside the alarm limits</numerusform>
            <numerusform>; %n outside the alarm limits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>；另有 %n 条记录的时间不是有效日期，列在最后</source>
        <translation>
            <numerusform>; %n more record without a valid date, listed last</numerusform>
            <numerusform>; %n more records without a valid date, listed last</numerusform>
        </translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>记录文件 (*.txt *.xls);;所有文件 (*)</source>
        <translation>Record files (*.txt *.xls);;All files (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件的记录不在存档的任何记录仪中。
存入哪台记录仪？（输入新的名称即建立新的记录仪）</source>
        <translation>
            <numerusform>The records of %n file are in no recorder of the archive.
Store them for which recorder? (A new name makes a new recorder.)</numerusform>
            <numerusform>The records of %n files are in no recorder of the archive.
Store them for which recorder? (A new name makes a new recorder.)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1：%2（记录仪“%3”）</source>
        <translation>%1: %2 (recorder &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>没有选择记录仪</source>
        <translation>no recorder chosen</translation>
    </message>
    <message>
        <source>%1：未导入，没有存入任何记录（%2）</source>
        <translation>%1: not imported, no record stored (%2)</translation>
    </message>
</context>
<context>
    <name>qd::ui::HistoryReport</name>
    <message>
        <source>请先查询要写入报告的记录。</source>
        <translation>Query the records for the report first.</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>report</translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>报告未能生成：%1</source>
        <translation>The report could not be made: %1</translation>
    </message>
    <message>
        <source>报告已生成，文件所在位置为</source>
        <translation>Report written: </translation>
    </message>
</context>
<context>
    <name>qd::ui::IntervalPanel</name>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
</context>
<context>
    <name>qd::ui::LivePanel</name>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
</context>
<context>
    <name>qd::ui::LoginWindow</name>
    <message>
        <source>系统出错提示</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>用户名不能为空!</source>
        <translation>The user name must not be empty!</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source> 登录失败，请检查您是否有此权限或与系统管理员联系！</source>
        <translation>Login failed: check that you have this right, or ask the system administrator!</translation>
    </message>
    <message>
        <source>密码未能记住：系统的凭据存储不可用。下次登录时请重新输入密码。</source>
        <translation>The password was not remembered: the system credential storage is not available. Enter the password again next time.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>QT2046 temperature acquisition software</source>
        <translation>QT2046 temperature acquisition software</translation>
    </message>
    <message>
        <source>User Name(&amp;U):</source>
        <translation>User Name(&amp;U):</translation>
    </message>
    <message>
        <source>PassWord(&amp;P):</source>
        <translation>Password(&amp;P):</translation>
    </message>
    <message>
        <source>Remember username and password</source>
        <translation>Remember username and password</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No account yet. Create one: qd4715 --add-account USER</source>
        <translation>No account yet. Create one: qd4715 --add-account USER</translation>
    </message>
    <message>
        <source>No login possible: %1</source>
        <translation>No login possible: %1</translation>
    </message>
    <message>
        <source>系统的凭据存储不可用：%1</source>
        <translation>The system&apos;s credential storage is not available: %1</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindow</name>
    <message>
        <source>窗口缺少设置面板</source>
        <translation>The window lacks its settings panel</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>记录存档无法打开，下载照常进行，但不会存入存档：
%1</source>
        <translation>The record archive cannot be opened; downloads work as usual but are not archived:
%1</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowHistoryTab</name>
    <message>
        <source>记录仪</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <source>到</source>
        <translation>To</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>只显示超限记录</source>
        <translation>Outside limits</translation>
    </message>
    <message>
        <source>只列出一个通道的数值低于下限或高于上限的记录（报警限值）</source>
        <translation>List only the records where a channel&apos;s value is below its lower or above its upper alarm limit</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>导出EXCEL</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>报告…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>导入文件…</source>
        <translation>Import files…</translation>
    </message>
    <message>
        <source>把原始数据、page.txt、记录列表或导出的工作簿中的记录存入存档</source>
        <translation>Store the records of raw texts, page.txt, listings or exported workbooks in the archive</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowLiveTab</name>
    <message>
        <source>数据采集通讯状态指示</source>
        <translation>Acquisition link status</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>功能号</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation>Data length</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>时间间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>秒   倒计时：</source>
        <translation>s   countdown:</translation>
    </message>
    <message>
        <source>秒后开始记录</source>
        <translation>s until recording starts</translation>
    </message>
    <message>
        <source>数据实时采集操作</source>
        <translation>Real-time acquisition</translation>
    </message>
    <message>
        <source>定时(ms)</source>
        <translation>Period (ms)</translation>
    </message>
    <message>
        <source>开始监测</source>
        <translation>Start monitor</translation>
    </message>
    <message>
        <source>单次</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowOverviewTab</name>
    <message>
        <source>全部下载</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>停止下载</source>
        <translation>Stop download</translation>
    </message>
    <message>
        <source>实时轮询</source>
        <translation>Poll live</translation>
    </message>
    <message>
        <source>停止轮询</source>
        <translation>Stop polling</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>依次下载站点中每台“全部下载”的记录仪的新记录，存入记录存档；没有应答的记录仪跳过</source>
        <translation>Downloads the new records of every recorder of the site fetched by &quot;Download all&quot;, one after another, into the record archive; a recorder that does not answer is skipped</translation>
    </message>
    <message>
        <source>依次读取站点中每台记录仪的实时数值，各按自己的周期；超限时报警</source>
        <translation>Reads the live values of every recorder of the site in turn, each at its own period; a value outside its limits raises an alarm</translation>
    </message>
    <message>
        <source>双击一台记录仪，打开它的历史记录</source>
        <translation>Double-click a recorder to open its history</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>添加…</source>
        <translation>Add…</translation>
    </message>
    <message>
        <source>从存档添加</source>
        <translation>Add from archive</translation>
    </message>
    <message>
        <source>把记录存档中的记录仪按它们上次下载的连接和站号加入站点</source>
        <translation>Puts the recorders of the record archive into the site, each at the link and station of its last download</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowRecordsTab</name>
    <message>
        <source>有效记录总数（及指针）</source>
        <translation>Valid records (and pointer)</translation>
    </message>
    <message>
        <source>条数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>指针</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>读记录信息</source>
        <translation>Read record info</translation>
    </message>
    <message>
        <source>清指针</source>
        <translation>Clear pointer</translation>
    </message>
    <message>
        <source>清条数</source>
        <translation>Clear count</translation>
    </message>
    <message>
        <source>手动记录</source>
        <translation>Manual record</translation>
    </message>
    <message>
        <source>读指针</source>
        <translation>Read pointer</translation>
    </message>
    <message>
        <source>按记录按条读取（建议数据量较小及记录未中断过的情况下使用）</source>
        <translation>Record by record (for few, unbroken records)</translation>
    </message>
    <message>
        <source>起始指针</source>
        <translation>Start pointer</translation>
    </message>
    <message>
        <source>正在读取第</source>
        <translation>Reading page</translation>
    </message>
    <message>
        <source>正在读取第          页</source>
        <translation>Reading page          </translation>
    </message>
    <message>
        <source>单条</source>
        <translation>One record</translation>
    </message>
    <message>
        <source>按条读取所有记录</source>
        <translation>All, by record</translation>
    </message>
    <message>
        <source>单页</source>
        <translation>One page</translation>
    </message>
    <message>
        <source>按页读取所有记录</source>
        <translation>All, by page</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>只读新记录</source>
        <translation>New records only</translation>
    </message>
    <message>
        <source>按页读取时只读记录存档中还没有的记录</source>
        <translation>Reading by page reads only the records the record archive does not hold yet</translation>
    </message>
    <message>
        <source>已处理</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>系统正在读取并转换数据，请耐心等待...</source>
        <translation>Reading and converting the data, please wait...</translation>
    </message>
    <message>
        <source>处理并导出EXCEL</source>
        <translation>Process and export Excel</translation>
    </message>
    <message>
        <source>清空显示区</source>
        <translation>Clear display</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>Data display</translation>
    </message>
    <message>
        <source>处理数据</source>
        <translation>Process data</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>数据源</source>
        <translation>Data source</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowSettingsTab</name>
    <message>
        <source>串口设置</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>查找设备</source>
        <translation>Find device</translation>
    </message>
    <message>
        <source>在串口上查找记录仪：试各个波特率和站号</source>
        <translation>Search the port for recorders: tries each baud rate and station</translation>
    </message>
    <message>
        <source>通信监视</source>
        <translation>Traffic monitor</translation>
    </message>
    <message>
        <source>显示或隐藏通信监视：每一帧的时间、十六进制和含义</source>
        <translation>Show or hide the traffic monitor: time, hex and meaning of every frame</translation>
    </message>
    <message>
        <source>记录时间间隔</source>
        <translation>Recording interval</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>    值范围：1-9999</source>
        <translation>    Range: 1-9999</translation>
    </message>
    <message>
        <source>读参数</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写参数</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>设备时钟</source>
        <translation>Device clock</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>读时钟</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>PC time</translation>
    </message>
    <message>
        <source>写时钟</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>设置开始记录时间</source>
        <translation>Set record start time</translation>
    </message>
    <message>
        <source>读开始记录时间</source>
        <translation>Read record start time</translation>
    </message>
    <message>
        <source>值范围：1-60000</source>
        <translation>Range: 1-60000</translation>
    </message>
    <message>
        <source>读</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>温度校准</source>
        <translation>Temperature calibration</translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>偏移量</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>电压最小值</source>
        <translation>Volt. min</translation>
    </message>
    <message>
        <source>电压最大值</source>
        <translation>Volt. max</translation>
    </message>
    <message>
        <source>低温电阻值</source>
        <translation>Low-temp. ohms</translation>
    </message>
    <message>
        <source>高温电阻值</source>
        <translation>High-temp. ohms</translation>
    </message>
    <message>
        <source>测点类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>两个参数由计算得出，不要手工输入</source>
        <translation>These two are computed; do not type them</translation>
    </message>
    <message>
        <source>放置0度时，读电压</source>
        <translation>Read at 0 °C</translation>
    </message>
    <message>
        <source>放置60度时，读电压</source>
        <translation>Read at 60 °C</translation>
    </message>
    <message>
        <source>比如0度时，此值为100</source>
        <translation>e.g. 100 at 0 °C</translation>
    </message>
    <message>
        <source>比如60度时，此值为123.24</source>
        <translation>e.g. 123.24 at 60 °C</translation>
    </message>
    <message>
        <source>温度时，类型代码为13</source>
        <translation>Type 13 for temperature</translation>
    </message>
    <message>
        <source>计数参数</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>参数复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>参数读取与写入</source>
        <translation>Parameter read and write</translation>
    </message>
    <message>
        <source>显示最小值</source>
        <translation>Display min</translation>
    </message>
    <message>
        <source>显示最大值</source>
        <translation>Display max</translation>
    </message>
    <message>
        <source>值范围1000到60000</source>
        <translation>Range 1000-60000</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>读所有参数</source>
        <translation>Read all parameters</translation>
    </message>
    <message>
        <source>所有通道设置成与通道1相同</source>
        <translation>Set all channels like channel 1</translation>
    </message>
    <message>
        <source>写入所有参数</source>
        <translation>Write all parameters</translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation>Software settings</translation>
    </message>
    <message>
        <source>默认操作设备地址</source>
        <translation>Default device address</translation>
    </message>
    <message>
        <source>通道1类型</source>
        <translation>Channel 1 type</translation>
    </message>
    <message>
        <source>通道2类型</source>
        <translation>Channel 2 type</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>每个模块包含通道数，温度模块从1-64个通道，温湿度为2个通道</source>
        <translation>Channels per module: temperature modules 1-64, temperature-humidity modules 2</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>测点类型： 0-土壤温度 1-环境温度 2-环境湿度 3-土壤水分 4-光照度 5-二氧化碳 6-电压 7-电流 8-酸碱度 9-氨气 10-硫化氢 11-氧气 12-pm2.5 13-土壤温度PT100</source>
        <translation>Types: 0 soil temp. 1 air temp. 2 air humidity 3 soil moisture 4 illuminance 5 CO2 6 voltage 7 current 8 pH 9 ammonia 10 H2S 11 oxygen 12 PM2.5 13 soil temp. PT100</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowTabs</name>
    <message>
        <source>实时采集</source>
        <translation>Real-time</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument settings</translation>
    </message>
    <message>
        <source>记录操作</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>一键读取所有记录</source>
        <translation>Read all records</translation>
    </message>
    <message>
        <source>命令状态</source>
        <translation>Command status</translation>
    </message>
    <message>
        <source>发送命令</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>接收命令</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>站点总览</source>
        <translation>Site overview</translation>
    </message>
</context>
<context>
    <name>qd::ui::Messages</name>
    <message>
        <source>QD4715多功能记录仪-Arvencor</source>
        <translation>QD4715 multi-function recorder - Arvencor</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>qd::ui::OverviewPanel</name>
    <message>
        <source>站点中还没有记录仪：用“添加…”、“从存档添加”或“查找设备”中的“加入站点”加入。</source>
        <translation>The site has no recorder yet: add them with &quot;Add…&quot;, &quot;Add from archive&quot; or &quot;Add to site&quot; in &quot;Find device&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>站点共 %n 台记录仪（列表来自共享的记录存档）。</source>
        <translation>
            <numerusform>%n recorder in the site (the list of the shared record archive).</numerusform>
            <numerusform>%n recorders in the site (the list of the shared record archive).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>站点共 %n 台记录仪。</source>
        <translation>
            <numerusform>%n recorder in the site.</numerusform>
            <numerusform>%n recorders in the site.</numerusform>
        </translation>
    </message>
    <message>
        <source>已把 %1（%2）加入站点。</source>
        <translation>%1 (%2) was added to the site.</translation>
    </message>
    <message>
        <source>%1 在站点中。</source>
        <translation>%1 is in the site.</translation>
    </message>
    <message>
        <source>请先选择要删除的记录仪。</source>
        <translation>Select the recorder to remove first.</translation>
    </message>
    <message>
        <source>从站点中删除 %1（%2）？记录存档中它的记录不受影响。</source>
        <translation>Remove %1 (%2) from the site? Its records in the record archive stay.</translation>
    </message>
    <message>
        <source>已从站点中删除 %1（%2）。</source>
        <translation>%1 (%2) was removed from the site.</translation>
    </message>
    <message>
        <source>记录存档中没有可以加入站点的记录仪。</source>
        <translation>The record archive holds no recorder that can be added to the site.</translation>
    </message>
    <message>
        <source>已把记录存档中的记录仪加入站点。</source>
        <translation>The recorders of the record archive were added to the site.</translation>
    </message>
    <message>
        <source>站点中还没有记录仪。</source>
        <translation>The site has no recorder yet.</translation>
    </message>
    <message>
        <source>记录存档未打开</source>
        <translation>The record archive is not open</translation>
    </message>
    <message>
        <source>%1，第 %2 / %3 块</source>
        <translation>%1, block %2 of %3</translation>
    </message>
    <message>
        <source>正在下载第 %1 / %2 台：%3（%4）</source>
        <translation>Downloading recorder %1 of %2: %3 (%4)</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>%1（%2）：%3，用时 %4 秒</source>
        <translation>%1 (%2): %3, %4 s</translation>
    </message>
    <message>
        <source>共 %1 台，新记录 %2 条，%3 台未完成，用时 %4 秒。</source>
        <translation>Recorders: %1, new records: %2, not done: %3, %4 s in all.</translation>
    </message>
    <message>
        <source>全部下载</source>
        <translation>Download all</translation>
    </message>
    <message>
        <source>%1（%2）：%3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1（%2）还没有下载过，记录存档中没有它的记录。</source>
        <translation>%1 (%2) was never downloaded: the record archive holds no record of it.</translation>
    </message>
</context>
<context>
    <name>qd::ui::ParamsPanel</name>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
</context>
<context>
    <name>qd::ui::PortNotice</name>
    <message>
        <source>Selected serial port has been used by other devices!</source>
        <translation>Selected serial port has been used by other devices!</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（现有的串口设备：%1 等 %2 个）</source>
        <translation> (serial devices present: %1 and more, %2 in all)</translation>
    </message>
    <message>
        <source>（现有的串口设备：%1）</source>
        <translation> (serial devices present: %1)</translation>
    </message>
</context>
<context>
    <name>qd::ui::ProcessingPanel</name>
    <message>
        <source>“条数”中不是数字，处理已停止。请在“条数”中填入记录条数（0 表示全部处理）。</source>
        <translation>&quot;Records&quot; holds no number; processing stopped. Enter the record count in &quot;Records&quot; (0 processes all).</translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>共%1条</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>数据源为空，请先读取记录仪数据!</source>
        <translation>The data source is empty: read the recorder&apos;s data first!</translation>
    </message>
    <message>
        <source>EXCEL已打开</source>
        <translation>EXCEL is already open</translation>
    </message>
    <message>
        <source>无法创建EXCEL数据表%1</source>
        <translation>Cannot create the Excel workbook%1</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>EXCEL数据表未能保存%1</source>
        <translation>The Excel workbook was not saved%1</translation>
    </message>
    <message>
        <source>EXCEL数据表已成功生成，文件所在位置为</source>
        <translation>Excel workbook written: </translation>
    </message>
    <message>
        <source>

是否打开文件所在的文件夹？</source>
        <translation>

Open the folder of the file?</translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordArchiving</name>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>记录仪“%1”：%2</source>
        <translation>Recorder &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordBoxes</name>
    <message>
        <source>“%1”中不是数字，未发送。</source>
        <translation>&quot;%1&quot; holds no number; not sent.</translation>
    </message>
    <message numerus="yes">
        <source>（共 %n 条）</source>
        <translation>
            <numerusform> (%n record)</numerusform>
            <numerusform> (%n records)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordCountersPanel</name>
    <message numerus="yes">
        <source>记录仪中有 %n 条记录尚未存入记录存档，清除后将无法再读取。
先下载这些记录吗？（“%1”开始下载，不清除；“%2”继续清除）</source>
        <translation>
            <numerusform>%n record in the recorder is not in the record archive yet; once cleared it can no longer be read.
Download it first? (&quot;%1&quot; starts the download and does not clear; &quot;%2&quot; goes on clearing)</numerusform>
            <numerusform>%n records in the recorder are not in the record archive yet; once cleared they can no longer be read.
Download them first? (&quot;%1&quot; starts the download and does not clear; &quot;%2&quot; goes on clearing)</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”将把记录仪的记录指针清零，记录仪中已存储的记录%2将无法再读取。
确定要清指针吗？</source>
        <translation>&quot;%1&quot; sets the recorder&apos;s record pointer to 0: the records stored in the recorder%2 can no longer be read.
Clear the pointer?</translation>
    </message>
    <message>
        <source>“%1”将把记录仪的有效记录条数清零，记录仪中已存储的记录%2将无法再读取。
确定要清条数吗？</source>
        <translation>&quot;%1&quot; sets the recorder&apos;s count of valid records to 0: the records stored in the recorder%2 can no longer be read.
Clear the count?</translation>
    </message>
</context>
<context>
    <name>qd::ui::RecorderChoiceDialog</name>
    <message>
        <source>存档中有它记忆里的记录</source>
        <translation>its records are in the archive</translation>
    </message>
    <message>
        <source>参数一致</source>
        <translation>the same settings</translation>
    </message>
    <message>
        <source>上次也在这里读取</source>
        <translation>read here last time too</translation>
    </message>
    <message>
        <source>刚在本线路的另一设备地址读取过</source>
        <translation>just read at another device address of this line</translation>
    </message>
    <message>
        <source>从未下载</source>
        <translation>never downloaded</translation>
    </message>
    <message>
        <source>上次 %1 在 %2（设备地址 %3）</source>
        <translation>last %1 on %2 (device address %3)</translation>
    </message>
    <message>
        <source>%1（编号 %2）：%3，存档中 %4 条记录</source>
        <translation>%1 (number %2): %3, %4 records in the archive</translation>
    </message>
    <message>
        <source>；%1</source>
        <translation>; %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>是哪一台记录仪？</source>
        <translation>Which recorder is it?</translation>
    </message>
    <message>
        <source>存档无法确定这是哪一台记录仪：它的参数或记忆与存档中的记录仪不完全相符。
请选择它是存档中已有的哪一台，或作为新的记录仪存档。</source>
        <translation>The archive cannot tell which recorder this is: its settings or memory do not fully match a recorder of the archive.
Choose which recorder of the archive it is, or keep it as a new recorder.</translation>
    </message>
    <message>
        <source>新的记录仪</source>
        <translation>A new recorder</translation>
    </message>
    <message>
        <source>存档中已有的记录仪（最相符的在最前）：</source>
        <translation>A recorder of the archive (the best match first):</translation>
    </message>
    <message>
        <source>名称(&amp;N)：</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordsPanel</name>
    <message>
        <source>条数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>正在读取第    页</source>
        <translation>Reading page</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>下载的原始数据保留在显示区中；page.txt 未能写入（%1）。</source>
        <translation>The download&apos;s raw data stays in the display area; page.txt could not be written (%1).</translation>
    </message>
</context>
<context>
    <name>qd::ui::SettingsPanel</name>
    <message>
        <source>系统出错提示</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>%1 中的串口号 %2 不在 COM1 到 COM25 之中，串口未打开；请选择串口。</source>
        <translation>Port number %2 in %1 is not COM1 to COM25; the port is not open. Choose a port.</translation>
    </message>
    <message>
        <source>串口设置未能保存到 %1：%2</source>
        <translation>Serial settings not saved to %1: %2</translation>
    </message>
    <message>
        <source>默认操作设备地址</source>
        <translation>Default device address</translation>
    </message>
    <message>
        <source>通道1类型</source>
        <translation>Channel 1 type</translation>
    </message>
    <message>
        <source>通道2类型</source>
        <translation>Channel 2 type</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
    <message>
        <source>%1中没有数字，设置未保存</source>
        <translation>No number in %1; settings not saved</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1中的数字超出 -32768 到 32767，设置未保存</source>
        <translation>Number outside -32768 to 32767 in %1; settings not saved</translation>
    </message>
    <message>
        <source>测点类型数最大为11， 请检查后再保存</source>
        <translation>The largest type is 11; check before saving</translation>
    </message>
    <message>
        <source>设备地址最小值为1，最大为250，请检查后再保存</source>
        <translation>Device address: minimum 1, maximum 250; check before saving</translation>
    </message>
    <message>
        <source>软件设置未能保存到 %1：%2</source>
        <translation>Software settings not saved to %1: %2</translation>
    </message>
    <message>
        <source>设备初始设置保存成功</source>
        <translation>Device settings saved</translation>
    </message>
    <message>
        <source>（无设备）</source>
        <translation>(no device)</translation>
    </message>
    <message>
        <source>校验位和停止位未能保存到 link.set：%1</source>
        <translation>Parity and stop bits not saved to link.set: %1</translation>
    </message>
    <message>
        <source>System Prompted</source>
        <translation>System Prompted</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Save successfully</translation>
    </message>
</context>
<context>
    <name>qd::ui::SiteEntryDialog</name>
    <message>
        <source>添加记录仪</source>
        <translation>Add recorder</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>全部下载时下载</source>
        <translation>Fetched by Download all</translation>
    </message>
    <message>
        <source>轮询周期(ms)</source>
        <translation>Live period (ms)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>站号须在 1 到 247 之间</source>
        <translation>The station must be from 1 to 247</translation>
    </message>
    <message>
        <source>轮询周期须在 %1 到 %2 毫秒之间</source>
        <translation>The live period must be from %1 to %2 ms</translation>
    </message>
</context>
<context>
    <name>qd::ui::StationBox</name>
    <message>
        <source>“设备地址”必须是 0 到 255 之间的数字，未发送</source>
        <translation>&quot;Device address&quot; must be a number from 0 to 255; not sent</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>System prompt</translation>
    </message>
</context>
<context>
    <name>qd::ui::TrafficMonitorDock</name>
    <message>
        <source>通信监视</source>
        <translation>Traffic monitor</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>只看错误</source>
        <translation>Errors only</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>保存为文本（.txt）或 CSV（.csv）</source>
        <translation>Save as text (.txt) or CSV (.csv)</translation>
    </message>
    <message>
        <source>收 ←</source>
        <translation>In ←</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>保存通信记录</source>
        <translation>Save traffic log</translation>
    </message>
    <message>
        <source>文本 (*.txt);;CSV (*.csv)</source>
        <translation>Text (*.txt);;CSV (*.csv)</translation>
    </message>
    <message>
        <source>系统出错提示</source>
        <translation>System error</translation>
    </message>
    <message>
        <source>通信记录未能保存到 %1：%2</source>
        <translation>Traffic log not saved to %1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>诊断：%1</source>
        <translation>Diagnosis: %1</translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>qd::ui::TrafficMonitorModel</name>
    <message>
        <source>%1
应答时间 %2 ms</source>
        <translation>%1
reply time %2 ms</translation>
    </message>
    <message>
        <source>发 →</source>
        <translation>Out →</translation>
    </message>
    <message>
        <source>收 ←</source>
        <translation>In ←</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>帧（十六进制）</source>
        <translation>Frame (hex)</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>弃 ×</source>
        <translation>Dropped ×</translation>
    </message>
</context>
</TS>
