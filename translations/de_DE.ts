<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n Festplatte</numerusform>
            <numerusform>%n Festplatten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n Ersatzfestplatte</numerusform>
            <numerusform>%n Ersatzfestplatten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n Auftrag abgebrochen</numerusform>
            <numerusform>%n Aufträge abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n Auftrag fehlgeschlagen</numerusform>
            <numerusform>%n Aufträge fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n Auftrag angehalten</numerusform>
            <numerusform>%n Aufträge angehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n Auftrag bereit</numerusform>
            <numerusform>%n Aufträge bereit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n Auftrag läuft</numerusform>
            <numerusform>%n Aufträge laufen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>Sekunden zuvor</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>Minuten zuvor</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>Stunden zuvor</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>Tage zuvor</translation>
    </message>
</context>
</TS>
