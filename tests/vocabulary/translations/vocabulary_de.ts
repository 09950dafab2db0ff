<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A second language with two rows, to show that texts follow a change of translator. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>RAID 1</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 1 (Spiegelung)</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Die Festplatte %1 ist offline.</translation>
    </message>
</context>
</TS>
