<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
</context>
<context>
    <name>qd::AccountTool</name>
    <message>
        <source>Usage: qd4715 --hash-password
       qd4715 --add-account USER [--data-dir DIR]
The password is read from the terminal (not shown) or from standard input.</source>
        <translation>用法：qd4715 --hash-password
      qd4715 --add-account USER [--data-dir DIR]
密码从终端读取（不显示），或从标准输入读取。</translation>
    </message>
    <message>
        <source>No password on standard input.</source>
        <translation>标准输入上没有密码。</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>No password given.</source>
        <translation>没有输入密码。</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>再次输入密码：</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>两次输入的密码不同；未作任何更改。</translation>
    </message>
    <message>
        <source>The password could not be hashed (out of memory).</source>
        <translation>无法计算密码的散列（内存不足）。</translation>
    </message>
    <message>
        <source>The account was not saved: %1</source>
        <translation>账户未能保存：%1</translation>
    </message>
    <message>
        <source>Account &quot;%1&quot; saved in %2.</source>
        <translation>账户“%1”已保存到 %2。</translation>
    </message>
</context>
<context>
    <name>qd::Accounts</name>
    <message>
        <source>The user name is empty.</source>
        <translation>用户名为空。</translation>
    </message>
    <message>
        <source>A user name cannot hold a double quote or a line break.</source>
        <translation>用户名不能包含双引号或换行符。</translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation>无法计算密码的散列。</translation>
    </message>
</context>
<context>
    <name>qd::CompoundFileReader</name>
    <message>
        <source>工作簿的目录是空的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿的目录没有根</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中没有工作簿数据（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 Excel 97-2003 工作簿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿的扇区大小无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿文件不完整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿文件不完整或已损坏（扇区 %1 不在文件中）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿文件不完整（最后一个扇区被截断）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿的分配表不完整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿的扇区链已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿文件不完整（数据流比记载的短）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿的小数据流已损坏</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ConnectionNote</name>
    <message>
        <source>与 %1 的网络连接已断开，重新连接失败：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与 %1 的网络连接已断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接 %1 正常，但没有收到任何应答：请检查串口服务器（或网关）串口一侧的波特率、接线和设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与 %1 的网络连接断开过 %2 次，重新连接了 %3 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经由网络连接 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::MeasurementTypes</name>
    <message>
        <source>土壤温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境湿度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土壤水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光 照 度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电 压 值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电 流 值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>酸 碱 度 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NH3 含量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2S 含量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>氧气含量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM2.5 值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::PortOpenMessage</name>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口 %1 未打开：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有对应的串口设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查 USB 转换器是否插好，并在设备管理器中查看它的 COM 号。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到任何串口设备；请检查 USB 转换器是否插好。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>现有的串口设备：%1
请选择其中之一（COM1 是第一个），或在 ports.set 中登记设备。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请让管理员给当前用户打开该设备的权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已被其他程序占用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请关闭占用该串口的程序（另一个 qd4715、串口调试工具等）后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查串口设备和连接，然后重试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接 %1 未建立：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查串口服务器（或网关）的地址和端口号，以及它是否已接通电源和网络。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接被拒绝（该地址上没有服务在监听）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到主机 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查主机名是否拼写正确、名称解析（DNS）是否可用，或直接使用 IP 地址。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建立连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查网络连接和防火墙，以及串口服务器（或网关）的地址。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进程 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（进程 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户无权读写（属主 %1，用户组 %2，权限 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户无权访问该设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户已在用户组 %1 中，但是在本次登录之后才加入的：请注销并重新登录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户组 %1 可以读写该设备；把当前用户加入该组：
sudo usermod -aG %1 $USER
然后注销并重新登录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只有管理员能让当前用户访问该设备：例如用 udev 规则把它交给用户组 dialout（权限 0660），再把当前用户加入该组。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个文件夹，不是串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个普通文件，不是串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个设备不是串口（不是终端设备）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已被其他程序占用：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ProgramFolder</name>
    <message>
        <source>无法创建文件夹 %1。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::RecordFile</name>
    <message>
        <source>不是本程序导出的工作簿（第一行应为“%1”，第二行为“%2”和通道）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是记录文件（原始数据、page.txt、记录列表或本程序的工作簿）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::StartupSettings</name>
    <message>
        <source>无法创建设置文件 %1：%2
