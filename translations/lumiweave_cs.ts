<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
<context>
    <name>markerRecords</name>
    <message numerus="yes">
        <source>%n zlomů</source>
        <translation>
            <numerusform>%n zlom</numerusform>
            <numerusform>%n zlomy</numerusform>
            <numerusform>%n zlomů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tras</source>
        <translation>
            <numerusform>%n trasa</numerusform>
            <numerusform>%n trasy</numerusform>
            <numerusform>%n tras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>markerTooltips</name>
    <message numerus="yes">
        <source>… a dalších %n běhů</source>
        <translation>
            <numerusform>… a další běh</numerusform>
            <numerusform>… a další %n běhy</numerusform>
            <numerusform>… a dalších %n běhů</numerusform>
        </translation>
    </message>
</context>
</TS>
