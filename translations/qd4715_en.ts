<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>
