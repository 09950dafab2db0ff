<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few rows in French, enough to show how the texts are keyed: context, source and comment. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>RAID 1</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 1 (miroir)</translation>
    </message>
    <!-- "Fast" under its own comment and under the comment of the other rows of its table. lrelease
         keeps a comment only where it tells entries apart, so both entries are needed here. -->
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Mémoire flash</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Le disque %1 est hors ligne.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Demande de modification (bouton Alder).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Demande de modification (bouton Birch).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Demande de modification (bouton Cedar).</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translation>Ko</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>Indéfini</translation>
    </message>
</context>
</TS>
