<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>qd::cli::ArchiveCommands</name>
    <message>
        <source>archive needs one of: recorders, list, export, check, rename, password</source>
        <translation>archive 须跟以下之一：recorders、list、export、check、rename、password</translation>
    </message>
    <message>
        <source>unknown archive command &quot;%1&quot;</source>
        <translation>未知的 archive 命令“%1”</translation>
    </message>
    <message>
        <source>the archive holds no recorder yet</source>
        <translation>存档中还没有记录仪</translation>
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
        <source>cannot save the file %1; the workbook stays at %2</source>
        <translation>无法保存文件 %1；工作簿留在 %2</translation>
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
        <source>chart needs one RAWFILE (see --help)</source>
        <translation>chart 需要一个原始数据文件（见 --help）</translation>
    </message>
    <message>
        <source>--records needs a whole number of records (0: all), not &quot;%1&quot;</source>
        <translation>--records 须为记录条数的整数（0：全部），而不是“%1”</translation>
    </message>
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
</context>
<context>
    <name>qd::cli::CounterCommands</name>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 不带参数“%2”</translation>
    </message>
    <message>
        <source>%1 needs --yes when it is not run on a terminal</source>
        <translation>不在终端上运行时，%1 需要 --yes</translation>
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
    <name>qd::cli::FileCommands</name>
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
        <source>%1  %2 %3  station %4  %5 records  reply %6 ms</source>
        <translation>%1  %2 %3  站 %4  记录 %5 条  应答 %6 ms</translation>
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