程序按默认设置 %3 启动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只有 %1 个值，需要 %2 个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置文件 %1 已损坏：%2。
程序按默认设置 %3 启动；该文件保持原样，保存设置时才会重写。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 个值“%2”不是可用的数字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::WorkbookExport</name>
    <message>
        <source>无法创建数据文件夹 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿尚未准备好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::WriteFailure</name>
    <message>
        <source>磁盘已满（%1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::XlsReader</name>
    <message>
        <source>工作簿不完整或已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 Excel 97-2003 (BIFF8) 工作簿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿有密码保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿中没有工作表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::app::Main</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>the %1 translation cannot be loaded</source>
        <translation>无法加载 %1 翻译</translation>
    </message>
    <message>
        <source>--sim-stations needs station addresses from 1 to 247, comma separated</source>
        <translation>--sim-stations 须为 1 到 247 之间的站号，以逗号分隔</translation>
    </message>
    <message>
        <source>the simulated recorder&apos;s memory %1 cannot be read (%2): it starts with the demo memory</source>
        <translation>模拟记录仪的记忆 %1 无法读取（%2）：它从演示记忆开始</translation>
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
        <translation>用法：qd4715 [选项]

  --data-dir DIR        程序文件夹（设置、账户、转储文件、data/）
  --simulate            与内置的模拟记录仪通信，不用串口；
                        它的记录存储器、时钟和设置保存在 simulator.state 中
  --sim-stations LIST   与 --simulate 一起：线路上有多台记录仪，如 2,7（“查找设备”可找到它们）
  --fast                快速时序：收到完整应答即结束等待
  --hash-password       输出密码的 Argon2id 散列（用于 default-account.set）
  --add-account USER    在 login.set 中添加用户 USER，或修改其密码
  --lang LANG           文字的语言：en、zh_CN（记录仪原有的）或 system
                        （默认：程序文件夹中的 language.set，否则为记录仪原有的）
  --version             程序的版本及所用的 Qt
  --help                本说明

诊断用的日志行：QT_LOGGING_RULES=&quot;qd4715.*=true&quot;（见 README.md）。
</translation>
    </message>
</context>
<context>
    <name>qd::archive::Archive</name>
    <message>
        <source>
