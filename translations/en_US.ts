<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LoginWizard</name>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n spare</numerusform>
            <numerusform>%n spares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job aborted</numerusform>
            <numerusform>%n jobs aborted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job failed</numerusform>
            <numerusform>%n jobs failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job paused</numerusform>
            <numerusform>%n jobs paused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job ready</numerusform>
            <numerusform>%n jobs ready</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job running</numerusform>
            <numerusform>%n jobs running</numerusform>
        </translation>
    </message>
</context>
</TS>