记录仪的记忆与存档不同（已清除，或是另一台记录仪），记录作为新的一段存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
下载未完成：只存档了已读到的完整记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少数据库驱动 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 已损坏（%2），且无法改名保存；存档未打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 已损坏（%2），已改名为 %3 保存，并建立了新的存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完整性检查：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开记录存档 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未指明记录仪（端口和设备地址）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已存入记录存档：%1（只读取了新记录），%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>新记录 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>存档中共 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>已存入记录存档：%1，%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>存档中已有 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>下载的记录未能存入记录存档：%1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载的原始数据、page.txt 和工作簿照常保留。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 已损坏（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，请使用新版程序。存档未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 是旧版本的格式，需要更新，但它是只读的（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 是只读的（%2）：可以查看其中的记录，但不能存入下载。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从损坏的文件中救出 %1 条记录，存入了新的存档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；%1 条无法读出，已丢失。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；没有丢失记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；丢失了多少条无法得知（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统的凭据存储中没有 %1 的密码：请用 qd4715-cli archive password 保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档只为查看而打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档是只读的（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 是旧版本（版本 %2）的格式：按原样读取，下次以可写方式打开时升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档 %1 是旧版本（版本 %2）的格式：按原样读取，因为它是只读的，不作升级。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中没有编号为 %1 的记录仪</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveIdentity</name>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveImport</name>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中没有编号为 %1 的记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪的名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条新记录，%2 条已在存档中，%3 条无法读取</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveLocation</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 应为一行：&quot;服务器&quot;,端口,&quot;数据库&quot;,&quot;用户&quot;，可再加 &quot;sslmode&quot; 和 &quot;根证书&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：sslmode &quot;%2&quot; 无效，应为 %3 之一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：根证书的路径不能含有分号：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：找不到根证书文件 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::ArchiveQueries</name>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪的名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中没有编号为 %1 的记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表 %1 的第 %2 行指向不存在的 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 条记录在同一台记录仪下存了不止一次</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 条记录与其下载或记忆段的记录仪不符</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>表 %1 中有 %n 行指向不存在的 %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::archive::DownloadArchiving</name>
    <message>
        <source>记录存档无法查询%1，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::History</name>
    <message>
        <source>通道%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::HistoryExport</name>
    <message>
        <source>无法创建文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取记录存档：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCEL已打开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::HistoryModel</name>
    <message>
        <source>记录的时间不是有效的日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>来自下载</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::Identity</name>
    <message>
        <source>记录仪“%1”（编号 %2）：存档中有它记忆里的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪“%1”（编号 %2）：参数与存档中的一致。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪“%1”（编号 %2）：由操作员指定。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新的记录仪“%1”：参数与上次在这里读取的“%2”（编号 %3）相同，但记忆不同（已清除，或是另一台），作为新的记录仪存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新的记录仪“%1”：存档中没有与它相符的记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::NewRecords</name>
    <message>
        <source>未读到记录指针，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中还没有这台记录仪的记录，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录指针（%1）小于存档中已有记录的末尾（%2）：记录仪的记忆已清除，或是另一台记录仪，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录指针超出地址范围，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能再次读取用于核对的数据块，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始地址为 %1 的数据块未能完整读回，无法与存档核对，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始地址为 %1 的数据块与存档不同：记录仪的记忆已清除，或是另一台记录仪，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中没有起始地址为 %1 的数据块里的记录，无法核对，读取全部记录。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::PlaceQueries</name>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::ReadOnlyPlace</name>
    <message>
        <source>文件夹 %1 所在的文件系统是只读挂载的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件 %1 不可写（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹 %1 不可写（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件 %1 不可写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件夹 %1 不可写</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::Schema</name>
    <message>
        <source>无法读取记录存档：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档的格式（版本 %1）比本程序所知的（版本 %2）新，请使用新版程序。存档未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建立记录存档的表：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级记录存档之前无法另存一份副本（%1）：%2。存档未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档已升级到版本 %1；升级前的存档另存为 %2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档已升级到版本 %1；升级前的表保存在 PostgreSQL 模式 %2 中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法升级记录存档（已回滚，存档未作任何改动）：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::SiteTable</name>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取存档中的站点列表：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法把站点列表写入记录存档：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::archive::SqlDialect</name>
    <message>
        <source>磁盘已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档被另一个程序锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档文件已损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档文件只读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开或创建存档文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写存档文件出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接 PostgreSQL 服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostgreSQL 服务器拒绝了用户或密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器磁盘已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::charts::AlarmWatch</name>
    <message>
        <source>低于下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::charts::Limits</name>
    <message>
        <source>%1 无法读取：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 第%2行无法使用，已忽略</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 末行不完整，已忽略</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道%1的下限高于上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 站 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）：%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::chartview::ChartCanvas</name>
    <message>
        <source>通道%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间 %1 至 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可画的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 条记录日期无效，未画出</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::chartview::ChartPicture</name>
    <message>
        <source>图片须以 .png、.svg 或 .pdf 结尾：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片的宽和高须在 %1 到 %2 之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::config::Calibration</name>
    <message>
        <source>除数不能为零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低温电阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高温电阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不能为空，无法计算参数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”必须是数字，无法计算参数。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::config::ChannelParams</name>
    <message>
        <source>低温电阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高温电阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏移量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测点类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道%1的“%2”%3，参数未写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>必须是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出可写入的范围（-65535 到 65535）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压系数范围为1-65530，对应系数为0.001-6.553，您设置的系数不在范围内</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压系数范围为-20000-20000，  您设置的参数不在范围内</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压系数范围为0-50000，  您设置的参数不在范围内</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压系数范围为0-60000，  您设置的参数不在范围内</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::config::ClockDevice</name>
    <message>
        <source>写时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置开始记录时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1未确认：生效命令（线圈 %2）没有得到记录仪确认（%3）。请读回检查，必要时重新写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1已停止：寄存器 %2 的写入没有得到记录仪确认（%3）。生效命令（线圈 %4）未发送，请检查后重新写入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::config::ClockDrift</name>
    <message>
        <source>与电脑时间一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比电脑慢 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比电脑快 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::config::ClockText</name>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不能为空，未写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”必须是 0 到 FF 之间的十六进制数，未写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20%1-%2-%3 不是存在的日期，无法推算星期，未写入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::config::RecordInterval</name>
    <message>
        <source>“时间间隔”不能为空，未写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“时间间隔”必须是数字，未写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“时间间隔”必须在 0 到 65535 秒之间，未写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录时间间隔范围为1-9999秒，您设置的%1秒不在范围内</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::diag::FrameMeaning</name>
    <message>
        <source>无数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 字节 %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读保持寄存器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读记录存储器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写线圈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写寄存器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写多个寄存器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不完整的帧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 地址 %1 数量 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 地址 %1 值 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站 %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ［%1］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站 %1 ［%2］</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1应答 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1回显 地址 %2 值 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1应答 %2（缺 CRC）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残留字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求前丢弃了 %1 个残留字节（一个较早的应答还在到达）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1回显%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::diag::LinkStats</name>
    <message>
        <source>应答时间远短于固定等待（最长只用了等待时间的 %1%）：可以试一次快速模式（--fast，或 link.set 的第一个值 1）。完整下载（%2 块）约可节省 %3 秒。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正确应答 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超时（无应答） %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC 错误 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答不完整 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异常应答 %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（代码 %1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答时间 最短 %1 ms，中位 %2 ms，95% %3 ms，最长 %4 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求 %1 · 正确 %2 · 超时 %3 · CRC 错误 %4 · 不完整 %5 · 异常 %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 应答 %1/%2/%3/%4 ms（最短/中位/95%/最长）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪不支持这个功能：是另一种设备吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪没有这些寄存器：是另一种型号，或这个地址上是另一台设备？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪不接受这些数值或数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪报告故障或正忙：稍后再试，或检查记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全没有应答：请检查接线、供电、站号和波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个请求都被拒绝（%1）：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 %1 波特下每个应答都是 CRC 错误：线路干扰，或波特率、格式不对？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在试过的每个波特率下应答都是 CRC 错误：线路干扰，或格式（校验位、停止位）不对？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个应答都不完整：等待时间太短，或线路干扰？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答一个接一个地重叠：记录仪应答得比等待时间晚（请不用快速模式），或两台设备用了同一地址？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个应答都来自另一个站号（%1）：记录仪的设备地址是 %1 吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有一个应答与请求相符（%1）：这个地址上是另一种设备？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有一次交换成功：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最慢的 5% 应答用了等待时间的 %1% 以上：再慢一点就会丢失，请检查线路和转换器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站 %1 %2：请求 %3，正确 %4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重试 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求前丢弃残留字节 %1 次（共 %2 字节）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按站号和功能：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 重试 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 丢弃残留 %1 次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网关没有把请求送到记录仪：请检查网关串口一侧的接线、波特率和格式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::diag::TimeRegisters</name>
    <message>
        <source>记录开始时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时钟设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分 %1 秒 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日 %1 时 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星期 %1 月 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年 %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2%3-%4-%5 %6:%7:%8 星期 %9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::diag::TrafficLog</name>
    <message>
        <source>（无）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（可能是站 %1 对上一个请求迟到的应答）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::download::DownloadJob</name>
    <message>
        <source>端口或设备地址无效，不知道是哪台记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：存档中有这台记录仪记忆里的记录，它们属于记录仪“%1”（编号 %2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别记录仪：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::live::LiveCycle</name>
    <message>
        <source>“定时(ms)”必须是 0 到 %1 之间的整数，未开始循环</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::live::LiveRequest</name>
    <message>
        <source>设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”必须是 %2 到 %3 之间的数字，未发送</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::modbus::LinkError</name>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口未打开，请在“仪器设置”中选择串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪没有应答，请检查接线、串口号、波特率和设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪拒绝了该请求 (Modbus 异常应答)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪的应答与请求不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值超出范围，未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法功能 (ILLEGAL FUNCTION)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法数据地址 (ILLEGAL DATA ADDRESS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非法数据值 (ILLEGAL DATA VALUE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从站设备故障 (SERVER DEVICE FAILURE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认 (ACKNOWLEDGE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从站设备忙 (SERVER DEVICE BUSY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存储奇偶性差错 (MEMORY PARITY ERROR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网关路径不可用 (GATEWAY PATH UNAVAILABLE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网关目标设备无响应 (GATEWAY TARGET FAILED TO RESPOND)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知异常 (UNKNOWN EXCEPTION)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答不完整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答过长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答重叠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC 错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能码不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异常应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>异常 %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回显不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答与请求不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答在结束前中断，可能是线路干扰或等待时间不够</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收到的字节比完整的应答多，可能是线路干扰或另一台设备也在应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一个迟到的应答与本次应答连在了一起，等待时间不够</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答的校验和不符，可能是线路干扰，或波特率、格式不对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答来自另一个站号，可能是两台设备用了同一地址，或一个迟到的应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答的功能码与请求不同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪的应答没有重复写入的内容，写入未得到确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口设备已断开（USB 转串口适配器被拔出？），请重新插好后在“仪器设置”中重新选择串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::modbus::NetworkAddress</name>
    <message>
        <source>“%1”不是网络地址（应为 tcp://主机:端口 或 modbus-tcp://主机:端口）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络地址“%1”：不认识“%2://”，只能用 tcp:// 或 modbus-tcp://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络地址“%1”缺少端口号（例如 %2:4001）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络地址“%1”应为 %2://主机:端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络地址“%1”：端口号必须在 1 到 65535 之间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::records::BlockDownload</name>
    <message>
        <source>第 %1 条记录（起始地址 %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始地址为 %1 的数据块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已读取的数据已保留，读取已停止。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1读取失败（已重试两次）：%2。
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“设备地址”必须是 0 到 255 之间的数字。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始地址 %1 超出记录仪的地址范围（最大 65535），其后的数据块无法读取。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1读取失败：%2。
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::records::DumpFile</name>
    <message>
        <source>无法写入文件 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。下载继续，数据保留在显示区中。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::records::RunWords</name>
    <message>
        <source>
未读取记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能读取记录信息（记录指针）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 条记录（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页的起始地址不在 0 到 65535 之间，未发送。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 条记录的起始地址不在 0 到 65535 之间，未发送。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::reports::DailyCsv</name>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小值时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大值时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::reports::FileUpdate</name>
    <message>
        <source>无法建立文件夹 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::reports::PdfReport</name>
    <message>
        <source>无法写入 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::reports::ReportHtml</name>
    <message>
        <source>这段时间的记录图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日统计（CSV 文件）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中还没有记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报警状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最后下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口 %1，设备地址 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出报警限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据缺口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日统计</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::reports::ReportText</name>
    <message>
        <source>%1天%2小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1小时%2分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低于下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 秒（记录仪的设置）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 秒（按记录的间隔推算）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zh-CN</source>
        <comment>the lang attribute of the web pages</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QD4715 记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成于 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（续）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这段时间没有记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道概况</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高于上限时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低于下限时长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：每日统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小值时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大值时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出报警限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>持续</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>极值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有超出报警限值的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置报警限值（limits.set）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据缺口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺口前的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺口后的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缺少的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有数据缺口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录间隔未知，无法判断缺口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>带来这些记录的下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时钟偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最后一条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间无效的记录</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::reports::SiteWriter</name>
    <message>
        <source>所有记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::sim::Main</name>
    <message>
        <source>the %1 translation cannot be loaded</source>
        <translation>无法加载 %1 翻译</translation>
    </message>
    <message>
        <source>Try qd4715-sim --help.</source>
        <translation>用法见 qd4715-sim --help。</translation>
    </message>
    <message>
        <source>--format %1 cannot be served: a pseudo-terminal carries no parity, so no program could reach the recorder; use --format 8N1 or 8N2</source>
        <translation>无法提供 --format %1：伪终端不传送校验位，任何程序都无法与该记录仪通信；请用 --format 8N1 或 8N2</translation>
    </message>
    <message>
        <source>cannot watch for the stop signals</source>
        <translation>无法监视停止信号</translation>
    </message>
    <message>
        <source>recorder at station %1 on %2, %3 baud %4, %5 records, interval %6 s, faults: %7 (Ctrl+C stops it)</source>
        <translation>记录仪站号 %1，设备 %2，%3 波特 %4，%5 条记录，记录间隔 %6 秒，故障：%7（按 Ctrl+C 停止）</translation>
    </message>
</context>
<context>
    <name>qd::sim::PtyLine</name>
    <message>
        <source>cannot open a pseudo-terminal</source>
        <translation>无法打开伪终端</translation>
    </message>
    <message>
        <source>cannot unlock the pseudo-terminal</source>
        <translation>无法解锁伪终端</translation>
    </message>
    <message>
        <source>the pseudo-terminal has no device name</source>
        <translation>伪终端没有设备名</translation>
    </message>
    <message>
        <source>cannot open the pseudo-terminal device</source>
        <translation>无法打开伪终端设备</translation>
    </message>
</context>
<context>
    <name>qd::sim::SimOptions</name>
    <message>
        <source>Show this help.</source>
        <translation>显示本说明。</translation>
    </message>
    <message>
        <source>Station address, 1 to 247 (default 1).</source>
        <translation>站号，1 到 247（默认 1）。</translation>
    </message>
    <message>
        <source>Several recorders on the line, comma separated station addresses (e.g. 2,7), each with a memory of its own; instead of --station.</source>
        <translation>线路上的多台记录仪：以逗号分隔的站号（如 2,7），各有自己的存储器；代替 --station。</translation>
    </message>
    <message>
        <source>The recorders&apos; own baud rate: they answer only when the program sets the device to it (default 9600).</source>
        <translation>记录仪自身的波特率：只有程序把设备设为该波特率时才应答（默认 9600）。</translation>
    </message>
    <message>
        <source>What the program sees at another rate: nothing (the recorders cannot read the request), or garbage (they answer anyway and the reply arrives misread). Default nothing.</source>
        <translation>在其他波特率下程序收到的内容：nothing（记录仪读不懂请求），或 garbage（记录仪照样应答，应答被误读）。默认 nothing。</translation>
    </message>
    <message>
        <source>Demo records in the memory at start, 0 to %1; 0 for an empty memory (default %2).</source>
        <translation>启动时存储器中的演示记录数，0 到 %1；0 为空存储器（默认 %2）。</translation>
    </message>
    <message>
        <source>Recording interval in seconds, 0 to 65535; 0 stores no records by itself (default %1).</source>
        <translation>记录间隔（秒），0 到 65535；0 表示不自行存储记录（默认 %1）。</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and the Qt it runs on.</source>
        <translation>显示程序的版本及所用的 Qt。</translation>
    </message>
    <message>
        <source>Language of the texts: en, zh_CN (the recorder&apos;s own) or system.</source>
        <translation>文字的语言：en、zh_CN（记录仪原有的）或 system。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>--station must be a whole number from 1 to 247</source>
        <translation>--station 须为 1 到 247 之间的整数</translation>
    </message>
    <message>
        <source>--station and --stations exclude each other</source>
        <translation>--station 与 --stations 不能同时使用</translation>
    </message>
    <message>
        <source>--stations needs station addresses from 1 to 247, comma separated, each once</source>
        <translation>--stations 须为 1 到 247 之间的站号，以逗号分隔，每个只出现一次</translation>
    </message>
    <message>
        <source>--format must be 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2</source>
        <translation>--format 须为 8N1、8E1、8O1、8N2、8E2 或 8O2</translation>
    </message>
    <message>
        <source>--wrong-rate must be nothing or garbage</source>
        <translation>--wrong-rate 须为 nothing 或 garbage</translation>
    </message>
    <message>
        <source>--baud must be a whole number from 300 to 4000000</source>
        <translation>--baud 须为 300 到 4000000 之间的整数</translation>
    </message>
    <message>
        <source>--records must be a whole number from 0 to %1</source>
        <translation>--records 须为 0 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>--interval must be a whole number of seconds from 0 to 65535</source>
        <translation>--interval 须为 0 到 65535 之间的整数秒数</translation>
    </message>
    <message>
        <source>The QD4715 recorder, simulated on a pseudo-terminal or behind a TCP port. The first line of the output is the device or address to open; the recorder answers until it is stopped (Ctrl+C).</source>
        <translation>在伪终端上或 TCP 端口后面模拟的 QD4715 记录仪。输出的第一行是要打开的设备或地址；记录仪一直应答，直到被停止（Ctrl+C）。</translation>
    </message>
    <message>
        <source>The recorders&apos; own line format, 8N1, 8E1, 8O1, 8N2, 8E2 or 8O2 (default 8N1); another format gets no answer. A pseudo-terminal carries no parity: there only 8N1 and 8N2 are served.</source>
        <translation>记录仪自己的串口格式：8N1、8E1、8O1、8N2、8E2 或 8O2（默认 8N1）；其他格式得不到应答。伪终端不传送校验位：在伪终端上只提供 8N1 和 8N2。</translation>
    </message>
    <message>
        <source>Faults, comma separated: none, silent, exception[:CODE], badcrc, short[:BYTES], slow:MS, drop:K, disconnect:K (over --tcp the connection is closed instead of every K-th reply; default none).</source>
        <translation>故障，用逗号分隔：none、silent、exception[:CODE]、badcrc、short[:BYTES]、slow:MS、drop:K、disconnect:K（在 --tcp 上每第 K 个应答改为断开连接；默认 none）。</translation>
    </message>
    <message>
        <source>Listen on a TCP port instead of a pseudo-terminal, as a serial device server or gateway with the recorders on its serial side at --baud (port 0 takes a free one). The first line of the output is the address to give as --port, e.g. tcp://127.0.0.1:5020.</source>
        <translation>不用伪终端，而在 TCP 端口上监听，如同串口服务器或网关，记录仪在其串口一侧，波特率为 --baud（端口 0 取一个空闲端口）。输出的第一行是要作为 --port 给出的地址，例如 tcp://127.0.0.1:5020。</translation>
    </message>
    <message>
        <source>What goes over --tcp: rtu (the RTU frames unchanged, as a serial device server) or modbus-tcp (Modbus TCP, as a gateway that converts). Default rtu.</source>
        <translation>--tcp 上传送的内容：rtu（原样的 RTU 帧，如同串口服务器）或 modbus-tcp（Modbus TCP，如同做转换的网关）。默认 rtu。</translation>
    </message>
    <message>
        <source>--tcp needs HOST:PORT, HOST an IPv4 address or localhost, PORT 0 to 65535</source>
        <translation>--tcp 需要 主机:端口，主机为 IPv4 地址或 localhost，端口为 0 到 65535</translation>
    </message>
    <message>
        <source>--tcp-framing must be rtu or modbus-tcp</source>
        <translation>--tcp-framing 必须是 rtu 或 modbus-tcp</translation>
    </message>
    <message>
        <source>--tcp-framing needs --tcp HOST:PORT</source>
        <translation>--tcp-framing 需要 --tcp 主机:端口</translation>
    </message>
</context>
<context>
    <name>qd::sim::SimulatorState</name>
    <message>
        <source>不是模拟记录仪的状态文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一台记录仪的状态已损坏</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::site::OverviewText</name>
    <message>
        <source>低于下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从未下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2（读于 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%（%2 / %3 条）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，不自行记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，预计 %2 存满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接 / 站号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未存档记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时钟偏差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存储</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（不全部下载）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>需要处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请留意</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::site::SiteEntry</name>
    <message>
        <source>%1 站号 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::site::SiteFile</name>
    <message>
        <source>需要 5 个值（连接、站号、名称、是否全部下载、轮询周期），实有 %1 个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号“%1”不在 1 到 247 之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“是否全部下载”须为 0 或 1，不是“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮询周期“%1”不在 %2 到 %3 毫秒之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 无法读取：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 第 %2 行无法使用，已忽略：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 第 %2 行与前面的 %3 重复，已忽略</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::site::SiteLink</name>
    <message>
        <source>名称“%1”无法使用：过长，或含有控制字符或双引号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接为空：需要 COM 号、/dev 下的串口设备或 tcp:// 地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接“%1”无法使用：过长或含有控制字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接“%1”无法使用：COM 号须在 1 到 255 之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接“%1”无法使用：只接受 COM 号、/dev 下的串口设备、tcp://主机:端口 或 modbus-tcp://主机:端口</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::site::SiteStore</name>
    <message>
        <source>%1；使用本机的 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中的站点列表第 %1 项无法使用，已忽略：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::site::SiteVisit</name>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成，新记录 %1 条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成，没有新记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪没有应答，已跳过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接未建立，已跳过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未读完，已读的 %1 条新记录已存档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已读取，但未能存入记录存档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已读取 %1 条记录，没有记录存档保存它们</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载中被停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未访问（已停止）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::AboutBox</name>
    <message>
        <source>关于 QD4715</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QD4715 多功能记录仪的电脑端软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt 版本 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 QD4715...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::CalibrationPanel</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartAreas</name>
    <message>
        <source>报警记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报警限值…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空报警</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartLimitsDialog</name>
    <message>
        <source>报警限值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出限值的实时数值显示为红色并记入报警记录；空白表示不设该限值。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道%1的%2不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只用于此记录仪：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartLimitsStore</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报警限值未能保存：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，站 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartPanels</name>
    <message>
        <source>“循环”采集时显示最近一小时的数值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartPlotView</name>
    <message>
        <source>滚轮缩放，左键拖动框选放大，右键拖动平移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartRecordView</name>
    <message>
        <source>全部显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报警限值…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：无数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：最小 %2 最大 %3 平均 %4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>（%n条）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::ui::ChartSaveDialog</name>
    <message>
        <source>保存图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 像素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式由扩展名决定：.png、.svg 或 .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 图片 (*.png);;SVG 图形 (*.svg);;PDF 文档 (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请填写以 .png、.svg 或 .pdf 结尾的文件名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ClockPanel</name>
    <message>
        <source>读时钟时记录仪时钟与电脑时钟之差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::DownloadProgress</name>
    <message>
        <source>剩余时间约 %1 分 %2 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剩余时间约 %1 秒</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::FindDeviceDialog</name>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有已知串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号从</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>也试其他校验位和停止位（8E1、8O1、8N2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录条数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应答 (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用于设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把选中记录仪的串口、波特率和站号填入设置（按“保存”写入 comm.set）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波特率依次为：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号范围须在 1 到 247 之间，且起始不大于结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找未能开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已试 %1 / %2，约剩 %3 秒，找到 %4 台</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找到 %1 台记录仪%2。选中一行，按“用于设置”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（查找被停止）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找被停止，尚未找到记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到记录仪：请检查接线（RS-485 的 A/B 是否接反）、供电和转换器；也可以勾选“也试其他校验位和停止位”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已采用 COM%1、%2 波特、站号 %3；按“保存”写入 comm.set。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个站号等待应答的最长时间；留空时按波特率自动确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每次等待 (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每次等待须为 %1 到 %2 之间的毫秒数，或留空（按波特率自动确定）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（迟）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只在更长的等待下才应答</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 时，站 %2 在 %3 ms 后才应答：请把“每次等待”设为 %4 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在 %1 收到不成帧的字节（%2 次）：波特率或格式不对？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已查找 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站 %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有打开任何串口，未查找。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 时，从站 %2 起每次等待 %3 ms：有记录仪应答迟了或刚好赶上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入站点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把选中的记录仪（串口和站号）加入“站点总览”的记录仪列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM%1 站号 %2 在站点中（站点总览）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::HistoryPanel</name>
    <message>
        <source>记录存档未打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档未打开：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中还没有记录：每次下载的记录都会存入存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“从”的日期不能晚于“到”的日期。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尚未设置报警限值（图表页的“报警限值…”），没有超限记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出报警限值的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先查询要导出的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCEL数据表已成功生成，文件所在位置为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV文件已成功生成，文件所在位置为</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1（%n 条）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1共 %n 条，第一条 %2，最后一条 %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>；超出报警限值 %n 条</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>；另有 %n 条记录的时间不是有效日期，列在最后</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>导出EXCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCEL 工作簿 (*.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录文件 (*.txt *.xls);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件的记录不在存档的任何记录仪中。
存入哪台记录仪？（输入新的名称即建立新的记录仪）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1：%2（记录仪“%3”）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有选择记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：未导入，没有存入任何记录（%2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::HistoryReport</name>
    <message>
        <source>请先查询要写入报告的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告未能生成：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告已生成，文件所在位置为</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::IntervalPanel</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::LivePanel</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::LoginWindow</name>
    <message>
        <source>系统出错提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>QT2046 temperature acquisition software</source>
        <translation>QT2046温度采集软件</translation>
    </message>
    <message>
        <source>User Name(&amp;U):</source>
        <translation>用户名(&amp;U):</translation>
    </message>
    <message>
        <source>PassWord(&amp;P):</source>
        <translation>密码(&amp;P):</translation>
    </message>
    <message>
        <source>Remember username and password</source>
        <translation>记住用户名和密码</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No account yet. Create one: qd4715 --add-account USER</source>
        <translation>还没有账户。请用 qd4715 --add-account USER 创建一个。</translation>
    </message>
    <message>
        <source>No login possible: %1</source>
        <translation>无法登录：%1</translation>
    </message>
    <message>
        <source>系统的凭据存储不可用：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名不能为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 登录失败，请检查您是否有此权限或与系统管理员联系！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码未能记住：系统的凭据存储不可用。下次登录时请重新输入密码。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindow</name>
    <message>
        <source>窗口缺少设置面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档无法打开，下载照常进行，但不会存入存档：
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowHistoryTab</name>
    <message>
        <source>记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只显示超限记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只列出一个通道的数值低于下限或高于上限的记录（报警限值）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出EXCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报告…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入文件…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把原始数据、page.txt、记录列表或导出的工作簿中的记录存入存档</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowLiveTab</name>
    <message>
        <source>数据采集通讯状态指示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间间隔：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒   倒计时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒后开始记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据实时采集操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定时(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始监测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>循环</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowOverviewTab</name>
    <message>
        <source>全部下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时轮询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止轮询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依次下载站点中每台“全部下载”的记录仪的新记录，存入记录存档；没有应答的记录仪跳过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>依次读取站点中每台记录仪的实时数值，各按自己的周期；超限时报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双击一台记录仪，打开它的历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从存档添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把记录存档中的记录仪按它们上次下载的连接和站号加入站点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowRecordsTab</name>
    <message>
        <source>有效记录总数（及指针）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读记录信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清条数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按记录按条读取（建议数据量较小及记录未中断过的情况下使用）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始指针</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在读取第</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在读取第          页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按条读取所有记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按页读取所有记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只读新记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按页读取时只读记录存档中还没有的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统正在读取并转换数据，请耐心等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>处理并导出EXCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空显示区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>处理数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据源</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowSettingsTab</name>
    <message>
        <source>串口设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>波特率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偶校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奇校验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校验位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在串口上查找记录仪：试各个波特率和站号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信监视</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏通信监视：每一帧的时间、十六进制和含义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录时间间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    值范围：1-9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置开始记录时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读开始记录时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值范围：1-60000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校正系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏移量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电压最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低温电阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高温电阻值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测点类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两个参数由计算得出，不要手工输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放置0度时，读电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放置60度时，读电压</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比如0度时，此值为100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比如60度时，此值为123.24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度时，类型代码为13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数读取与写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示最小值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值范围1000到60000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读所有参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有通道设置成与通道1相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入所有参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认操作设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道1类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道2类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个模块包含通道数，温度模块从1-64个通道，温湿度为2个通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测点类型： 0-土壤温度 1-环境温度 2-环境湿度 3-土壤水分 4-光照度 5-二氧化碳 6-电压 7-电流 8-酸碱度 9-氨气 10-硫化氢 11-氧气 12-pm2.5 13-土壤温度PT100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::MainWindowTabs</name>
    <message>
        <source>实时采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一键读取所有记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>命令状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收命令</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站点总览</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::Messages</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QD4715多功能记录仪-Arvencor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::OverviewPanel</name>
    <message>
        <source>站点中还没有记录仪：用“添加…”、“从存档添加”或“查找设备”中的“加入站点”加入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已把 %1（%2）加入站点。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 在站点中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择要删除的记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从站点中删除 %1（%2）？记录存档中它的记录不受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已从站点中删除 %1（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档中没有可以加入站点的记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已把记录存档中的记录仪加入站点。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站点中还没有记录仪。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录存档未打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，第 %2 / %3 块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在下载第 %1 / %2 台：%3（%4）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）：%3，用时 %4 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共 %1 台，新记录 %2 条，%3 台未完成，用时 %4 秒。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）还没有下载过，记录存档中没有它的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>站点共 %n 台记录仪（列表来自共享的记录存档）。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>站点共 %n 台记录仪。</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::ui::ParamsPanel</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::PortNotice</name>
    <message>
        <source>Selected serial port has been used by other devices!</source>
        <translation>所选串口已被其他设备占用！</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（现有的串口设备：%1 等 %2 个）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（现有的串口设备：%1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::ProcessingPanel</name>
    <message>
        <source>“条数”中不是数字，处理已停止。请在“条数”中填入记录条数（0 表示全部处理）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共%1条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据源为空，请先读取记录仪数据!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCEL已打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建EXCEL数据表%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCEL数据表未能保存%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXCEL数据表已成功生成，文件所在位置为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

是否打开文件所在的文件夹？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordArchiving</name>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录仪“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordBoxes</name>
    <message>
        <source>“%1”中不是数字，未发送。</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>（共 %n 条）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordCountersPanel</name>
    <message numerus="yes">
        <source>记录仪中有 %n 条记录尚未存入记录存档，清除后将无法再读取。
先下载这些记录吗？（“%1”开始下载，不清除；“%2”继续清除）</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”将把记录仪的记录指针清零，记录仪中已存储的记录%2将无法再读取。
确定要清指针吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”将把记录仪的有效记录条数清零，记录仪中已存储的记录%2将无法再读取。
确定要清条数吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::RecorderChoiceDialog</name>
    <message>
        <source>存档中有它记忆里的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参数一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次也在这里读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刚在本线路的另一设备地址读取过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从未下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次 %1 在 %2（设备地址 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（编号 %2）：%3，存档中 %4 条记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是哪一台记录仪？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档无法确定这是哪一台记录仪：它的参数或记忆与存档中的记录仪不完全相符。
请选择它是存档中已有的哪一台，或作为新的记录仪存档。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新的记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档中已有的记录仪（最相符的在最前）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称(&amp;N)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::RecordsPanel</name>
    <message>
        <source>条数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在读取第    页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载的原始数据保留在显示区中；page.txt 未能写入（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::SettingsPanel</name>
    <message>
        <source>系统出错提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 中的串口号 %2 不在 COM1 到 COM25 之中，串口未打开；请选择串口。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校验位和停止位未能保存到 link.set：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口设置未能保存到 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认操作设备地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道1类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道2类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中没有数字，设置未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中的数字超出 -32768 到 32767，设置未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测点类型数最大为11， 请检查后再保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备地址最小值为1，最大为250，请检查后再保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件设置未能保存到 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备初始设置保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（无设备）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Prompted</source>
        <translation>系统提示</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>qd::ui::SiteEntryDialog</name>
    <message>
        <source>添加记录仪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部下载时下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮询周期(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>站号须在 1 到 247 之间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮询周期须在 %1 到 %2 毫秒之间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::StationBox</name>
    <message>
        <source>“设备地址”必须是 0 到 255 之间的数字，未发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::TrafficMonitorDock</name>
    <message>
        <source>通信监视</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只看错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存为文本（.txt）或 CSV（.csv）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收 ←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存通信记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本 (*.txt);;CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统出错提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信记录未能保存到 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诊断：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qd::ui::TrafficMonitorModel</name>
    <message>
        <source>%1
应答时间 %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发 →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收 ←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（无）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧（十六进制）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>含义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弃 ×</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
